// The module's own controls in its real dialogs on the desktop: each is
// painted by the framework on a canvas (the round slider's dial and knob, the
// depth slider's track and numbers, the grid's lines and cells), and the
// user's mouse and keys, sent through the display server, reach the model:
// a drag turns the dial and moves the depth range's end, typing into a cell
// opens the grid's in-place editor over it and Enter or Tab ends the edit.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/SheetWindow.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/track/TrackObj.h"
#include "module/res/ModuleResources.h"
#include "module/shell/dialogs/ViewParaDlg.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/ui/PropertySheet.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/LineListPage.h"
#include "suite/gridctrl/GridInPlaceEdit.h"
#include "suite/plotbase/DepthSlider.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/TestTempDir.h"

namespace hosttest {
namespace {

// The box around the pixels of one colour inside an area; empty for none.
wxRect BoxOf(const wxImage& image, const wxRect& area, COLORREF colour) {
  wxRect box;
  const wxRect inside = area.Intersect(wxRect(image.GetSize()));
  for (int y = inside.y; y <= inside.GetBottom(); ++y) {
    int run = 0, longest = 0, last = -1;
    for (int x = inside.x; x <= inside.GetRight(); ++x) {
      run = NearColour(PixelAt(image, x, y), colour, 8) ? run + 1 : 0;
      if (run > longest) longest = run, last = x;
    }
    // A swatch's row: a run of the colour, not a stray pixel of a letter.
    if (longest >= 6) box = box.IsEmpty() ? wxRect(last - longest + 1, y, longest, 1) : box.Union(wxRect(last - longest + 1, y, longest, 1));
  }
  return box;
}

// The box of the pixels that differ between two pictures of the screen, leaving out one rectangle.
wxRect ChangedBox(const wxImage& before, const wxImage& after, const wxRect& leftOut) {
  wxRect box;
  for (int y = 0; y < std::min(before.GetHeight(), after.GetHeight()); ++y)
    for (int x = 0; x < std::min(before.GetWidth(), after.GetWidth()); ++x) {
      if (leftOut.Contains(x, y) || PixelAt(before, x, y) == PixelAt(after, x, y)) continue;
      box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    }
  return box;
}

bool Dark(std::uint32_t c) { return DarkerThan(c, 90); }

class CustomControlsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    if (!IsSkipped()) RegisterModuleResources();
  }

  // Runs a dialog or sheet (run), hands its open window to the script, then ends it.
  void Run(const std::function<void()>& run, const std::function<void()>& script) {
    EXPECT_TRUE(RunScripted(run, script)) << "the dialog never showed";
  }

  // The control's canvas once it has painted, else nullptr.
  CWindowCanvas* PaintedCanvas(CWnd* control) {
    CWindowCanvas* canvas = nullptr;
    PumpUntil([&] {
      canvas = dynamic_cast<CWindowCanvas*>(WidgetOf(control));
      return canvas && canvas->IsShownOnScreen() && canvas->BackBuffer();
    });
    return canvas && canvas->BackBuffer() ? canvas : nullptr;
  }

  // What the screen shows of a window once the toolkit has painted what is pending.
  static wxImage Shot(wxWindow* window, bool clientOnly = true) {
    wxTheApp->ProcessPendingEvents();
    window->Update();
    SyncDisplay();
    return CaptureWindow(window, clientOnly);
  }

  static void SaveShot(const std::string& name) {
    wxDialog* open = CGuiDialogRunner::Instance()->Running();
    if (open) Shot(open, false).SaveFile(ScreenshotPath(name), wxBITMAP_TYPE_PNG);
  }

  // The pointer at a client point of a window, as the user moves it.
  static bool MoveTo(wxUIActionSimulator& user, wxWindow* window, wxPoint client) {
    const wxPoint screen = window->ClientToScreen(client);
    user.MouseMove(screen);
    return PumpUntil([&] { return wxGetMousePosition() == screen; });
  }

