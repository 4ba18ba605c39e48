// The desktop host with the module, as a person works in it: the demo plot
// opened, a track's edge dragged with the mouse on the view's window, the
// accelerators undoing and redoing it once each; the merged menus with their
// keys and the processing items; every toolbar button with its picture and
// tip; a file that cannot be opened named with the reason.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/ctrlsub.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include <wx/uiaction.h>

#include "HostTestSupport.h"
#include "ProcessWindow.h"
#include "hosts/gui/host/ComboBoxPeer.h"
#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/DropDownTool.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/OwnerItemPaint.h"
#include "hosts/gui/host/PrintPreviewDialog.h"
#include "hosts/gui/host/SheetWindow.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/WindowPeer.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveFillPage.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurvePage.h"
#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridPage.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowDC.h"
#include "suite/drawres/LinePen.h"
#include "suite/plotbase/DraxelView.h"
#include "tests/support/TestTempDir.h"

namespace hosttest {
namespace {

// Looks every 20 ms, from the toolkit's timer, for what a test waits on, for 30 s at the most.
class Watcher : public wxTimer {
 protected:
  Watcher() { Start(20); }
  bool TimeIsUp() const { return wxGetLocalTimeMillis() >= m_deadline; }

 private:
  const wxLongLong m_deadline = wxGetLocalTimeMillis() + 30000;
};

// Once a property sheet runs (inside its own modal loop), shows every page
// and keeps it as a screenshot named after the object (without a name it
// looks at the first page only), then cancels it.
// The sheet may run from a command the host's idle time delivers, where the
// toolkit's queued calls wait for the idle time to end; a timer looks
// instead, until the sheet shows or the time is up (then any dialog still
// running is ended, so that the test fails instead of hanging).
class SheetWatcher : public Watcher {
 public:
  // look, when given, works in the sheet once every page was kept, before it is cancelled.
  using Look = std::function<void(CSheetWindow* sheet)>;
  explicit SheetWatcher(std::string name, Look look = nullptr)
      : m_name(std::move(name)), m_look(std::move(look)) {}
  // Waits until the sheet has shown and no dialog runs any more; whether it showed.
  bool ShownAndClosed() const {
    const bool shown = PumpUntil([this] { return !m_pages.empty(); });
    PumpUntil([] { return CGuiDialogRunner::Instance()->Running() == nullptr; });
    return shown;
  }

  // Asks the window to paint and waits until it has, and the toolkit has
  // finished that frame (its loop came back once more), so the display shows it.
  static bool PaintedAnew(wxWindow* window) {
    bool painted = false;
    auto note = [&painted](wxPaintEvent& event) {
      painted = true;
      event.Skip();
    };
    window->Bind(wxEVT_PAINT, note);
    window->Refresh();
    int after = 0;
    const bool shown = PumpUntil([&] { return painted && ++after > 2; });
    window->Unbind(wxEVT_PAINT, note);
    return shown;
  }

  void Notify() override {
    CGuiDialogRunner* runner = CGuiDialogRunner::Instance();
    auto* sheet = runner ? dynamic_cast<CSheetWindow*>(runner->Running()) : nullptr;
    if (!sheet || !sheet->IsShownOnScreen()) {
      if (!TimeIsUp()) return;
      Stop();
      if (wxDialog* stuck = runner ? runner->Running() : nullptr) {
        ADD_FAILURE() << "a dialog that is not the sheet: " << stuck->GetTitle();
        stuck->EndModal(wxID_CANCEL);
      }
      return;
    }
    Stop();
    // Unnamed, it only looks at the first page (a new object's may not let the user leave it yet).
    const size_t pages = m_name.empty() ? 1 : sheet->Tabs()->GetPageCount();
    for (size_t i = 0; i < pages; ++i) {
      sheet->Tabs()->SetSelection(i);
      wxWindow* page = sheet->Tabs()->GetPage(i);
      m_pages.push_back(sheet->Tabs()->GetPageText(i).utf8_string());
      if (!PaintedAnew(page)) ADD_FAILURE() << "page " << i << " never painted";
      if (m_name.empty()) continue;
      CaptureWindow(sheet, false).SaveFile(
          std::string(CORVANE_SCREENSHOT_DIR) + "/hosts-sheet-" + m_name + "-" + std::to_string(i + 1) + ".png",
          wxBITMAP_TYPE_PNG);
    }
    if (m_look) m_look(sheet);
    wxButton* cancel = sheet->Button(PSBTN_CANCEL);
    wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
  }

 private:
  std::string m_name;
  Look m_look;
  std::vector<std::string> m_pages;
};

// Once the print preview runs its modal loop, keeps it as a screenshot
// (with the frame it sits on) and closes it; a timer looks, as for sheets.
class PreviewWatcher : public Watcher {
 public:
  explicit PreviewWatcher(wxWindow* frame) : m_frame(frame) {}
  bool Seen() const { return m_seen; }
  wxRect Placed() const { return m_placed; }

