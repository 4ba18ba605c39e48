/*
 * Gives the GUI host tests a display, a toolkit and a running application, and the means to drive
 * them. A global test environment starts Xvfb and wx once per process and records the outcome in
 * flags, which the fixtures' SetUp reads to skip, fail or go on. Each fixture then builds a
 * CGuiHost before its application and takes them down in the reverse order. No main loop runs:
 * events and idle work happen when a test calls Pump, directly or through PumpUntil. The last
 * functions judge screenshots pixel by pixel.
 */
#include "HostTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "hosts/common/ProgramFolders.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/GuiHost.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/HostApplication.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "hosts/gui/host/WindowPeer.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/StatusBar.h"
#include "suite/datalib/fixture/DemoWell.h"

namespace hosttest {

IMPLEMENT_DYNCREATE(CSceneDoc, CDocument)
IMPLEMENT_DYNCREATE(CSceneView, CScrollView)

BEGIN_MESSAGE_MAP(CSceneView, CScrollView)
  ON_UPDATE_COMMAND_UI(ID_SCENE_DISABLED, OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(ID_SCENE_CHECKED, OnUpdateChecked)
  ON_COMMAND(ID_SCENE_PLAIN, OnPlain)
  ON_COMMAND(ID_SCENE_CHECKED, OnChecked)
END_MESSAGE_MAP()

void CSceneView::OnInitialUpdate() {
  // The same 800 by 1100 extent is written out in OnDraw's wash; change both together, or the wash
  // no longer covers the whole scene.
  SetScrollSizes(MM_ANISOTROPIC, CSize(800, 1100));
  CScrollView::OnInitialUpdate();
}

void CSceneView::OnDraw(CDC* pDC) {
  ++m_draws;
  // Count and clip box are taken before the wash is considered, so a washed paint is recorded like
  // any other.
  pDC->GetClipBox(&m_lastClip);
  if (m_wash) {
    pDC->FillSolidRect(CRect(0, 0, 800, 1100), *m_wash);
    return;
  }
  DrawScene(pDC);
}

void CSceneView::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CSceneView::OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }

void DrawScene(CDC* pDC) {
  CBrush blue;
  blue.CreateSolidBrush(RGB(40, 90, 200));
  CPen red;
  red.CreatePen(PS_SOLID, 3, RGB(200, 30, 30));
  CBrush* oldBrush = pDC->SelectObject(&blue);
  CPen* oldPen = pDC->SelectObject(&red);
  pDC->Rectangle(20, 20, 180, 120);
  pDC->Ellipse(220, 30, 330, 140);
  pDC->MoveTo(20, 180);
  pDC->LineTo(330, 220);
  // The old pen and brush go back before blue and red leave scope, because a GDI object must not
  // be destroyed while a DC still has it selected.
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
  CBrush green;
  green.CreateSolidBrush(RGB(30, 160, 60));
  pDC->FillRect(CRect(60, 240, 260, 300), &green);
}

namespace {

// Process id of the running server. Zero means none; a failed fork leaves -1, which StopXvfb also
// takes as none.
pid_t g_xvfb = 0;
bool g_ready = false;
// Kept apart from g_ready so that a machine without Xvfb skips the tests, while a server that is
// there but does not start fails them.
bool g_xvfbMissing = false;

// Walks PATH entry by entry. With "/usr/bin::/bin" the first colon is at 8, so start becomes 9;
// the empty entry there is skipped, start becomes 10 and "/bin" is tried last.
bool HasXvfb() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // After a trailing colon start equals the size, which substr still accepts; it yields an empty
  // entry and the loop ends.
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// The display number Xvfb writes once it takes connections; empty when it
// does not within the time (or exits), so a stuck server cannot hang the tests.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds wait) {
  // One deadline covers the whole number, so a server that writes slowly, byte by byte, gains no
  // extra time.
  const auto end = std::chrono::steady_clock::now() + wait;
  std::string number;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // This check also keeps a negative timeout from reaching poll, which would take it as waiting
    // for ever.
    if (left.count() <= 0) return std::string();
    pollfd readable{fd, POLLIN, 0};
    const int ready = poll(&readable, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    char c = 0;
    // A timeout, an error and the end of the pipe all give up here, and digits read so far are
    // dropped: only a number closed by its line break counts.
    if (ready <= 0 || read(fd, &c, 1) != 1) return std::string();
    if (c == '\n') return number;
    number += c;
  }
}

// Asks Xvfb to end, and ends it if it does not within a few seconds.
void StopXvfb() {
  // The guard matters beyond tidiness: kill with 0 signals the caller's own process group, and
  // with -1 every process it may signal.
  if (g_xvfb <= 0) return;
  kill(g_xvfb, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // waitpid gives 0 while the child still runs; its id, once reaped, or -1 on error ends the loop.
  while (waitpid(g_xvfb, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      kill(g_xvfb, SIGKILL);
      waitpid(g_xvfb, nullptr, 0);
      break;
    }
    usleep(10000);
  }
  g_xvfb = 0;
}

// Xvfb picks a free display number and writes it to the pipe; a server that
// does not come up in time is ended and started once more.
bool StartXvfb() {
  std::string number;
  // Each attempt may wait 30 seconds, so a server that never answers costs about a minute, plus
  // the time StopXvfb takes.
  for (int attempt = 0; attempt < 2 && number.empty(); ++attempt) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    g_xvfb = fork();
    if (g_xvfb < 0) return false;
    if (g_xvfb == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) {
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
      }
      // The pipe's write end stays open across exec, so its number, passed as text, is valid
      // inside Xvfb too.
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied from
      // the test process, and closing the pipe lets the parent give up at once.
      _exit(127);
    }
    // While the parent held its own copy of the write end, a server that died would never show as
    // end of file, and the read would last the full 30 seconds.
    close(fds[1]);
    number = ReadDisplayNumber(fds[0], std::chrono::seconds(30));
    close(fds[0]);
    if (number.empty()) StopXvfb();
  }
  if (number.empty()) return false;
  // A number of "99" becomes ":99". These variables must be set before wxEntryStart, since GTK
  // reads them as it starts.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("GDK_BACKEND", "x11", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  setenv("GTK_A11Y", "none", 1);
  // Without a compositor overlay scroll bars do not show.
  setenv("GTK_OVERLAY_SCROLLING", "0", 1);
  return true;
}

class CTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class DisplayEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    g_xvfbMissing = !HasXvfb();
    if (g_xvfbMissing || !StartXvfb()) return;
    // The instance must be in place before wxEntryStart, which would otherwise look for an
    // application class of its own.
    wxApp::SetInstance(new CTestApp);
    static int argc = 1;
    static char name[] = "hosts_tests";
    static char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return;
    // A toolkit assertion fails the test instead of opening its own dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
      ADD_FAILURE_AT(file.utf8_string().c_str(), line) << "toolkit assertion " << cond.utf8_string() << ": "
                                                       << msg.utf8_string();
    });
    // Nothing calls the application's OnRun, so the loop is made by hand and set active; Pump
    // finds it through GetActive.
    m_loop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopBase::SetActive(m_loop.get());
    g_ready = true;
  }

  void TearDown() override {
    if (g_ready) {
      // Remaining events run while the loop is still active; then the loop goes, then the toolkit,
      // and the server last, as the toolkit is connected to it.
      Pump(50);
      wxEventLoopBase::SetActive(nullptr);
      m_loop.reset();
      wxEntryCleanup();
    }
    // Outside the check on purpose: the server may be running even though the toolkit failed to
    // start.
    StopXvfb();
  }

 private:
  std::unique_ptr<wxGUIEventLoop> m_loop;
};

// Initialised before main, so the environment is registered before the tests run; googletest owns
// and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

void RegisterSceneResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  // Document template fields in MFC's order, split at line breaks. The first, the window title, is
  // empty; then come the document name, the name for new files, the filter's text, its extension
  // ".scn" and the two registry names.
  registry.AddString(0, IDR_SCENE, "\nScene\nScene\nScene files (*.scn)\n.scn\nScene.Document\nScene");
  // Command prompts; the part after the line break is the button's tip.
  registry.AddString(0, ID_FILE_OPEN, "Open an existing plot\nOpen");
  registry.AddString(0, ID_SCENE_DISABLED, "Locked command\nLocked");
  registry.AddString(0, ID_SCENE_CHECKED, "Show the grid\nGrid");
  registry.AddString(0, ID_SCENE_PLAIN, "Plain drawing\nPlain");
  MenuResource menu;
  menu.items.push_back({"&File", 0, 0, {{"&Open...\tCtrl+O", ID_FILE_OPEN, 0, {}}, {"", 0, MF_SEPARATOR, {}},
                                         {"E&xit", ID_APP_EXIT, 0, {}}}});
  menu.items.push_back({"&Scene", 0, 0, {{"&Disabled", ID_SCENE_DISABLED, 0, {}},
                                          {"&Checked", ID_SCENE_CHECKED, 0, {}},
                                          {"&Plain", ID_SCENE_PLAIN, 0, {}}}});
  // The same menu serves the template's id and the main frame's, so the commands are the same with
  // or without a scene open.
  registry.Add(0, ResourceType::Menu, IDR_SCENE, menu);
  registry.Add(0, ResourceType::Menu, IDR_HOST_MAINFRAME, menu);
}

}  // namespace

bool DisplayReady() { return g_ready; }

bool XvfbInstalled() { return !g_xvfbMissing; }

// At least one round runs even for zero milliseconds. The deadline is looked at only between
// rounds, so a call may last longer than asked.
void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  do {
    // Pending may count a source that is gone by the time it would run: a
    // plain Dispatch then waits for the next event, which may never come.
    while (loop && loop->Pending() && loop->DispatchTimeout(50) >= 0) {
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    if (CGuiHost* host = CGuiHost::Instance()) host->RunIdle();
    wxMilliSleep(5);
  } while (std::chrono::steady_clock::now() < end);
}

bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // The condition is tested before any pumping and again after the last round, so one that already
  // holds costs nothing and one met at the very end still counts.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Pump(20);
  }
  return true;
}

