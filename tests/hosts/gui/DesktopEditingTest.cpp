// The desktop host with the module, as a person works in it: the demo plot
// opened, a track's edge dragged with the mouse on the view's window, the
// accelerators undoing and redoing it once each; the merged menus with their
// keys and the processing items; every toolbar button with its picture and
// tip; a file that cannot be opened named with the reason.
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "HostTestSupport.h"
#include "hosts/common/ProgramFolders.h"
#include "hosts/gui/host/CommandIds.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/WindowPeer.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowDC.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "tests/support/TestTempDir.h"

namespace hosttest {
namespace {

class DesktopEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(DisplayReady()) << "Xvfb or the toolkit did not start";
    setenv("XDG_CONFIG_HOME", temp.Folder("config").c_str(), 1);
    CProgramFolders::Find();
    demo = temp.File("demo.vok");
    ASSERT_TRUE(WriteDemoWell(demo));
    host = std::make_unique<CGuiHost>();
    app = std::make_unique<CHostApplication>();
    ASSERT_TRUE(app->InitInstance());
    Pump();
  }

  void TearDown() override {
    if (!app) return;
    if (auto* doc = Document()) doc->SetModifiedFlag(FALSE);
    app.reset();
    Pump(50);
    host.reset();
    ResourceRegistry::Instance().Reset();
  }

  CCorvaneView* OpenDemo() {
    app->OpenFileForUser(demo);
    auto* main = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
    CCorvaneView* view = nullptr;
    PumpUntil([&] {
      view = main ? dynamic_cast<CCorvaneView*>(main->GetActiveView()) : nullptr;
      auto* canvas = view ? dynamic_cast<CWindowCanvas*>(host->Windows().FindPeer(view)) : nullptr;
      return canvas && canvas->IsShownOnScreen() && canvas->BackBuffer();
    });
    return view;
  }

  CCorvaneDoc* Document() const {
    auto* main = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
    CView* view = main ? main->GetActiveView() : nullptr;
    return view ? dynamic_cast<CCorvaneDoc*>(view->GetDocument()) : nullptr;
  }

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

  wxWindow* Canvas(CView* view) const { return host->Windows().FindPeer(view)->Widget(); }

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

  // A key with Control, as the frame's key hook receives it.
  void ControlKey(int code) {
    wxWindow* frame = host->Windows().FindPeer(app->m_pMainWnd)->Widget();
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    event.m_controlDown = true;
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    Pump(50);
  }

  TestTempDir temp{"corvane-desktop-edit"};
  std::string demo;
  std::unique_ptr<CGuiHost> host;
  std::unique_ptr<CHostApplication> app;
};

TEST_F(DesktopEditingTest, DraggingTheMiddleTracksEdgeSizesItAloneAndTheKeysUndoAndRedoIt) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u);
  const CPoint title = tracks[1]->GetTitleRect().CenterPoint();
  Mouse(view, wxEVT_LEFT_DOWN, title, true);
  Mouse(view, wxEVT_LEFT_UP, title, false);
  ASSERT_EQ(view->GetLastSelected(), tracks[1]);
  std::vector<CRect> before;
  for (CTrackObj* t : tracks) before.push_back(t->GetRect());
  // The edge it shares with its right neighbour.
  const CPoint edge(before[1].right - 1, title.y);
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

TEST_F(DesktopEditingTest, ThePlotsMenusAreTheHostsMergedWithTheDocumentsAndShowTheirKeys) {
  CCorvaneView* view = OpenDemo();
  ASSERT_NE(view, nullptr);
  Pump();
  auto* child = dynamic_cast<wxFrame*>(host->Windows().FindPeer(view->GetParentFrame())->Widget());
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

TEST_F(DesktopEditingTest, EveryToolbarButtonHasAPictureATipAndAPrompt) {
  ASSERT_NE(OpenDemo(), nullptr);
  auto* frame = dynamic_cast<wxFrame*>(host->Windows().FindPeer(app->m_pMainWnd)->Widget());
  ASSERT_NE(frame, nullptr);
  wxToolBar* strip = frame->GetToolBar();
  ASSERT_NE(strip, nullptr);
  int buttons = 0;
  for (size_t i = 0; i < strip->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = strip->GetToolByPos(static_cast<int>(i));
    if (tool->IsSeparator() || tool->IsControl()) continue;
    ++buttons;
    SCOPED_TRACE(CommandOfToolkitId(tool->GetId()));
    EXPECT_TRUE(tool->GetNormalBitmap().IsOk());
    EXPECT_FALSE(tool->GetShortHelp().empty());
    EXPECT_FALSE(tool->GetLongHelp().empty());
  }
  // The chart frame's three bars and the object toolbar.
  EXPECT_GE(buttons, 20);
}

TEST_F(DesktopEditingTest, AFileThatCannotBeOpenedIsNamedWithTheReason) {
  CScriptedMessageBox boxes;
  const std::string text = temp.File("notes.txt");
  { std::FILE* f = std::fopen(text.c_str(), "w"); std::fputs("x", f); std::fclose(f); }
  const std::string damaged = temp.File("broken.cvf");
  { std::FILE* f = std::fopen(damaged.c_str(), "w"); std::fputs("not a plot", f); std::fclose(f); }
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

}  // namespace
}  // namespace hosttest