  void Notify() override {
    CPrintPreviewDialog* preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* found = dynamic_cast<CPrintPreviewDialog*>(top); found && found->IsModal()) preview = found;
    if (!preview || !preview->IsShownOnScreen()) {
      if (TimeIsUp()) Stop();
      return;
    }
    Stop();
    m_seen = true;
    m_placed = preview->GetScreenRect();
    if (!SheetWatcher::PaintedAnew(preview)) ADD_FAILURE() << "the preview never painted";
    CaptureScreen(m_frame->GetScreenRect()).SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/hosts-print-preview.png",
                                                     wxBITMAP_TYPE_PNG);
    preview->EndModal(wxID_CLOSE);
  }

 private:
  wxWindow* m_frame;
  bool m_seen = false;
  wxRect m_placed;
};

// Once a popup menu shows (inside its own loop), keeps where it is and a
// screenshot of the area given with the menu, then chooses its first item
// with the keys, as a user does. A timer looks, as for sheets; a menu still
// open at the deadline is closed, so that the test fails instead of hanging.
class MenuWatcher : public Watcher {
 public:
  explicit MenuWatcher(std::string screenshot, wxRect around)
      : m_screenshot(std::move(screenshot)), m_around(around) {}
  std::optional<wxRect> Placed() const { return m_placed; }

  void Notify() override {
    const std::optional<wxRect> menu = ShownPopupMenu();
    // (The simulator runs the toolkit's queued calls as it starts: made only to type.)
    if (TimeIsUp()) {
      Stop();
      if (menu) wxUIActionSimulator().Char(WXK_ESCAPE);
      return;
    }
    if (!menu) return;
    // The tick after the menu came up: the toolkit has painted it since.
    if (!m_placed) {
      m_placed = menu;
      return;
    }
    Stop();
    SyncDisplay();
    if (!m_screenshot.empty()) {
      CaptureScreen(m_around.Union(*menu).Inflate(8)).SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/" + m_screenshot,
                                                               wxBITMAP_TYPE_PNG);
    }
    wxUIActionSimulator user;
    user.Char(WXK_DOWN);
    user.Char(WXK_RETURN);
  }

 private:
  std::string m_screenshot;
  wxRect m_around;
  std::optional<wxRect> m_placed;
};

// The scripted popup menus stand in for the screen's while it lives.
struct ScriptedMenusInPlace {
  ScriptedMenusInPlace() { AfxSetPopupMenuHost(&menus); }
  ~ScriptedMenusInPlace() { AfxSetPopupMenuHost(screen); }
  IPopupMenuHost* const screen = &AfxPopupMenuHost();
  CScriptedPopupMenu& menus = AfxScriptedPopupMenu();
};

class DesktopEditingTest : public DemoHostTest {
 protected:
  DesktopEditingTest() : DemoHostTest("corvane-desktop-edit") {}

  std::vector<CTrackObj*> Tracks() const {
    std::vector<CTrackObj*> tracks;
    CCorvaneDoc* doc = Document();
    if (!doc || doc->Wells().empty()) return tracks;
    CWellObj* well = doc->Wells()[0];
    POSITION pos = well->GetObjList().GetHeadPosition();
    while (pos)
      if (auto* track = dynamic_cast<CTrackObj*>(well->GetObjList().GetNextObj(pos))) tracks.push_back(track);
    return tracks;
  }

  static CCurveObj* FirstCurveOf(CTrackObj* track) {
    CCurveObj* curve = nullptr;
    POSITION pos = track->GetObjList().GetHeadPosition();
    while (pos && !curve) curve = dynamic_cast<CCurveObj*>(track->GetObjList().GetNextObj(pos));
    return curve;
  }

  wxWindow* Canvas(CView* view) const { return WidgetOf(view); }

  // A mouse event on the view's window at the client pixel of a plot point.
  void Mouse(CCorvaneView* view, wxEventType type, const CPoint& plot, bool left) {
    const CRect client = view->PlotToClient(CRect(plot, plot));
    wxMouseEvent event(type);
    event.m_x = client.left;
    event.m_y = client.top;
    event.m_leftDown = left;
    wxWindow* canvas = Canvas(view);
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
  }

  void Drag(CCorvaneView* view, const CPoint& from, const CPoint& to) {
    Mouse(view, wxEVT_LEFT_DOWN, from, true);
    for (int i = 1; i <= 5; ++i)
      Mouse(view, wxEVT_MOTION, CPoint(from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5), true);
    Mouse(view, wxEVT_LEFT_UP, to, false);
    Pump(50);
  }

  // A left click on the view's window: press and release.
  void LeftClick(CCorvaneView* view, const CPoint& plot) {
    Mouse(view, wxEVT_LEFT_DOWN, plot, true);
    Mouse(view, wxEVT_LEFT_UP, plot, false);
  }

  // Opens the demo and selects its middle track (of three) with a click on its title.
  void OpenDemoWithTheMiddleTrackSelected(CCorvaneView*& view, std::vector<CTrackObj*>& tracks) {
    view = OpenDemo();
    ASSERT_NE(view, nullptr);
    tracks = Tracks();
    ASSERT_EQ(tracks.size(), 3u);
    LeftClick(view, tracks[1]->GetTitleRect().CenterPoint());
    ASSERT_EQ(view->GetLastSelected(), tracks[1]);
  }

  // A right click on the view's window: press and release, as the mouse gives them.
  void RightClick(CCorvaneView* view, const CPoint& plot) {
    Mouse(view, wxEVT_RIGHT_DOWN, plot, false);
    Mouse(view, wxEVT_RIGHT_UP, plot, false);
  }

