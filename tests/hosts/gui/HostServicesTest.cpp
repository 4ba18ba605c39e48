// The host's services on the toolkit: posted messages through the event
// loop, the status bar, printing and preview through the Cairo contexts,
// popup menus, the system clipboard and the file dialog's filters.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "HostTestSupport.h"
#include "hosts/common/PlotExporter.h"
#include "hosts/gui/host/GuiFileDialog.h"
#include "hosts/gui/host/GuiRequestSink.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "hosts/gui/host/PrintPreviewDialog.h"
#include "tests/support/TestTempDir.h"
#include "platform/os/ProcessLauncher.h"
#include "suite/plotbase/MethodInfor.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"

namespace hosttest {
namespace {

// Runs the host's services against a live main window, apart from the file dialog's string
// helpers, which need none. Where a service would wait for a person, a test either installs a
// scripted substitute or starts a repeating timer that presses keys. A view subclass counts timer
// ticks and posted messages, which arrive only when the event loop or its idle step runs. Export
// requests built here set just the path and leave the other fields at their defaults.
ExportRequest Pdf(const std::string& path) {
  ExportRequest request;
  request.path = path;
  return request;
}

// Lies in the range from WM_USER up, which is left to applications, so it does not collide with
// system messages.
constexpr UINT WM_SCENE_NOTE = WM_USER + 40;

// Counts the notes posted to it.
class CNotedView : public CSceneView {
  DECLARE_DYNCREATE(CNotedView)

 public:
  int notes = 0;
  int ticks = 0;