  // A drag with the left button from one client point of the window to
  // another; the model holds the mouse from the press to the release.
  static bool Drag(wxWindow* window, CWnd* model, wxPoint from, wxPoint to) {
    wxUIActionSimulator user;
    if (!MoveTo(user, window, from)) return false;
    user.MouseDown();
    if (!PumpUntil([&] { return CWnd::GetCapture() == model; })) return false;
    for (int i = 1; i <= 4; ++i) {
      const wxPoint step(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
      if (!MoveTo(user, window, step)) return false;
    }
    user.MouseUp();
    return PumpUntil([&] { return CWnd::GetCapture() == nullptr; });
  }

  TestTempDir m_temp{"corvane-custom-controls"};
};

// The dial and its knob show; dragging round the dial turns the angle, the
// arrow keys step it, and OK hands it on.
TEST_F(CustomControlsTest, TheRoundSliderDrawsItsDialAndADragTurnsIt) {
  CViewParaDlg dialog;
  dialog.m_nChoice = CViewParaDlg::kCustom;
  dialog.m_nAngle = 0;
  dialog.m_strScale = "1:500";
  int dragged = -1;
  Run([&] { dialog.DoModal(); },
      [&] {
        CRoundSliderCtrl& slider = dialog.m_Slider;
        CWindowCanvas* canvas = PaintedCanvas(&slider);
        ASSERT_NE(canvas, nullptr) << "the round slider is not painted by the framework";
        const wxImage before = Shot(canvas);
        SaveShot("hosts-round-slider.png");
        // Shaded rings: many colours, the knob at the top.
        const CPoint centre = slider.GetCenter();
        const int radius = slider.GetDialRadius();
        ASSERT_GT(radius, 10);
        const wxRect dial(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
        const std::uint32_t background = PixelAt(before, 0, 0);
        EXPECT_GT(CountPixels(before, dial, [&](std::uint32_t c) { return c != background; }), 12 * radius) << "the rings";
        const CPoint knob = slider.KnobCenter();
        EXPECT_LT(knob.y, centre.y - radius / 2);
        const wxRect knobArea(knob.x - 6, knob.y - 6, 12, 12);
        EXPECT_GT(CountPixels(before, knobArea, [&](std::uint32_t c) { return c != background; }), 20) << "the knob";
        EXPECT_GT(CountPixels(before, wxRect(centre.x - 8, centre.y - 8, 16, 16), Dark), 5) << "the value";

        const wxPoint from(centre.x, centre.y - radius), to(centre.x + radius, centre.y);
        ASSERT_TRUE(Drag(canvas, &slider, from, to));
        const int wanted = slider.PointPosition(CPoint(to.x, to.y));
        EXPECT_NE(wanted, 0);
        EXPECT_EQ(slider.GetPos(), wanted);
        // The knob moved on the screen too.
        ASSERT_TRUE(PumpUntil([&] { return DifferingShare(before, Shot(canvas), 24) > 0.005; }));
        SaveShot("hosts-round-slider-turned.png");
        // The arrows step it on and keep the focus on it.
        wxUIActionSimulator().Char(WXK_RIGHT);
        ASSERT_TRUE(PumpUntil([&] { return slider.GetPos() == wanted + slider.GetLineSize(); }));
        EXPECT_EQ(CWnd::GetFocus(), &slider);
        EXPECT_EQ(wxWindow::FindFocus(), canvas);
        dragged = slider.GetPos();
        wxCommandEvent ok(wxEVT_BUTTON);
        wxWindow* button = WidgetOf(dialog.GetDlgItem(IDOK));
        ASSERT_NE(button, nullptr);
        ok.SetEventObject(button);
        button->ProcessWindowEvent(ok);
      });
  EXPECT_GT(dragged, 0);
  EXPECT_EQ(dialog.m_nAngle, dragged);
}

// The track's sheet shows its depth range with numbers; dragging the range's
// top end moves it, and OK gives the track the new range.
TEST_F(CustomControlsTest, TheDepthSliderShowsItsNumbersAndItsEndsFollowTheMouse) {
  CCorvaneDoc doc;
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(CRect(0, 200, 300, 400), nullptr, &doc, 1000, 1100);
  double top = 0, bottom = 0;
  Run([&] { track->Properties(nullptr); },
      [&] {
        auto* sheet = dynamic_cast<CSheetWindow*>(CGuiDialogRunner::Instance()->Running());
        ASSERT_NE(sheet, nullptr);
        CPropertyPage* page = static_cast<CPropertySheet*>(sheet->Model())->GetActivePage();
        auto* slider = dynamic_cast<CDepthSlider*>(page->GetDlgItem(IDC_DEPTH_SLIDER));
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(slider->IsWindowEnabled());
        CWindowCanvas* canvas = PaintedCanvas(slider);
        ASSERT_NE(canvas, nullptr);
        const wxImage before = Shot(canvas);
        SaveShot("hosts-depth-slider.png");
        const int w = before.GetWidth(), h = before.GetHeight();
        // Numbers at both ends and between them, above the bar of the selection.
        const int line = h / 3;
        EXPECT_GT(CountPixels(before, wxRect(0, 0, w / 4, line + 4), Dark), 15) << "the start depth";
        EXPECT_GT(CountPixels(before, wxRect(w * 3 / 4, 0, w / 4, line + 4), Dark), 15) << "the end depth";
        EXPECT_GT(CountPixels(before, wxRect(w / 3, 0, w / 3, line + 4), Dark), 30) << "the selection";
        EXPECT_GT(CountPixels(before, wxRect(0, line, w, h - line), [](std::uint32_t c) { return c == 0x000080; }), w)
            << "the bar";

        const int y = h * 2 / 3;
        const int at = slider->XOf(1000), to = slider->XOf(1050);
        ASSERT_TRUE(Drag(canvas, slider, wxPoint(at, y), wxPoint(to, y)));
        slider->GetSelectDepth(top, bottom);
        EXPECT_NEAR(top, 1050, 1);
        EXPECT_DOUBLE_EQ(bottom, 1100);
        ASSERT_TRUE(PumpUntil([&] { return DifferingShare(before, Shot(canvas), 24) > 0.01; }));
        SaveShot("hosts-depth-slider-moved.png");
        wxCommandEvent ok(wxEVT_BUTTON);
        ok.SetEventObject(sheet->Button(PSBTN_OK));
        sheet->Button(PSBTN_OK)->ProcessWindowEvent(ok);
      });
  EXPECT_NEAR(track->m_TopDepth, 1050, 1);
  EXPECT_DOUBLE_EQ(track->m_TopDepth, top);
  EXPECT_DOUBLE_EQ(track->m_BottomDepth, 1100);
  delete track;
}

// A data file whose table "LAYERS" has a number, a name and a kind (one
// of three options, the first) in each of 40 records.
std::string MakeTableFile(const std::string& path) {
  using M = CDefaultTableManager;
  const tagVOK_DEFAULT_TABLE definition =
      M::MakeTable("LAYERS", "层数据",
                   {M::MakeField("NO", "序号", "INT", 4), M::MakeField("NAME", "层名", "STRING", 8),
                    M::MakeField("TYPE", "类型", "int", 4, {"油层", "水层", "干层"})});
  std::vector<unsigned char> bytes;
  const auto put = [&bytes](std::int32_t value) {
    const auto* at = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), at, at + sizeof value);
  };
  for (std::int32_t i = 0; i < 40; ++i) {
    put(i);
    char name[8] = {};
    const std::string text = "L" + std::to_string(i);
    std::memcpy(name, text.data(), text.size());
    bytes.insert(bytes.end(), name, name + 8);
    put(0);
  }
  EXPECT_TRUE(CVokFixture(path).Definition(definition).Table("LAYERS", "", bytes).Build());
  return path;
}