  // Opens the sheet of the object at the plot point as the user does, with
  // the property item of its context menu, and hands it to look (its pages
  // kept as screenshots named so).
  void LookInSheetAt(CCorvaneView* view, const CPoint& at, const std::string& name, SheetWatcher::Look look) {
    ScriptedMenusInPlace scripted;
    scripted.menus.Clear();
    scripted.menus.QueueChoice(ID_OBJECT_PROPERTIES);
    SheetWatcher sheet(name, std::move(look));
    RightClick(view, at);
    EXPECT_TRUE(sheet.ShownAndClosed()) << "no property sheet showed";
  }

  // A key with Control, as the frame's key hook receives it.
  void ControlKey(int code) {
    KeyHook(MainFrame(), code, true);
    Pump(50);
  }
};

TEST_F(DesktopEditingTest, DraggingTheMiddleTracksEdgeSizesItAloneAndTheKeysUndoAndRedoIt) {
  CCorvaneView* view = nullptr;
  std::vector<CTrackObj*> tracks;
  ASSERT_NO_FATAL_FAILURE(OpenDemoWithTheMiddleTrackSelected(view, tracks));
  std::vector<CRect> before;
  for (CTrackObj* t : tracks) before.push_back(t->GetRect());
  // The edge it shares with its right neighbour.
  const CPoint edge(before[1].right - 1, tracks[1]->GetTitleRect().CenterPoint().y);
  Drag(view, edge, CPoint(edge.x + 60, edge.y));
  tracks = Tracks();
  EXPECT_EQ(view->GetLastSelected(), tracks[1]);
  EXPECT_NEAR(tracks[1]->GetRect().Width() - before[1].Width(), 60, 3);
  EXPECT_EQ(tracks[2]->GetRect().Width(), before[2].Width());
  EXPECT_EQ(tracks[0]->GetRect(), before[0]);
  const CRect sized = tracks[1]->GetRect();

  ControlKey('Z');
  tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  for (size_t i = 0; i < tracks.size(); ++i) EXPECT_EQ(tracks[i]->GetRect(), before[i]) << "undone once, track " << i;
  ControlKey('Y');
  tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[1]->GetRect(), sized) << "redone once";
  CaptureWindow(wxGetTopLevelParent(Canvas(view)), false).SaveFile(
      std::string(CORVANE_SCREENSHOT_DIR) + "/hosts-desktop-main-frame.png", wxBITMAP_TYPE_PNG);
}

// The command's item in a shown menu, on its top level or in a popup.
const MenuItemInfo* FindIn(const ShownMenu& shown, UINT command) {
  for (const MenuItemInfo& item : shown.items)
    if (item.id == command && !item.popup) return &item;
  for (const auto& popup : shown.popups)
    for (const MenuItemInfo& item : popup)
      if (item.id == command && !item.popup) return &item;
  return nullptr;
}

// "取消父对象(&U)" of the object order menu: nothing handles it, so it must not look usable.
constexpr UINT ID_CANCEL_PARENT = 42522;

bool EnabledIn(const ShownMenu& shown, UINT command) {
  if (const MenuItemInfo* item = FindIn(shown, command)) return (item->flags & (MF_GRAYED | MF_DISABLED)) == 0;
  ADD_FAILURE() << "no item " << command;
  return false;
}

// The menus a right click shows are enabled by the update handlers the
// menu bar runs, for the object under the mouse; choosing the property item
// opens that object's sheet (each page kept as a screenshot).
TEST_F(DesktopEditingTest, AContextMenuServesTheObjectUnderTheMouseAndItsPropertyItemOpensTheSheet) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  CCurveObj* curve = FirstCurveOf(tracks[0]);
  ASSERT_NE(curve, nullptr);
  CWellObj* well = Document()->Wells()[0];
  const struct {
    const char* name;
    CDrawObj* object;
    CPoint at;
  } cases[] = {{"curve", curve, curve->GetHeadRect().CenterPoint()},
               {"track", tracks[1], tracks[1]->GetTitleRect().CenterPoint()},
               {"well", well, CPoint(well->GetRect().CenterPoint().x, well->GetRect().top + 8)}};
  ScriptedMenusInPlace scripted;
  CScriptedPopupMenu& menus = scripted.menus;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    menus.Clear();
    menus.QueueChoice(ID_OBJECT_PROPERTIES);
    SheetWatcher sheet(c.name);
    RightClick(view, c.at);
    ASSERT_EQ(menus.Shown().size(), 1u);
    EXPECT_EQ(view->GetLastSelected(), c.object);
    const ShownMenu& shown = menus.Shown()[0];
    EXPECT_EQ(shown.chosen, ID_OBJECT_PROPERTIES);
    EXPECT_TRUE(EnabledIn(shown, ID_OBJECT_PROPERTIES));
    EXPECT_TRUE(EnabledIn(shown, ID_OBJECT_INFO));
    EXPECT_TRUE(EnabledIn(shown, ID_EDIT_COPY));
    const MenuItemInfo* cancelParent = FindIn(shown, ID_CANCEL_PARENT);
    if (c.object != curve) {
      EXPECT_NE(cancelParent, nullptr);
    }
    if (cancelParent) {
      EXPECT_NE(cancelParent->flags & (MF_GRAYED | MF_DISABLED), 0u);
    }
    // The chosen command reaches the object through the host's queue and opens its sheet.
    EXPECT_TRUE(sheet.ShownAndClosed()) << "no property sheet showed";
    EXPECT_EQ(CGuiDialogRunner::Instance()->Running(), nullptr);
  }
  // Among its siblings the curve can go at least one way.
  menus.Clear();
  RightClick(view, cases[0].at);
  ASSERT_EQ(menus.Shown().size(), 1u);
  EXPECT_TRUE(EnabledIn(menus.Shown()[0], ID_OBJECT_TO_FRONT) || EnabledIn(menus.Shown()[0], ID_OBJECT_TO_BACK));
}