 protected:
  afx_msg void OnTimer(UINT_PTR id) {
    // Only timer 7 is counted, so the id has to agree with the one the timer test sets and kills.
    if (id == 7) ++ticks;
  }
  LRESULT OnNote(WPARAM, LPARAM) {
    ++notes;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The map names CSceneView as its base, so messages not listed here go on to the scene's own
// handlers.
IMPLEMENT_DYNCREATE(CNotedView, CSceneView)
BEGIN_MESSAGE_MAP(CNotedView, CSceneView)
  ON_MESSAGE(WM_SCENE_NOTE, OnNote)
  ON_WM_TIMER()
END_MESSAGE_MAP()

// A user pressing keys on whatever has the keyboard, again every little
// while until stopped, as a menu or box may not be up yet when the first
// keys come.
class CUserKeys : public wxTimer {
 public:
  // The timer starts on construction and repeats every 400 ms. It must therefore exist before the
  // blocking menu or box call, whose own event loop then lets it fire.
  explicit CUserKeys(std::vector<int> keys) : m_keys(std::move(keys)) { Start(400); }
  void Notify() override {
    wxUIActionSimulator user;
    for (const int key : m_keys) {
      user.Char(key);
      // A short gap after each key, so that the next one does not follow at once.
      wxMilliSleep(30);
    }
  }

 private:
  std::vector<int> m_keys;
};

class HostServicesTest : public HostTest {
 protected:
  // A fresh folder each time.
  std::string TempDir() { return m_temp.Folder(std::to_string(++m_folders)); }
  TestTempDir m_temp{"corvane-hosts"};
  // Incremented before use, so the folders are named "1", "2" and so on, and two calls within a
  // test never share one.
  int m_folders = 0;
};

// Opens an untitled document through a template of its own, as the fixture's scenes use a
// different view class. The template is handed to the application, which keeps it. The result is
// null if the document cannot be opened or its first view is not a CNotedView.
CNotedView* OpenNotedView(CWinApp& app) {
  auto* notedTemplate = new CMultiDocTemplate(IDR_SCENE, RUNTIME_CLASS(CSceneDoc), RUNTIME_CLASS(CMDIChildWnd),
                                              RUNTIME_CLASS(CNotedView));
  app.AddDocTemplate(notedTemplate);
  CDocument* doc = notedTemplate->OpenDocumentFile(nullptr);
  if (!doc) return nullptr;
  POSITION pos = doc->GetFirstViewPosition();
  return dynamic_cast<CNotedView*>(doc->GetNextView(pos));
}

TEST_F(HostServicesTest, TimersTickThroughTheEventLoopUntilKilled) {
  CNotedView* view = OpenNotedView(*m_app);
  ASSERT_NE(view, nullptr);
  view->SetTimer(7, 20);
  // Waiting for a second tick shows that the timer repeats and does not just fire once.
  ASSERT_TRUE(PumpUntil([&] { return view->ticks >= 2; }));
  view->KillTimer(7);
  const int ticks = view->ticks;
  // The count is taken after the kill, and pumping on gives a timer that survived it the chance to
  // tick.
  Pump(120);
  EXPECT_EQ(view->ticks, ticks);
}

TEST_F(HostServicesTest, PostedMessagesArriveThroughTheEventLoop) {
  CNotedView* view = OpenNotedView(*m_app);
  ASSERT_NE(view, nullptr);
  view->PostMessage(WM_SCENE_NOTE);
  view->PostMessage(WM_SCENE_NOTE);
  EXPECT_EQ(view->notes, 0);  // not inside the poster's call
  // Only the toolkit's loop runs here: its idle time delivers them.
  wxTheApp->ProcessIdle();
  // A single idle pass delivers both messages, and the queue is empty afterwards.
  EXPECT_EQ(view->notes, 2);
  EXPECT_FALSE(AfxHasPostedMessages());
}

TEST_F(HostServicesTest, StatusBarShowsTheFramesMessageText) {
  auto* frame = dynamic_cast<wxFrame*>(WidgetOf(m_app->m_pMainWnd));
  ASSERT_NE(frame, nullptr);
  static_cast<CFrameWnd*>(m_app->m_pMainWnd)->SetMessageText("Ready to plot");
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready to plot");
}

TEST_F(HostServicesTest, PrintingWritesTheViewsPagesToPdf) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  const std::string path = TempDir() + "/scene.pdf";
  std::string error;
  EXPECT_EQ(CPlotExporter::Export(view, Pdf(path), error), 1) << error;
  std::ifstream file(path, std::ios::binary);
  // The buffer is sized before the read because read() fills existing bytes. A shorter file would
  // leave zero bytes in it and fail the comparison.
  std::string magic(5, '\0');
  file.read(magic.data(), 5);
  EXPECT_EQ(magic, "%PDF-");
  // The folder does not exist, so the file cannot be created: the result is 0 and the error text
  // is filled in.
  EXPECT_EQ(CPlotExporter::Export(view, Pdf("/nonexistent-dir/x.pdf"), error), 0);
  EXPECT_FALSE(error.empty());
}

TEST_F(HostServicesTest, PrintCommandAsksForAFileAndWritesTheActiveView) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  CScriptedFileDialog files;
  AfxSetFileDialogHost(&files);
  const std::string path = TempDir() + "/printed";
  files.QueueAnswer(path);
  RunHostCommand(ID_FILE_PRINT);
  // The installed host is a local object, so it is removed before the first ASSERT, which could
  // leave the test early with the pointer still set.
  AfxSetFileDialogHost(nullptr);
  ASSERT_EQ(files.Shown().size(), 1u);
  EXPECT_FALSE(files.Shown()[0].open);
  EXPECT_EQ(files.Shown()[0].defExt, "pdf");
  // The answer has no extension and the file appears under exactly that name: "pdf" is offered to
  // the dialog but not appended afterwards.
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(HostServicesTest, PreviewPaintsThePageFromItsOrigin) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  view->ScrollToPosition(CPoint(0, 200));  // printing ignores the scroll position
  const auto printed = CPlotExporter::Preview(view, 100);
  // The scene fills one page, so a single image comes back.
  ASSERT_EQ(printed.size(), 1u);
  const wxImage pages[] = {ToImage(printed[0])};
  EXPECT_EQ(pages[0].GetWidth(), CPlotExporter::PageWidth());
  EXPECT_EQ(pages[0].GetHeight(), CPlotExporter::PageLength());
  // At 100 dpi a pixel is a plot unit: inside the rectangle (20..180, 20..120).
  EXPECT_EQ(pages[0].GetBlue(100, 70), 200);
  // y = 200 lies below the rectangle's lower edge at 120, so bare white paper shows there.
  EXPECT_EQ(pages[0].GetRed(100, 200), 255);
}

TEST_F(HostServicesTest, PreviewWindowPagesThroughThePrintedImages) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  auto pages = CPlotExporter::Preview(view);
  // Repeating the only page gives two, with indexes 0 and 1. Requests outside that range are
  // clamped: 5 becomes 1 and -1 becomes 0.
  pages.push_back(pages.front());
  CPrintPreviewDialog preview(nullptr, pages);
  EXPECT_EQ(preview.CurrentPage(), 0);
  preview.ShowPage(5);
  EXPECT_EQ(preview.CurrentPage(), 1);
  preview.ShowPage(-1);
  EXPECT_EQ(preview.CurrentPage(), 0);
}

// It opens over the main window, fitted inside it and centred on it, and
// zooms the page between its limits.
TEST_F(HostServicesTest, PreviewOpensCentredOnTheMainWindowAndZooms) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  wxWindow* main = WidgetOf(m_app->m_pMainWnd);
  ASSERT_NE(main, nullptr);
  CPrintPreviewDialog preview(main, CPlotExporter::Preview(view));
  // Both rectangles are in screen coordinates, so they can be compared directly.
  const wxRect around = main->GetScreenRect(), placed = preview.GetScreenRect();
  EXPECT_TRUE(around.Contains(placed)) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
  // The tolerance of 2 pixels absorbs the rounding when odd sizes are halved.
  EXPECT_NEAR(placed.x + placed.width / 2, around.x + around.width / 2, 2);
  EXPECT_NEAR(placed.y + placed.height / 2, around.y + around.height / 2, 2);
  EXPECT_GT(placed.width, around.width / 2);