void KeyHook(wxWindow* window, int code, bool control) {
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = code;
  event.m_controlDown = control;
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

void EndModalLeftOpen() {
  CGuiDialogRunner* runner = CGuiDialogRunner::Instance();
  wxDialog* open = runner ? runner->Running() : nullptr;
  if (open && open->IsModal()) open->EndModal(wxID_CANCEL);
}

bool RunScripted(const std::function<void()>& run, const std::function<void()>& script,
                 const std::function<bool()>& ready) {
  bool scripted = false;
  // A dialog that ends without running its loop leaves the call queued: it then does nothing.
  auto queued = std::make_shared<bool>(true);
  // The lambda refers to this function's locals, so it must not touch them once run has returned.
  // The shared flag, captured by value, outlives the call and is tested first.
  wxTheApp->CallAfter([&, queued] {
    if (!*queued) return;
    *queued = false;
    // Declared before the wait, so the early return below ends the dialog too; otherwise run would
    // stay in its modal loop.
    ModalLeftOpenEnder endIfLeftOpen;
    CGuiDialogRunner* runner = CGuiDialogRunner::Instance();
    if (!PumpUntil([&] { return runner->Running() && runner->Running()->IsShownOnScreen() && (!ready || ready()); }))
      return;
    scripted = true;
    script();
  });
  // Blocks in the dialog's modal loop, and it is that loop which carries out the call queued
  // above.
  run();
  *queued = false;
  return scripted;
}

namespace {
// The status bar of the main frame: messages, then its own pane.
const UINT kIndicators[] = {ID_SEPARATOR};

class CPlainMainFrame : public CMDIFrameWnd {
 public:
  CStatusBar m_statusBar;

 protected:
  // The frame frees itself once its window is destroyed, so it must be made with new and nobody
  // else may delete it afterwards.
  void PostNcDestroy() override { delete this; }
};
}  // namespace

CMDIFrameWnd* CSceneHostApplication::MakeMainFrame() {
  auto* frame = new CPlainMainFrame;
  if (!frame->LoadFrame(IDR_HOST_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
    delete frame;
    return nullptr;
  }
  if (frame->m_statusBar.Create(frame)) frame->m_statusBar.SetIndicators(kIndicators, 1);
  return frame;
}

void HostTest::SetUp() {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(DisplayReady()) << "Xvfb or the toolkit did not start";
  // Comes before InitInstance because MakeMainFrame loads its frame from IDR_HOST_MAINFRAME, whose
  // menu is registered here.
  RegisterSceneResources();
  m_host = std::make_unique<CGuiHost>();
  m_app = std::make_unique<CSceneHostApplication>();
  ASSERT_TRUE(m_app->InitInstance());
  m_template = new CMultiDocTemplate(IDR_SCENE, RUNTIME_CLASS(CSceneDoc), RUNTIME_CLASS(CMDIChildWnd),
                                     RUNTIME_CLASS(CSceneView));
  m_app->AddDocTemplate(m_template);
  Pump();
}

void HostTest::TearDown() {
  // googletest calls TearDown even when SetUp skipped or failed early; without an application
  // there is nothing to take down.
  if (!m_app) return;
  if (CWnd* main = m_app->m_pMainWnd) main->DestroyWindow();
  Pump(50);
  m_app.reset();
  m_host.reset();
  // The registry is shared by the process, so it is emptied for the next test to register its
  // resources afresh.
  ResourceRegistry::Instance().Reset();
}

CSceneView* HostTest::OpenScene() {
  CDocument* doc = m_template->OpenDocumentFile(nullptr);
  if (!doc) return nullptr;
  POSITION pos = doc->GetFirstViewPosition();
  auto* view = dynamic_cast<CSceneView*>(doc->GetNextView(pos));
  Pump();
  // A loaded machine may take longer than one pump to activate the new frame.
  auto* main = dynamic_cast<CFrameWnd*>(m_app ? m_app->m_pMainWnd : nullptr);
  // A timeout here is not reported: the view is returned even if its frame never became active.
  if (main && view) PumpUntil([&] { return main->GetActiveView() == view; });
  return view;
}

CWindowPeer* HostTest::PeerOf(CWnd* wnd) const { return m_host->Windows().FindPeer(wnd); }

wxWindow* HostTest::WidgetOf(CWnd* wnd) const {
  CWindowPeer* peer = PeerOf(wnd);
  return peer ? peer->Widget() : nullptr;
}

std::string HostTest::ScreenshotPath(const std::string& name) {
  return std::string(CORVANE_SCREENSHOT_DIR) + "/" + name;
}

void DemoHostTest::SetUp() {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(DisplayReady()) << "Xvfb or the toolkit did not start";
  // Set before the folders are looked up and the application starts, so the settings come from the
  // temporary folder and not from the user's own.
  setenv("XDG_CONFIG_HOME", temp.Folder("config").c_str(), 1);
  CProgramFolders::Find();
  demo = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(demo));
  host = std::make_unique<CGuiHost>();
  app = std::make_unique<CHostApplication>();
  ASSERT_TRUE(app->InitInstance());
  Pump();
}

void DemoHostTest::TearDown() {
  if (!app) return;
  // An unmodified document gives no cause for a question about saving, which nobody would be there
  // to answer.
  if (auto* doc = Document()) doc->SetModifiedFlag(FALSE);
  app.reset();
  Pump(50);
  host.reset();
  ResourceRegistry::Instance().Reset();
}

CCorvaneView* DemoHostTest::OpenDemo() {
  app->OpenFileForUser(demo);
  // The result is dropped, so callers must check the view they get: it may be null, or its plot
  // may not show yet.
  PumpUntil([this] { return PlotShown(); });
  return ActiveView();
}

bool DemoHostTest::PlotShown() const {
  auto* canvas = dynamic_cast<CWindowCanvas*>(PeerOf(ActiveView()));
  return canvas && canvas->IsShownOnScreen() && canvas->BackBuffer();
}

CCorvaneView* DemoHostTest::ActiveView() const {
  auto* main = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
  return main ? dynamic_cast<CCorvaneView*>(main->GetActiveView()) : nullptr;
}

CCorvaneDoc* DemoHostTest::Document() const {
  auto* main = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
  CView* view = main ? main->GetActiveView() : nullptr;
  return view ? dynamic_cast<CCorvaneDoc*>(view->GetDocument()) : nullptr;
}

CWindowPeer* DemoHostTest::PeerOf(CWnd* wnd) const { return wnd ? host->Windows().FindPeer(wnd) : nullptr; }

wxWindow* DemoHostTest::WidgetOf(CWnd* wnd) const {
  CWindowPeer* peer = PeerOf(wnd);
  return peer ? peer->Widget() : nullptr;
}

wxFrame* DemoHostTest::MainFrame() const { return dynamic_cast<wxFrame*>(WidgetOf(app->m_pMainWnd)); }

// Red 40, green 90 and blue 200 give 0x285AC8. A COLORREF holds red in its lowest byte instead, so
// the two must not be compared directly.
std::uint32_t PixelAt(const wxImage& image, int x, int y) {
  return static_cast<std::uint32_t>(image.GetRed(x, y)) << 16 | static_cast<std::uint32_t>(image.GetGreen(x, y)) << 8 |
         image.GetBlue(x, y);
}

int CountPixels(const wxImage& image, const wxRect& area, const std::function<bool(std::uint32_t)>& test) {
  int n = 0;
  // Clipping keeps PixelAt inside the picture. An area at 10,10 of 50 by 50 on a 40 by 30 picture
  // leaves 30 by 20, so 600 pixels are tested; no overlap leaves none.
  const wxRect inside = area.Intersect(wxRect(image.GetSize()));
  for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
    for (int x = inside.x; x < inside.GetRight() + 1; ++x) n += test(PixelAt(image, x, y));
  return n;
}

// The tolerance is inclusive: for a channel of 200 and a tolerance of 10, values from 190 to 210
// pass.
bool NearColour(std::uint32_t pixel, COLORREF colour, int tolerance) {
  return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - GetRValue(colour)) <= tolerance &&
         std::abs(static_cast<int>((pixel >> 8) & 0xFF) - GetGValue(colour)) <= tolerance &&
         std::abs(static_cast<int>(pixel & 0xFF) - GetBValue(colour)) <= tolerance;
}