// What the screen shows of a window's client area once it has painted anew.
wxImage ShownAnew(wxWindow* window) {
  SheetWatcher::PaintedAnew(window);
  SyncDisplay();
  return CaptureWindow(window);
}

// A left click at a client point of a widget: the press and the release, as the toolkit hands them on.
void ClickAt(wxWindow* window, const wxPoint& at) {
  for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent press(type);
    press.m_x = at.x;
    press.m_y = at.y;
    press.m_leftDown = type == wxEVT_LEFT_DOWN;
    press.SetEventObject(window);
    window->ProcessWindowEvent(press);
  }
}

// Pixels of an image near a colour, in an area (the whole image when empty).
int PixelsNear(const wxImage& image, COLORREF colour, wxRect area = wxRect()) {
  if (area.IsEmpty()) area = wxRect(image.GetSize());
  return CountPixels(image, area, [colour](std::uint32_t pixel) { return NearColour(pixel, colour, 39); });
}

// The row of the area with most dark pixels, and how often dark and light alternate along it.
struct DarkRow {
  int dark = 0;
  int changes = 0;
};
DarkRow DarkestRow(const wxImage& image, const wxRect& area) {
  DarkRow best;
  for (int y = area.y; y <= area.GetBottom() && y < image.GetHeight(); ++y) {
    DarkRow row;
    bool wasDark = false;
    for (int x = area.x; x <= area.GetRight() && x < image.GetWidth(); ++x) {
      const bool dark = DarkerThan(PixelAt(image, x, y), 100);
      row.dark += dark;
      if (x > area.x && dark != wasDark) ++row.changes;
      wasDark = dark;
    }
    if (row.dark > best.dark) best = row;
  }
  return best;
}