  auto* zoomIn = dynamic_cast<wxButton*>(preview.FindWindow(wxID_ZOOM_IN));
  auto* zoomOut = dynamic_cast<wxButton*>(preview.FindWindow(wxID_ZOOM_OUT));
  ASSERT_TRUE(zoomIn && zoomOut);
  EXPECT_EQ(preview.Zoom(), 100);
  wxCommandEvent click(wxEVT_BUTTON, wxID_ZOOM_IN);
  click.SetEventObject(zoomIn);
  zoomIn->ProcessWindowEvent(click);
  EXPECT_EQ(preview.Zoom(), 100 + CPrintPreviewDialog::kZoomStep);
  // Out-of-range values are clamped to the nearest limit, and the button that would go further is
  // disabled there.
  preview.SetZoom(1000);
  EXPECT_EQ(preview.Zoom(), CPrintPreviewDialog::kMaxZoom);
  EXPECT_FALSE(zoomIn->IsEnabled());
  preview.SetZoom(0);
  EXPECT_EQ(preview.Zoom(), CPrintPreviewDialog::kMinZoom);
  EXPECT_FALSE(zoomOut->IsEnabled());
  // Leaving the upper limit has to switch the zoom-in button back on.
  EXPECT_TRUE(zoomIn->IsEnabled());
}

TEST_F(HostServicesTest, ClipboardCarriesNamedFormatsAndText) {
  const UINT curve = RegisterClipboardFormat("Curve");
  // The record holds a zero byte in the middle, so it survives only if its length is carried along
  // and it is not treated as a C string.
  const std::vector<BYTE> record{0x51, 0x00, 0xFF, 0x10};
  const std::string text = "Depth\tValue";
  std::vector<BYTE> textBytes(text.begin(), text.end());
  // CF_TEXT data ends with a zero byte, which copying the string's characters does not include.
  textBytes.push_back(0);
  // Both formats go in with one call, so each can be read back from the same contents.
  AfxClipboard().SetContent({{curve, record}, {CF_TEXT, textBytes}});
  EXPECT_TRUE(AfxClipboard().IsFormatAvailable(curve));
  EXPECT_EQ(AfxClipboard().GetData(curve), record);
  EXPECT_EQ(AfxClipboard().GetData(CF_TEXT), textBytes);
  const auto formats = AfxClipboard().AvailableFormats();
  EXPECT_NE(std::find(formats.begin(), formats.end(), curve), formats.end());
  AfxClipboard().Empty();
  EXPECT_FALSE(AfxClipboard().IsFormatAvailable(curve));
}