// The table editor's grid: lines and cell texts show; a click and typing
// open the in-place editor over the cell, Enter takes the text, Tab takes it
// and moves on, and so does a click on another cell; a cell of options opens
// its list under the cell; the page key scrolls the rows.
TEST_F(CustomControlsTest, TheTableEditorsGridDrawsAndEditsInPlaceFromTheKeyboard) {
  CDefaultTableManager::SetSystemDir(m_temp.Path());
  CCorvaneDoc doc;
  CVokDrawObj obj;
  obj.SetDocument(&doc);
  obj.m_WellName = MakeTableFile(m_temp.File("table.vok")).c_str();
  obj.m_VokObjName = "LAYERS";
  CTableDataEditDlg dialog(&obj);
  constexpr int kName = 1, kKind = 2;  // the columns of the names and the kinds, after "NO"
  Run([&] { dialog.DoModal(); },
      [&] {
        CGridCtrl& grid = dialog.m_Grid;
        ASSERT_GT(grid.GetRowCount(), 10);
        ASSERT_GT(grid.GetColumnCount(), kName);
        ASSERT_EQ(grid.GetItemText(3, kName), "L2");
        CWindowCanvas* canvas = PaintedCanvas(&grid);
        ASSERT_NE(canvas, nullptr);
        const wxImage before = Shot(canvas);
        SaveShot("hosts-table-grid.png");
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(3, kName, &cell));
        const wxRect area(cell.left, cell.top, cell.Width(), cell.Height());
        EXPECT_GT(CountPixels(before, area, Dark), 10) << "the cell's text";
        EXPECT_GT(CountPixels(before, wxRect(before.GetSize()), [](std::uint32_t c) { return c == 0xC0C0C0; }),
                  before.GetWidth() * 3)
            << "grid lines";

        // A click selects the cell; a typed character opens the editor over it.
        wxUIActionSimulator user;
        ASSERT_TRUE(MoveTo(user, canvas, wxPoint(cell.CenterPoint().x, cell.CenterPoint().y)));
        user.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetFocusCell() == CCellID(3, kName); }));
        user.Text("new");
        ASSERT_TRUE(PumpUntil([&] {
          CGridInPlaceEdit* edit = grid.GetInPlaceEdit();
          auto* text = edit ? dynamic_cast<wxTextCtrl*>(WidgetOf(edit)) : nullptr;
          return text && text->IsShownOnScreen() && text->GetValue() == "new";
        }));
        wxWindow* editor = WidgetOf(grid.GetInPlaceEdit());
        EXPECT_EQ(editor->GetParent(), canvas);
        EXPECT_TRUE(wxRect(canvas->ClientToScreen(area.GetTopLeft()), area.GetSize())
                        .Contains(editor->GetScreenRect().GetTopLeft()));
        SaveShot("hosts-table-grid-editing.png");
        user.Char(WXK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return grid.GetItemText(3, kName) == "new" && !grid.GetInPlaceEdit(); }));
        EXPECT_TRUE(dialog.GetSafeHwnd()) << "Enter in the editor leaves the dialog open";
        EXPECT_FALSE(editor->IsShown());

        // Tab ends the edit of the next row's name and moves right... past the last column to the next row.
        user.Char(WXK_DOWN);
        ASSERT_TRUE(PumpUntil([&] { return grid.GetFocusCell() == CCellID(4, kName); }));
        user.Char(WXK_F2);
        ASSERT_TRUE(PumpUntil([&] { return grid.GetInPlaceEdit() != nullptr; }));
        user.Text("x");
        user.Char(WXK_TAB);
        ASSERT_TRUE(PumpUntil([&] { return !grid.GetInPlaceEdit() && grid.GetItemText(4, kName) == "L3x"; }));
        EXPECT_NE(grid.GetFocusCell(), CCellID(4, kName));

        // A click elsewhere takes the typed text too.
        CRect other, next;
        ASSERT_TRUE(grid.GetCellRect(6, kName, &other));
        ASSERT_TRUE(grid.GetCellRect(8, kName, &next));
        ASSERT_TRUE(MoveTo(user, canvas, wxPoint(other.CenterPoint().x, other.CenterPoint().y)));
        user.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetFocusCell() == CCellID(6, kName); }));
        user.Text("z");
        ASSERT_TRUE(PumpUntil([&] { return grid.GetInPlaceEdit() != nullptr; }));
        ASSERT_TRUE(MoveTo(user, canvas, wxPoint(next.CenterPoint().x, next.CenterPoint().y)));
        user.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return !grid.IsEditing() && grid.GetItemText(6, kName) == "z"; }));
        EXPECT_EQ(grid.GetFocusCell(), CCellID(8, kName));

        // A cell of options opens its list just below the cell; the keys choose from it.
        CRect kind;
        ASSERT_TRUE(grid.GetCellRect(2, kKind, &kind));
        const wxRect below(canvas->ClientToScreen(wxPoint(kind.left + 4, kind.bottom + 4)), wxSize(24, 12));
        const wxImage closed = CaptureScreen(below);
        ASSERT_TRUE(MoveTo(user, canvas, wxPoint(kind.CenterPoint().x, kind.CenterPoint().y)));
        user.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetFocusCell() == CCellID(2, kKind); }));
        ASSERT_EQ(grid.GetItemText(2, kKind), "油层");
        // The pointer away from the cell: the list goes by the cell, not by the pointer.
        ASSERT_TRUE(MoveTo(user, canvas, wxPoint(canvas->GetClientSize().x - 40, canvas->GetClientSize().y - 40)));
        bool opened = false;
        wxImage open;
        canvas->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
          event.Skip();
          if (opened) return;
          opened = true;
          // The list is up in its own loop: the user looks at it, then picks the second option.
          wxTheApp->CallAfter([&] {
            SyncDisplay();
            open = CaptureScreen(below);
            if (wxDialog* shown = CGuiDialogRunner::Instance()->Running())  // for a person to look at
              CaptureScreen(shown->GetScreenRect()).SaveFile(ScreenshotPath("hosts-table-grid-options.png"),
                                                             wxBITMAP_TYPE_PNG);
            wxUIActionSimulator keys;
            keys.Char(WXK_DOWN);
            keys.Char(WXK_DOWN);
            keys.Char(WXK_RETURN);
          });
        });
        // A list that shows anywhere else is closed again after a while, so that the test fails instead of hanging.
        wxTimer deadline;
        deadline.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
          if (!opened) wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        deadline.StartOnce(10000);
        user.Char(WXK_F2);
        ASSERT_TRUE(PumpUntil([&] { return grid.GetItemText(2, kKind) == "水层"; }));
        EXPECT_TRUE(opened);
        EXPECT_GT(DifferingShare(closed, open, 24), 0.3) << "the list shows under the cell";
        EXPECT_FALSE(grid.IsEditing());

        // The page key moves the focus a page down, and the rows scroll with it.
        const wxImage unscrolled = Shot(canvas);
        const int firstRow = grid.GetTopleftNonFixedCell().row;
        user.Char(WXK_PAGEDOWN);
        user.Char(WXK_PAGEDOWN);
        ASSERT_TRUE(PumpUntil([&] { return grid.GetTopleftNonFixedCell().row > firstRow; }));
        int width = 0;
        for (int c = 0; c < grid.GetColumnCount(); ++c) width += grid.GetColumnWidth(c);
        const wxRect rows(0, grid.GetFixedRowHeight(), std::min(width, unscrolled.GetWidth()),
                          unscrolled.GetHeight() - grid.GetFixedRowHeight());
        ASSERT_TRUE(PumpUntil([&] {
          return DifferingShare(unscrolled.GetSubImage(rows), Shot(canvas).GetSubImage(rows), 24) > 0.05;
        }));
        SaveShot("hosts-table-grid-scrolled.png");
        dialog.m_bModified = FALSE;
      });
  EXPECT_EQ(dialog.m_Grid.GetItemText(3, kName), "new");
}