// The curve's sheet on the screen: its colour buttons show their colours, the
// line-style list a line sample, the preview the curve as its page draws it,
// the fill page's arrows their bitmaps and its pattern list the patterns; a
// click on a colour button picks from its palette and a choice in the
// line-style list reaches the page, and both show at once.
TEST_F(DesktopEditingTest, TheCurveSheetsOwnDrawnControlsShowTheirLookAndTakeInput) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  auto tracks = Tracks();
  ASSERT_FALSE(tracks.empty());
  CCurveObj* curve = FirstCurveOf(tracks[0]);
  ASSERT_NE(curve, nullptr);
  CScriptedPopupMenu& menus = AfxScriptedPopupMenu();
  bool looked = false;
  LookInSheetAt(view, curve->GetHeadRect().CenterPoint(), "curve", [&](CSheetWindow* window) {
    auto* model = dynamic_cast<CPropertySheet*>(window->Model());
    ASSERT_NE(model, nullptr);
    CCurvePage* page = nullptr;
    CCurveFillPage* fills = nullptr;
    int pageIndex = -1;
    for (int i = 0; i < model->GetPageCount(); ++i) {
      if (auto* found = dynamic_cast<CCurvePage*>(model->GetPage(i))) page = found, pageIndex = i;
      if (auto* found = dynamic_cast<CCurveFillPage*>(model->GetPage(i))) fills = found;
    }
    ASSERT_TRUE(page && fills);
    window->Tabs()->SetSelection(static_cast<size_t>(pageIndex));
    wxWindow* colour = WidgetOf(&page->m_LineColorButton);
    auto* styles = dynamic_cast<CComboBoxPeer*>(WidgetOf(&page->m_LineStyleBox));
    wxWindow* preview = WidgetOf(page->GetDlgItem(static_cast<int>(IDC_CURVE_PREVIEW)));
    ASSERT_TRUE(colour && styles && preview);
    wxWindow* picker = styles->Picker();
    looked = true;

    // What the page holds shows.
    const COLORREF lineColour = page->m_LineColorButton.GetColour();
    ASSERT_EQ(lineColour, page->m_LineColor);
    ASSERT_NE(lineColour, RGB(255, 0, 0));
    wxImage image = ShownAnew(colour);
    const wxSize face = colour->GetClientSize();
    EXPECT_GT(PixelsNear(image, lineColour, wxRect(face.x / 4, face.y / 4, face.x / 2, face.y / 2)), face.x * face.y / 8)
        << "the colour button shows no swatch of its colour";
    image = ShownAnew(picker);
    const wxRect sample(0, 0, picker->GetClientSize().x / 3, picker->GetClientSize().y);
    const DarkRow solid = DarkestRow(image, sample);
    EXPECT_GT(solid.dark, sample.width / 2) << "the line-style field shows no line sample";
    EXPECT_LE(solid.changes, 2);
    image = ShownAnew(preview);
    EXPECT_GT(PixelsNear(image, lineColour), 30) << "the preview shows no curve in the line's colour";

    // A click on the colour button opens its palette; the pick reaches the
    // page and shows on the button and in the preview.
    const size_t menusBefore = menus.Shown().size();
    menus.QueueChoice(6);  // red, the sixth colour
    ClickAt(colour, wxPoint(face.x / 2, face.y / 2));
    ASSERT_EQ(menus.Shown().size(), menusBefore + 1) << "no palette opened";
    EXPECT_EQ(page->m_LineColor, RGB(255, 0, 0));
    EXPECT_GT(PixelsNear(ShownAnew(colour), RGB(255, 0, 0)), face.x * face.y / 8);
    EXPECT_GT(PixelsNear(ShownAnew(preview), RGB(255, 0, 0)), 30) << "the preview did not follow the pick";

    // A choice in the line-style list reaches the page; the field shows a dashed sample.
    auto* list = dynamic_cast<wxItemContainer*>(picker);
    ASSERT_NE(list, nullptr);
    list->SetSelection(LINE_STYLE_DASH);
    wxCommandEvent chosen(wxEVT_COMBOBOX, picker->GetId());
    chosen.SetInt(LINE_STYLE_DASH);
    chosen.SetEventObject(picker);
    picker->ProcessWindowEvent(chosen);
    EXPECT_EQ(page->m_LineStyleBox.GetCurSel(), LINE_STYLE_DASH);
    EXPECT_EQ(page->m_LineStyle, LINE_STYLE_DASH);
    const DarkRow dashed = DarkestRow(ShownAnew(picker), sample);
    EXPECT_GT(dashed.changes, 3) << "the field does not show the dashes";
    // The open list draws every style's sample beside its name.
    auto* drop = dynamic_cast<wxComboCtrl*>(picker);
    ASSERT_NE(drop, nullptr);
    drop->Popup();
    wxWindow* open = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      open = drop->GetPopupWindow();
      return drop->IsPopupShown() && open && open->IsShownOnScreen();
    })) << "the list never opened";
    if (open) {
      SyncDisplay();
      Pump(50);
      const wxImage listed = CaptureWindow(open);
      listed.SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/hosts-line-style-list.png", wxBITMAP_TYPE_PNG);
      int rowsWithLines = 0;
      for (int y = 0; y < listed.GetHeight(); ++y) {
        const int dark = CountPixels(listed, wxRect(0, y, 60, 1), [](std::uint32_t c) { return DarkerThan(c, 100); });
        rowsWithLines += dark >= 8;
      }
      EXPECT_GE(rowsWithLines, CLinePen::GetStyleCount() - 3) << "the open list shows too few line samples";
    }
    drop->Dismiss();

    // The fill page: the arrow buttons show their bitmaps, the pattern list draws patterns.
    for (int i = 0; i < model->GetPageCount(); ++i) {
      if (model->GetPage(i) == fills) window->Tabs()->SetSelection(static_cast<size_t>(i));
    }
    wxWindow* add = WidgetOf(&fills->m_AddButton);
    ASSERT_NE(add, nullptr);
    EXPECT_GT(PixelsNear(ShownAnew(add), RGB(0, 0, 0)), 10) << "the arrow button shows no bitmap";
    const wxRect item(0, 0, 140, 20), swatch(4, 4, 56, 12);
    auto itemImage = [&](int index) {
      wxBitmap bitmap(item.width, item.height);
      {
        wxMemoryDC dc(bitmap);
        PaintOwnerItem(dc, item, &fills->m_PatternBox, index, 0);
      }
      return bitmap.ConvertToImage();
    };
    ASSERT_GT(fills->m_PatternBox.GetCount(), 3);
    EXPECT_EQ(PixelsNear(itemImage(0), RGB(0, 0, 0), swatch), 0) << "no pattern is drawn as one";
    const wxImage patterned = itemImage(3);
    EXPECT_GT(PixelsNear(patterned, RGB(0, 0, 0), swatch), 10) << "the pattern list shows no pattern";
    EXPECT_GT(PixelsNear(patterned, RGB(255, 255, 255), swatch), 10);
  });
  EXPECT_TRUE(looked);
}