TEST_F(HostServicesTest, PopupMenuAnswersTheChosenCommand) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, ID_SCENE_DISABLED, "Disabled");
  menu.AppendMenu(MF_STRING, ID_SCENE_PLAIN, "Plain");
  CPoint at(40, 40);
  // The menu is placed in screen coordinates, so the view's client point is converted first.
  view->ClientToScreen(&at);
  // The user goes down past the disabled item and picks the next one.
  CUserKeys user({WXK_DOWN, WXK_RETURN});
  // TPM_RETURNCMD makes the call return the chosen id instead of sending the command. It blocks
  // until the menu closes, which is why the key timer is already running.
  const UINT chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, view));
  // Stopped at once, so that no further keys reach whatever has the keyboard next.
  user.Stop();
  EXPECT_EQ(chosen, ID_SCENE_PLAIN);
}

TEST_F(HostServicesTest, RunningTheMethodStartsItsProgramOnTheWellsDataFile) {
  const std::string bin = TempDir();
  // The program path below begins with a placeholder, and the expected result shows it resolving
  // to this folder.
  setenv("CORVANE_BIN_DIR", bin.c_str(), 1);
  CScriptedProcessLauncher launcher;
  launcher.QueueResult(ProcessStartResult{true, 4242, 0});
  // The request carries the buffer's address as an integer, so the buffer must stay alive during
  // the call. SendMessage is synchronous, so a local is enough.
  char dataFile[128] = "/data/wells/W 12.vok";
  CMethodInfor method;
  method.m_ProgramPath = "%QUENDARBIN%\\Porosity.exe";
  method.m_Data = reinterpret_cast<DWORD_PTR>(dataFile);
  const LRESULT handled = m_app->m_pMainWnd->SendMessage(WM_HOST_REQUEST, HOST_REQUEST_RUN_METHOD,
                                                         reinterpret_cast<LPARAM>(&method));
  // Cleared before the checks, so that a failing ASSERT cannot leave the variable set for later
  // tests.
  unsetenv("CORVANE_BIN_DIR");
  EXPECT_EQ(handled, 1);
  ASSERT_EQ(launcher.Started().size(), 1u);
  // The placeholder is replaced and the backslash becomes a slash.
  EXPECT_EQ(launcher.Started()[0].program, bin + "/Porosity.exe");
  // The space in the file name does not split it: the path arrives as one argument.
  EXPECT_EQ(launcher.Started()[0].args, std::vector<std::string>{"/data/wells/W 12.vok"});
}

// The user answers the real box with a key: Return takes the default button.
int AnswerWithKey(const char* text, UINT flags, int key) {
  // The timer has to start before the box opens, since AfxMessageBox returns only once it has been
  // answered.
  CUserKeys user({key});
  const int answer = AfxMessageBox(text, flags);
  user.Stop();
  return answer;
}

TEST_F(HostServicesTest, MessageBoxesAnswerWithTheButtonChosen) {
  EXPECT_EQ(AnswerWithKey("Save the plot?", MB_YESNO | MB_ICONQUESTION, WXK_RETURN), IDYES);
  EXPECT_EQ(AnswerWithKey("Save the plot?", MB_YESNOCANCEL, WXK_ESCAPE), IDCANCEL);
  // No Cancel button: closing the box is No.
  EXPECT_EQ(AnswerWithKey("Replace the curve?", MB_YESNO, WXK_ESCAPE), IDNO);
}

TEST_F(HostServicesTest, ActivatingAChildFrameMakesItsViewTheCommandTarget) {
  CSceneView* first = OpenScene();
  CSceneView* second = OpenScene();
  ASSERT_TRUE(first && second);
  auto* main = static_cast<CMDIFrameWnd*>(m_app->m_pMainWnd);
  // The scene opened last is the active one, so activating the first is a real change.
  EXPECT_EQ(main->GetActiveView(), second);
  auto* firstFrame = dynamic_cast<wxMDIChildFrame*>(WidgetOf(first->GetParentFrame()));
  ASSERT_NE(firstFrame, nullptr);
  firstFrame->Activate();
  // The framework learns of the toolkit's activation through events, so the test waits for it
  // before sending the command.
  ASSERT_TRUE(PumpUntil([&] { return main->GetActiveView() == first; }));
  RunHostCommand(ID_SCENE_PLAIN);
  EXPECT_EQ(first->m_plainRuns, 1);
  EXPECT_EQ(second->m_plainRuns, 0);
}