// The palette of a colour button on the screen: every colour's swatch sits
// beside its name on its own item's row, in the palette's order, the
// current colour's swatch marked with a tick; a click on a row picks that
// row's colour and the button shows it. Run by hand for now
// (--gtest_also_run_disabled_tests): about one run in twenty GTK leaves the
// palette unshown while its menu loop runs, and Escape does not end it.
TEST_F(CustomControlsTest, DISABLED_TheColourPaletteShowsEachSwatchOnItsRowAndAClickOnARowPicksItsColour) {
  CCorvaneDoc doc;
  auto* track = new CTrackObj;
  track->CreateObj(CRect(0, 200, 300, 400), nullptr, &doc, 1000, 1100);
  int count = 0;
  const CColorPickerButton::PaletteEntry* palette = CColorPickerButton::GetPalette(count);
  const COLORREF current = RGB(0, 128, 0), wanted = RGB(0, 0, 255);
  COLORREF shownColour = 0;
  Run([&] { track->Properties(nullptr); },
      [&] {
        auto* sheet = dynamic_cast<CSheetWindow*>(CGuiDialogRunner::Instance()->Running());
        ASSERT_NE(sheet, nullptr);
        auto* model = static_cast<CPropertySheet*>(sheet->Model());
        CColorPickerButton* button = nullptr;
        for (int i = 0; i < model->GetPageCount() && !button; ++i) {
          if (!dynamic_cast<CLineListPage*>(model->GetPage(i))) continue;
          sheet->Tabs()->SetSelection(static_cast<size_t>(i));
          button = dynamic_cast<CColorPickerButton*>(model->GetPage(i)->GetDlgItem(IDC_LINE_COLOR));
        }
        ASSERT_NE(button, nullptr);
        wxWindow* face = WidgetOf(button);
        ASSERT_TRUE(face && PumpUntil([&] { return face->IsShownOnScreen() && button->IsWindowEnabled(); }));
        button->SetColour(current);
        wxUIActionSimulator user;
        const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
        const wxRect buttonRect = face->GetScreenRect().Inflate(4);
        ASSERT_TRUE(MoveTo(user, face, wxPoint(face->GetClientSize().x / 2, face->GetClientSize().y / 2)));
        Shot(face);
        const wxImage before = CaptureScreen(screen);

        // Each tick of the timer looks at the screen until every swatch shows, then clicks the wanted row.
        wxRect popup, swatches;
        std::vector<wxRect> boxes(static_cast<size_t>(count));
        bool clicked = false, escaped = false;
        int ticks = 0, closes = 0;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
          if (clicked) return;
          // A palette that has not shown after five seconds is closed, for the click to be tried again.
          if (++ticks >= 100) {
            if (ticks % 20 == 0) wxUIActionSimulator().Char(WXK_ESCAPE), escaped = true;
            return;
          }
          SyncDisplay();
          const wxImage open = CaptureScreen(screen);
          popup = ChangedBox(before, open, buttonRect);
          if (popup.IsEmpty()) return;
          const wxRect red = BoxOf(open, popup, RGB(255, 0, 0));
          if (red.IsEmpty()) return;
          // The swatches' column: where the red one is.
          swatches = wxRect(red.x - 2, popup.y, red.width + 4, popup.height);
          for (int i = 0; i < count; ++i) boxes[static_cast<size_t>(i)] = BoxOf(open, swatches, palette[i].color);
          const wxRect& target = boxes[14];
          ASSERT_EQ(palette[14].color, wanted);
          if (target.IsEmpty() || boxes[15].IsEmpty()) return;
          wxImage shot = open.GetSubImage(sheet->GetScreenRect().Union(popup).Intersect(screen));
          shot.SaveFile(ScreenshotPath("hosts-colour-palette.png"), wxBITMAP_TYPE_PNG);
          // The swatches in the palette's order, one to a row, each with its name beside it.
          int lastBottom = -1, found = 0;
          for (int i = 0; i < count; ++i) {
            const wxRect& box = boxes[static_cast<size_t>(i)];
            const COLORREF c = palette[i].color;
            // Light greys and white may be the menu's own background.
            if (box.IsEmpty() || GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 192) continue;
            ++found;
            EXPECT_GE(box.height, 8) << palette[i].name;
            EXPECT_GT(box.y, lastBottom) << palette[i].name << " is out of order";
            lastBottom = box.GetBottom();
            const wxRect name(swatches.GetRight() + 2, box.y, std::max(0, popup.GetRight() - swatches.GetRight() - 2),
                              box.height);
            EXPECT_GT(CountPixels(open, name, Dark), 8) << palette[i].name << " has no name beside its swatch";
          }
          EXPECT_GE(found, count - 4);
          // The current colour's swatch carries a light tick, the others none.
          const auto ticked = [&](int i) {
            return CountPixels(open, boxes[static_cast<size_t>(i)],
                               [](std::uint32_t c) { return NearColour(c, RGB(255, 255, 255), 40); });
          };
          EXPECT_GT(ticked(9), 6) << "the current colour is not marked";
          EXPECT_EQ(palette[9].color, current);
          EXPECT_EQ(ticked(15), 0) << "a colour other than the current is marked";
          clicked = true;
          const wxPoint row(popup.x + popup.width / 2, target.y + target.height / 2);
          wxUIActionSimulator pick;
          pick.MouseMove(row);
          pick.MouseClick();
        });
        look.Start(50);
        // GTK now and then leaves a palette that pops up unshown; a few tries are allowed.
        const auto onClose = [&closes](wxMenuEvent& event) {
          event.Skip();
          ++closes;
        };
        wxTheApp->Bind(wxEVT_MENU_CLOSE, onClose);
        for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
          ticks = 0;
          escaped = false;
          const int closesBefore = closes;
          // The press is the button's once it holds the mouse; a press the display server gave nobody is made again.
          bool pressed = false;
          for (int press = 0; press < 3 && !pressed; ++press) {
            user.MouseDown();
            pressed = PumpUntil([&] { return wxWindow::GetCapture() == face; }, 3000);
            if (!pressed) user.MouseUp();
          }
          ASSERT_TRUE(pressed) << "the button never took the press";
          user.MouseUp();
          ASSERT_TRUE(PumpUntil([&] {
            return (clicked && button->GetColour() != current) || (escaped && closes > closesBefore);
          }));
        }
        wxTheApp->Unbind(wxEVT_MENU_CLOSE, onClose);
        ASSERT_TRUE(clicked && PumpUntil([&] { return button->GetColour() != current; }))
            << "the palette never showed its swatches";
        look.Stop();
        EXPECT_EQ(button->GetColour(), wanted) << "the click on the blue row picked another colour";
        ASSERT_TRUE(PumpUntil([&] {
          const wxImage faceShot = Shot(face);
          const int near =
              CountPixels(faceShot, wxRect(faceShot.GetSize()), [&](std::uint32_t c) { return NearColour(c, wanted, 8); });
          shownColour = near > faceShot.GetWidth() * faceShot.GetHeight() / 8 ? wanted : 0;
          return shownColour == wanted;
        })) << "the button does not show the picked colour";
      });
  EXPECT_EQ(shownColour, wanted);
}

}  // namespace
}  // namespace hosttest