// The track's grid page: its preview shows the grid, and a click on one of
// its lines reaches the page, which picks that line's level for editing.
TEST_F(DesktopEditingTest, AClickOnTheGridPreviewPicksTheLevelOfTheLineThere) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  auto tracks = Tracks();
  ASSERT_GE(tracks.size(), 2u);
  bool looked = false;
  LookInSheetAt(view, tracks[1]->GetTitleRect().CenterPoint(), "track", [&](CSheetWindow* window) {
    auto* model = dynamic_cast<CPropertySheet*>(window->Model());
    ASSERT_NE(model, nullptr);
    CGridPage* page = nullptr;
    for (int i = 0; i < model->GetPageCount() && !page; ++i) {
      if ((page = dynamic_cast<CGridPage*>(model->GetPage(i)))) window->Tabs()->SetSelection(static_cast<size_t>(i));
    }
    ASSERT_NE(page, nullptr);
    CWnd* frameModel = page->GetDlgItem(static_cast<int>(IDC_GRID_PREVIEW));
    CWindowPeer* peer = PeerOf(frameModel);
    ASSERT_NE(peer, nullptr);
    wxWindow* preview = peer->Widget();
    EXPECT_GT(PixelsNear(ShownAnew(preview), RGB(0, 0, 0)), 200) << "the preview shows no grid";
    // A point on a line of another level than the one shown.
    const CRect frame = frameModel->GetPlacement();
    CPoint target(-1, -1);
    int level = -1;
    for (int y = frame.top; y < frame.bottom && level < 0; ++y) {
      for (int x = frame.left; x < frame.right && level < 0; x += 3) {
        const int at = page->ItemAt(CPoint(x, y), frame);
        if (at >= 0 && at != page->m_nItem) level = at, target = CPoint(x, y);
      }
    }
    ASSERT_GE(level, 0) << "no line of another level in the preview";
    looked = true;
    ClickAt(preview, wxPoint(target.x - frame.left, target.y - frame.top));
    EXPECT_EQ(page->m_nItem, level);
    auto* items = dynamic_cast<CComboBox*>(page->GetDlgItem(static_cast<int>(IDC_GRID_ITEM)));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetCurSel(), level);
  });
  EXPECT_TRUE(looked);
}

// The curve editor draws its preview on its frame with a window context,
// from its own WM_PAINT: on the screen the frame shows the curve in red.
TEST_F(DesktopEditingTest, TheCurveEditorsPreviewShowsOnItsFrame) {
  ASSERT_NE(OpenDemo(), nullptr);
  CCurveEditDlg dialog(demo.c_str());
  dialog.m_CurveName = "GR";
  dialog.m_pDocument = Document();
  bool looked = false;
  wxWindow* frame = nullptr;
  const auto frameShown = [&] {
    frame = dialog.m_PreviewFrame.GetSafeHwnd() ? WidgetOf(&dialog.m_PreviewFrame) : nullptr;
    return frame && frame->IsShownOnScreen();
  };
  const auto script = [&] {
    looked = true;
    SheetWatcher::PaintedAnew(frame);
    SyncDisplay();
    CaptureWindow(CGuiDialogRunner::Instance()->Running(), false)
        .SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/hosts-curve-editor.png", wxBITMAP_TYPE_PNG);
    EXPECT_GT(PixelsNear(CaptureWindow(frame), RGB(255, 0, 0)), 30) << "the preview shows nothing in red";
  };
  if (!RunScripted([&] { dialog.DoModal(); }, script, frameShown)) ADD_FAILURE() << "the editor never showed";
  EXPECT_TRUE(looked);
}

TEST_F(DesktopEditingTest, ThePlotsMenusAreTheHostsMergedWithTheDocumentsAndShowTheirKeys) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  Pump();
  auto* child = dynamic_cast<wxFrame*>(WidgetOf(view->GetParentFrame()));
  ASSERT_NE(child, nullptr);
  wxMenuBar* bar = child->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->FindMenu(wxString::FromUTF8("文件(&F)")), 0);
  // One file menu: the host's items and the document's import.
  int fileMenus = 0;
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) fileMenus += bar->GetMenuLabelText(i).StartsWith(wxString::FromUTF8("文件"));
  EXPECT_EQ(fileMenus, 1);
  for (const UINT command : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT,
                             ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_MRU_FILE1, ID_APP_EXIT,
                             ID_WELL_LOAD_TEMPLATE, ID_WELL_SAVE_TEMPLATE, ID_HOST_SAVE_DEFAULT_TEMPLATE,
                             ID_METHOD_PROCESS, ID_METHOD_EDIT_INPUT, ID_HOST_CHOOSE_METHOD}) {
    EXPECT_NE(bar->FindItem(ToolkitIdOf(command)), nullptr) << command;
  }
  const struct {
    UINT command;
    const char* key;
  } keys[] = {{ID_FILE_OPEN, "Ctrl+O"}, {ID_FILE_SAVE, "Ctrl+S"}, {ID_EDIT_UNDO, "Ctrl+Z"}, {ID_EDIT_COPY, "Ctrl+C"},
              {ID_EDIT_CLEAR, "Del"}};
  for (const auto& k : keys) {
    wxMenuItem* item = bar->FindItem(ToolkitIdOf(k.command));
    ASSERT_NE(item, nullptr) << k.command;
    EXPECT_TRUE(item->GetItemLabel().EndsWith(k.key)) << item->GetItemLabel();
  }
  // The recent files list names the demo's plot.
  wxMenuItem* recent = bar->FindItem(ToolkitIdOf(ID_FILE_MRU_FILE1));
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->IsEnabled());
  EXPECT_TRUE(recent->GetItemLabel().Contains("demo.cvf")) << recent->GetItemLabel();
}