TEST_F(HostServicesTest, AFrameBehindTheActiveOneStaysBehindWhenItIsSynced) {
  CSceneView* first = OpenScene();
  CSceneView* second = OpenScene();
  ASSERT_TRUE(first && second);
  auto* main = static_cast<CMDIFrameWnd*>(m_app->m_pMainWnd);
  auto* toolkitMain = dynamic_cast<wxMDIParentFrame*>(WidgetOf(main));
  ASSERT_EQ(main->GetActiveView(), second);
  // The host brings every window in line with its model at idle time; the
  // older frame is shown, but not the active one.
  PeerOf(first->GetParentFrame())->SyncFromModel();
  EXPECT_EQ(main->GetActiveView(), second);
  // Framework and toolkit are compared separately, since syncing the older frame could disturb
  // either one.
  EXPECT_EQ(toolkitMain->GetActiveChild(), WidgetOf(second->GetParentFrame()));
}

TEST_F(HostServicesTest, TheFrameworksActiveChildHoldsOverTheToolkitsNewestPage) {
  CSceneView* first = OpenScene();
  ASSERT_NE(first, nullptr);
  CDocument* doc = m_template->OpenDocumentFile(nullptr);
  ASSERT_NE(doc, nullptr);
  auto* main = static_cast<CMDIFrameWnd*>(m_app->m_pMainWnd);
  auto* toolkitMain = dynamic_cast<wxMDIParentFrame*>(WidgetOf(main));
  // Before the toolkit's idle time brings its newest page forward, the
  // program activates the older frame.
  auto* firstFrame = static_cast<CMDIChildWnd*>(first->GetParentFrame());
  // The order is the point of the test: the older frame is activated and synced first, and only
  // then does idle processing get its chance to bring the newer page forward.
  firstFrame->MDIActivate();
  PeerOf(firstFrame)->SyncFromModel();
  wxTheApp->ProcessIdle();
  EXPECT_EQ(main->GetActiveView(), first);
  EXPECT_EQ(toolkitMain->GetActiveChild(), WidgetOf(firstFrame));
}

// The filters are pairs of a label and its patterns; the second field is the single string
// expected from them.
struct WildcardCase {
  std::vector<std::pair<std::string, std::string>> filters;
  std::string wildcard;
};

TEST(GuiFileDialogTest, FiltersBecomeTheToolkitsWildcard) {
  // Labels and patterns alternate, joined by bars, while semicolons within a pattern list stay as
  // they are. Two filters thus give four parts, and no filters at all give "*".
  const WildcardCase cases[] = {
      {{}, "*"},
      {{{"Plots (*.cvf)", "*.cvf"}}, "Plots (*.cvf)|*.cvf"},
      {{{"Data (*.vok;*.cvf)", "*.vok;*.cvf"}, {"All", "*"}}, "Data (*.vok;*.cvf)|*.vok;*.cvf|All|*"},
  };
  for (const auto& c : cases) {
    FileDialogRequest request;
    request.filters = c.filters;
    EXPECT_EQ(CGuiFileDialog::Wildcard(request), c.wildcard);
  }
}

TEST(GuiFileDialogTest, SavingAddsTheDefaultExtensionOnlyWhenMissing) {
  FileDialogRequest save;
  save.open = false;
  save.defExt = "cvf";
  EXPECT_EQ(CGuiFileDialog::WithDefaultExtension("/d/plot", save), "/d/plot.cvf");
  EXPECT_EQ(CGuiFileDialog::WithDefaultExtension("/d/plot.pdf", save), "/d/plot.pdf");
  // The dot belongs to the folder "/d.x", not to the file name, so the extension is still added.
  EXPECT_EQ(CGuiFileDialog::WithDefaultExtension("/d.x/plot", save), "/d.x/plot.cvf");
  // The copy differs only in its direction: when opening, the name is returned unchanged even
  // though a default extension is set.
  FileDialogRequest open = save;
  open.open = true;
  EXPECT_EQ(CGuiFileDialog::WithDefaultExtension("/d/plot", open), "/d/plot");
}

}  // namespace
}  // namespace hosttest