// Strict, and for all three channels: at level 100 the pixel 40, 90, 200 fails on its blue alone.
bool DarkerThan(std::uint32_t pixel, int level) {
  return static_cast<int>((pixel >> 16) & 0xFF) < level && static_cast<int>((pixel >> 8) & 0xFF) < level &&
         static_cast<int>(pixel & 0xFF) < level;
}

double DifferingShare(const wxImage& a, const wxImage& b, int tolerance) {
  // Pictures that cannot be compared count as wholly different, so a failed capture never passes
  // for a match.
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return 1.0;
  const unsigned char* pa = a.GetData();
  const unsigned char* pb = b.GetData();
  const long pixels = static_cast<long>(a.GetWidth()) * a.GetHeight();
  long differing = 0;
  for (long i = 0; i < pixels; ++i) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(pa[i * 3 + c] - pb[i * 3 + c]) > tolerance) {
        ++differing;
        // One channel is enough; leaving the loop keeps a pixel from being counted up to three
        // times.
        break;
      }
    }
  }
  // 200 differing pixels out of 800 give 0.25; a picture without pixels gives 1.0 and avoids
  // dividing by zero.
  return pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 1.0;
}

}  // namespace hosttest

// GTK, GDK, GLib and fontconfig keep process-wide caches that they never
// free; our own objects are allocated elsewhere and still reported.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its plain C name, hence its place outside the namespace. Each
  // line names one library, and leaks with that library in their allocation stack are left out.
  return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libfontconfig.so\n";
}