// With the plot focused its window keeps the keys that make characters and
// hands F10 and Alt with a letter on to the toolkit, which opens the menus;
// the page keys scroll the plot.
TEST_F(DesktopEditingTest, ThePlotLeavesTheMenuKeysToTheMenusAndItsPageKeysScroll) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  wxWindow* canvas = Canvas(view);
  canvas->SetFocus();
  auto typed = [canvas](int code, wxChar unicode, bool alt) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.m_uniChar = unicode;
    event.m_altDown = alt;
    event.SetEventObject(canvas);
    return canvas->ProcessWindowEvent(event);  // false: skipped, the toolkit goes on with it
  };
  EXPECT_FALSE(typed(WXK_F10, WXK_NONE, false));
  EXPECT_FALSE(typed('f', 'f', true));
  EXPECT_TRUE(typed('a', 'a', false));

  view->SelectObj(nullptr, FALSE);
  const CPoint top = view->GetScrollPosition();
  auto pressed = [canvas](int code) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetEventObject(canvas);
    canvas->ProcessWindowEvent(event);
  };
  pressed(WXK_PAGEDOWN);
  EXPECT_GT(view->GetScrollPosition().y, top.y);
  pressed(WXK_HOME);
  EXPECT_EQ(view->GetScrollPosition().y, 0);
}

// File > Open, chosen on the main frame's menu bar, asks for a file among
// the plots and the well data files (both at once first) and opens the chosen one.
TEST_F(DesktopEditingTest, FileOpenOnTheMenuAsksForAPlotOrWellDataFileAndOpensIt) {
  auto* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(PumpUntil([frame] { return frame->GetMenuBar() && frame->GetMenuBar()->FindItem(ToolkitIdOf(ID_FILE_OPEN)); }));
  CScriptedFileDialog files;
  IFileDialogHost* screenFiles = &AfxFileDialogHost();
  AfxSetFileDialogHost(&files);
  files.QueueAnswer(demo);
  wxCommandEvent open(wxEVT_MENU, ToolkitIdOf(ID_FILE_OPEN));
  open.SetEventObject(frame);
  frame->ProcessWindowEvent(open);
  AfxSetFileDialogHost(screenFiles);
  ASSERT_EQ(files.Shown().size(), 1u);
  const FileDialogRequest& asked = files.Shown()[0];
  EXPECT_TRUE(asked.open);
  ASSERT_GE(asked.filters.size(), 4u);
  EXPECT_EQ(asked.filters[0].second, "*.cvf;*.vok");
  EXPECT_EQ(asked.filters[1].second, "*.cvf");
  EXPECT_EQ(asked.filters[2].second, "*.vok");
  EXPECT_EQ(asked.filters.back().second, "*");
  CCorvaneDoc* doc = nullptr;
  EXPECT_TRUE(PumpUntil([&] {
    doc = Document();
    return doc && !doc->Wells().empty();
  }));
  ASSERT_NE(doc, nullptr);
  EXPECT_NE(doc->GetPathName().str().find("demo.cvf"), std::string::npos) << doc->GetPathName().str();
}

// Print preview, chosen on the plot's menu, opens over the main window and
// centred on it (kept as a screenshot).
TEST_F(DesktopEditingTest, PrintPreviewOpensCentredOnTheMainWindow) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  wxWindow* main = MainFrame();
  auto* child = dynamic_cast<wxFrame*>(WidgetOf(view->GetParentFrame()));
  ASSERT_NE(child, nullptr);
  PreviewWatcher watcher(main);
  wxCommandEvent preview(wxEVT_MENU, ToolkitIdOf(ID_FILE_PRINT_PREVIEW));
  preview.SetEventObject(child);
  child->ProcessWindowEvent(preview);
  PumpUntil([&] { return watcher.Seen(); });
  ASSERT_TRUE(watcher.Seen()) << "no preview showed";
  const wxRect around = main->GetScreenRect(), placed = watcher.Placed();
  EXPECT_TRUE(around.Contains(placed));
  EXPECT_NEAR(placed.x + placed.width / 2, around.x + around.width / 2, 2);
  EXPECT_NEAR(placed.y + placed.height / 2, around.y + around.height / 2, 2);
}

// The status bar shows a highlighted menu item's prompt, and a pane grows
// to show the whole text a gesture puts in it.
TEST_F(DesktopEditingTest, TheStatusBarShowsMenuPromptsAndWholeGestureTexts) {
  ASSERT_NE(OpenDemo(), nullptr);
  auto* frame = MainFrame();
  auto* main = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
  ASSERT_TRUE(frame && main && main->GetMessageBar());
  CStatusBar* bar = main->GetMessageBar();
  wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, ToolkitIdOf(ID_FILE_OPEN));
  highlight.SetEventObject(frame);
  frame->ProcessWindowEvent(highlight);
  CString prompt;
  ASSERT_TRUE(prompt.LoadString(ID_FILE_OPEN));
  EXPECT_EQ(prompt.str().substr(0, prompt.str().find('\n')), bar->GetPaneText(0).str());
  wxMenuEvent closed(wxEVT_MENU_CLOSE, 0);
  closed.SetEventObject(frame);
  frame->ProcessWindowEvent(closed);
  EXPECT_TRUE(bar->GetPaneText(0).IsEmpty());

  ASSERT_GE(bar->GetCount(), 2);
  const std::string text = "位置(mm): 1234.5, 6789.0  大小(mm): 123.4 x 5678.9";
  bar->SetPaneText(1, text.c_str());
  wxStatusBar* shown = frame->GetStatusBar();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return shown->GetStatusText(1) == wxString::FromUTF8(text); }));
  wxRect field;
  ASSERT_TRUE(shown->GetFieldRect(1, field));
  EXPECT_GE(field.width, shown->GetTextExtent(wxString::FromUTF8(text)).x);
}

TEST_F(DesktopEditingTest, EveryToolbarButtonHasAPictureATipAndAPrompt) {
  ASSERT_NE(OpenDemo(), nullptr);
  auto* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  wxToolBar* strip = frame->GetToolBar();
  ASSERT_NE(strip, nullptr);
  int buttons = 0, dropDowns = 0;
  for (size_t i = 0; i < strip->GetToolsCount(); ++i) {
    wxToolBarToolBase* tool = strip->GetToolByPos(static_cast<int>(i));
    if (tool->IsSeparator()) continue;
    ++buttons;
    SCOPED_TRACE(CommandOfToolkitId(tool->GetId()));
    // A drop-down button is a control of the host's own, with its picture and tip.
    if (tool->IsControl()) {
      auto* dropDown = dynamic_cast<CDropDownTool*>(tool->GetControl());
      ASSERT_NE(dropDown, nullptr);
      ++dropDowns;
      EXPECT_TRUE(dropDown->Picture().IsOk());
      EXPECT_FALSE(dropDown->GetToolTipText().empty());
    } else {
      EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    }
    EXPECT_FALSE(tool->GetShortHelp().empty());
    EXPECT_FALSE(tool->GetLongHelp().empty());
  }
  // The chart frame's three bars and the object toolbar, with its five group buttons.
  EXPECT_GE(buttons, 20);
  EXPECT_EQ(dropDowns, 5);
}

TEST_F(DesktopEditingTest, AFileThatCannotBeOpenedIsNamedWithTheReason) {
  CScriptedMessageBox boxes;
  temp.Write("notes.txt", "x");
  temp.Write("broken.cvf", "not a plot");
  const std::string text = temp.File("notes.txt");
  const std::string damaged = temp.File("broken.cvf");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{temp.File("missing.vok"), "不存在"}, {text, "不是井数据文件"}, {damaged, "已损坏"},
               {temp.Folder("folder.vok"), "文件夹"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    boxes.Clear();
    app->OpenFileForUser(c.path);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find(c.path), std::string::npos);
    EXPECT_NE(boxes.Shown()[0].text.find(c.reason), std::string::npos) << boxes.Shown()[0].text;
  }
  EXPECT_EQ(Document(), nullptr);
}

// The object toolbar's group buttons, clicked with the mouse as a user does:
// a click on the arrow opens the group's menu right under the button, and
// its built-in item adds that object to the selected track (its property
// sheet opens); a click on the picture adds the group's object at once.
TEST_F(DesktopEditingTest, AGroupButtonsArrowOpensItsMenuUnderItAndItsItemsAndPictureReachTheView) {
  CCorvaneView* view = nullptr;
  std::vector<CTrackObj*> tracks;
  ASSERT_NO_FATAL_FAILURE(OpenDemoWithTheMiddleTrackSelected(view, tracks));
  auto* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  wxToolBar* strip = frame->GetToolBar();
  ASSERT_NE(strip, nullptr);
  wxToolBarToolBase* tool = strip->FindById(ToolkitIdOf(ID_GROUP_LOG_DATA));
  ASSERT_NE(tool, nullptr);
  auto* button = dynamic_cast<CDropDownTool*>(tool->GetControl());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(PumpUntil([button] { return button->IsShownOnScreen() && button->IsEnabled(); }));
  CStatusBar* status = dynamic_cast<CFrameWnd*>(app->m_pMainWnd)->GetMessageBar();
  ASSERT_NE(status, nullptr);
  CString prompt;
  ASSERT_TRUE(prompt.LoadString(ID_GROUP_LOG_DATA));

  const struct {
    const char* name;
    bool arrow;
  } cases[] = {{"arrow", true}, {"picture", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const wxRect picture(0, 0, button->ArrowRect().x, button->GetClientSize().y);
    const wxPoint at = button->ClientToScreen((c.arrow ? button->ArrowRect() : picture).GetPosition() +
                                              wxSize(button->ArrowRect().width / 2, button->GetClientSize().y / 2));
    wxUIActionSimulator user;
    // From outside onto the button: its prompt shows while the pointer is over it.
    user.MouseMove(frame->GetScreenRect().GetPosition() + frame->GetSize() / 2);
    EXPECT_TRUE(PumpUntil([&] { return !button->GetScreenRect().Contains(wxGetMousePosition()); }));
    user.MouseMove(at);
    EXPECT_TRUE(PumpUntil([&] { return status->GetPaneText(0).str() == prompt.str().substr(0, prompt.Find('\n')); }));
    MenuWatcher menu(c.arrow ? "hosts-object-toolbar-dropdown.png" : "", strip->GetScreenRect());
    SheetWatcher sheet("");
    user.MouseClick();
    EXPECT_TRUE(sheet.ShownAndClosed()) << "the curve's sheet did not open";
    EXPECT_EQ(menu.Placed().has_value(), c.arrow);
    if (c.arrow && menu.Placed()) {
      const wxPoint under = button->MenuPlace();
      EXPECT_NEAR(menu.Placed()->x, under.x, 3);
      EXPECT_NEAR(menu.Placed()->y, under.y, 3);
    }
    EXPECT_EQ(view->GetLastSelected(), tracks[1]);
  }
}

}  // namespace
}  // namespace hosttest
