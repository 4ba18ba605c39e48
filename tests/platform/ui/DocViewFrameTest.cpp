#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MessageBox.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/headless/HeadlessWindowHost.h"

namespace {

std::vector<std::string> g_log;
constexpr UINT kTemplateId = 3610;
// Each id in turn loses its innermost handler, so the five together show the whole route. They
// must stay consecutive, because the application maps them as one range from ID_ALL to
// ID_APP_ONLY.
constexpr UINT ID_ALL = 500;        // every level handles it
constexpr UINT ID_DOC_UP = 501;     // document, frames and application
constexpr UINT ID_FRAME_UP = 502;   // child frame, main frame, application
constexpr UINT ID_MAIN_UP = 503;    // main frame, application
constexpr UINT ID_APP_ONLY = 504;
// The number is handed out at run time for the name, so it can't be a constexpr like the ids
// above.
const UINT g_fileUpdate = RegisterWindowMessage("VokFileUpdate");

class CTestDoc : public CDocument {
  DECLARE_DYNCREATE(CTestDoc)

 public:
  std::string m_text = "initial";
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar.WriteCountedString(m_text);
    else m_text = ar.ReadCountedString();
  }

 protected:
  void OnAll() { g_log.push_back("doc"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
  ON_COMMAND(ID_ALL, OnAll)
  ON_COMMAND(ID_DOC_UP, OnAll)
END_MESSAGE_MAP()

class CTestView : public CScrollView {
  DECLARE_DYNCREATE(CTestView)

 public:
  std::vector<LPARAM> m_hints;
  int m_initialUpdates = 0;
  void OnDraw(CDC* pDC) override { pDC->Rectangle(100, 100, 200, 150); }
  void OnInitialUpdate() override {
    ++m_initialUpdates;
    SetScrollSizes(MM_ANISOTROPIC, CSize(850, 1169));
  }
  void OnUpdate(CView*, LPARAM lHint, CObject*) override { m_hints.push_back(lHint); }

 protected:
  void OnAll() { g_log.push_back("view"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CScrollView)
BEGIN_MESSAGE_MAP(CTestView, CScrollView)
  ON_COMMAND(ID_ALL, OnAll)
END_MESSAGE_MAP()

class CTestChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(CTestChild)

 protected:
  void OnAll() { g_log.push_back("child"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestChild, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChild, CMDIChildWnd)
  ON_COMMAND(ID_ALL, OnAll)
  ON_COMMAND(ID_DOC_UP, OnAll)
  ON_COMMAND(ID_FRAME_UP, OnAll)
END_MESSAGE_MAP()

class CTestMain : public CMDIFrameWnd {
 public:
  CStatusBar m_wndStatusBar;
  std::vector<std::pair<WPARAM, LPARAM>> m_updates;

 protected:
  int OnCreate(LPCREATESTRUCT lpcs) {
    // The base goes first, and -1 from here makes the creation of the window fail. The four
    // indicators give panes 0 to 3; the status bar test relies on index 4 being out of range.
    if (CMDIFrameWnd::OnCreate(lpcs) == -1) return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4)) return -1;
    return 0;
  }
  void OnAll() { g_log.push_back("main"); }
  LRESULT OnVokFileUpdate(WPARAM wParam, LPARAM lParam) {
    m_updates.emplace_back(wParam, lParam);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestMain, CMDIFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_ALL, OnAll)
  ON_COMMAND(ID_DOC_UP, OnAll)
  ON_COMMAND(ID_FRAME_UP, OnAll)
  ON_COMMAND(ID_MAIN_UP, OnAll)
  ON_REGISTERED_MESSAGE(g_fileUpdate, OnVokFileUpdate)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
 protected:
  void OnAll(UINT) { g_log.push_back("app"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
  ON_COMMAND_RANGE(ID_ALL, ID_APP_ONLY, OnAll)
END_MESSAGE_MAP()

class DocViewFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    // Has to be registered before LoadFrame and the template, which are given the same id. The
    // newline-separated fields are found by position: the first, the window title, is left empty,
    // and the fifth, ".cvf", is the one filterExt returns.
    ResourceRegistry::Instance().AddString(0, kTemplateId,
                                           "\nCorvane\n基本测井绘图文件\n基本测井绘图文件 (*.cvf)\n.cvf\nCorvane.Document\n基本测井绘图文件");
    main = new CTestMain;
    ASSERT_TRUE(main->LoadFrame(kTemplateId));
    app.m_pMainWnd = main;
    app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild),
                                             RUNTIME_CLASS(CTestView)));
  }
  void TearDown() override {
    // Documents close while the main frame still exists, since their child frames live inside it.
    // Then the window is destroyed, and the object last.
    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
    delete main;
  }
  CTestDoc* NewDoc() { return static_cast<CTestDoc*>(app.OpenDocumentFile(nullptr)); }
  CTestView* FirstView(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    return static_cast<CTestView*>(doc->GetNextView(pos));
  }

  UiTestEnvironment env;
  CTestApp app;
  CTestMain* main = nullptr;
};

TEST_F(DocViewFrame, TemplateBuildsDocumentFrameAndViewAndReadsItsStrings) {
  CString ext;
  POSITION pos = app.GetFirstDocTemplatePosition();
  app.GetNextDocTemplate(pos)->GetDocString(ext, CDocTemplate::filterExt);
  EXPECT_EQ(ext, ".cvf");
  CTestDoc* doc = NewDoc();
  ASSERT_NE(doc, nullptr);
  CTestView* view = FirstView(doc);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_initialUpdates, 1);
  EXPECT_EQ(main->MDIGetActive(), view->GetParentFrame());
  EXPECT_EQ(main->GetActiveView(), view);
  EXPECT_EQ(main->MDIGetActive()->GetActiveDocument(), doc);
}

// Routing stops at the first level with a handler: ID_ALL ends at the view, ID_DOC_UP passes the
// view and ends at the document, and so on. Five commands therefore leave exactly five entries.
// Nobody handles 999, and RunCommand says so with FALSE.
TEST_F(DocViewFrame, CommandsRouteViewDocumentChildMainApplication) {
  ASSERT_NE(NewDoc(), nullptr);
  for (UINT id : {ID_ALL, ID_DOC_UP, ID_FRAME_UP, ID_MAIN_UP, ID_APP_ONLY}) EXPECT_TRUE(app.RunCommand(id));
  EXPECT_EQ(g_log, (std::vector<std::string>{"view", "doc", "child", "main", "app"}));
  EXPECT_FALSE(app.RunCommand(999));
}

TEST_F(DocViewFrame, UpdateAllViewsSkipsTheSenderAndCarriesTheHint) {
  CTestDoc* doc = NewDoc();
  CTestView* first = FirstView(doc);
  CCreateContext context;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
  auto* second = static_cast<CTestView*>(first->GetParentFrame()->CreateView(&context, 2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(doc->GetViewCount(), 2);
  // Drops whatever arrived while the document was being set up. The first update then skips this
  // view as the sender, and the second names no sender and reaches both, leaving 0 here and 3, 0
  // in the other view.
  first->m_hints.clear();
  doc->UpdateAllViews(first, 3);
  doc->UpdateAllViews(nullptr, 0);
  EXPECT_EQ(first->m_hints, std::vector<LPARAM>{0});
  EXPECT_EQ(second->m_hints, (std::vector<LPARAM>{3, 0}));
}

// The result says whether closing may go on. Cancel gives FALSE; No gives TRUE but writes nothing
// and leaves the document modified, which is why the next call asks again. Yes writes to the path
// already set and clears the flag.
TEST_F(DocViewFrame, SaveModifiedAnswersYesNoAndCancel) {
  CTestDoc* doc = NewDoc();
  const std::string path = env.temp.File("plot.cvf");
  doc->SetPathName(path.c_str(), FALSE);
  CScriptedMessageBox boxes;

  doc->SetModifiedFlag(FALSE);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_TRUE(boxes.Shown().empty());  // nothing to ask

  doc->m_text = "edited";
  doc->SetModifiedFlag();
  boxes.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Save changes to plot.cvf?");
  EXPECT_EQ(boxes.Shown()[0].Buttons(), MB_YESNOCANCEL);
  EXPECT_EQ(boxes.Shown()[0].Icon(), MB_ICONQUESTION);

  boxes.QueueAnswer(IDNO);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(doc->IsModified());

  boxes.QueueAnswer(IDYES);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_FALSE(doc->IsModified());
  // Emptied so that "edited" can only come from the file.
  doc->m_text.clear();
  ASSERT_TRUE(doc->OnOpenDocument(path.c_str()));
  EXPECT_EQ(doc->m_text, "edited");
}

// With no answer queued the file dialog counts as cancelled, and that makes SaveModified return
// FALSE although the box was answered with Yes. The second try has a path queued and succeeds. The
// extension reaches the dialog without the dot it has in the template string.
TEST_F(DocViewFrame, SaveModifiedYesOnUntitledAsksForAPathAndCancelKeepsItOpen) {
  CTestDoc* doc = NewDoc();
  doc->SetModifiedFlag();
  CScriptedMessageBox boxes;
  boxes.QueueAnswer(IDYES);
  EXPECT_FALSE(doc->SaveModified());  // the file dialog was cancelled
  ASSERT_FALSE(AfxScriptedFileDialog().Shown().empty());
  EXPECT_EQ(AfxScriptedFileDialog().Shown().back().defExt, "cvf");
  const std::string path = env.temp.File("new.cvf");
  AfxScriptedFileDialog().QueueAnswer(path);
  boxes.QueueAnswer(IDYES);
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_EQ(doc->GetPathName(), path);
  EXPECT_TRUE(std::filesystem::exists(path));
  AfxScriptedFileDialog().Clear();
}

TEST_F(DocViewFrame, ClosingTheChildFrameAsksAndCancelKeepsIt) {
  CTestDoc* doc = NewDoc();
  doc->SetModifiedFlag();
  CFrameWnd* child = FirstView(doc)->GetParentFrame();
  CScriptedMessageBox boxes;
  boxes.QueueAnswer(IDCANCEL);
  child->SendMessage(WM_CLOSE);
  EXPECT_EQ(main->GetMDIChildren().size(), 1u);
  boxes.QueueAnswer(IDNO);
  // The child pointer must not be used after this close.
  child->SendMessage(WM_CLOSE);  // the frame, its view and the document go
  EXPECT_TRUE(main->GetMDIChildren().empty());
  POSITION pos = app.GetFirstDocTemplatePosition();
  EXPECT_EQ(app.GetNextDocTemplate(pos)->GetDocumentCount(), 0);
  EXPECT_EQ(main->MDIGetActive(), nullptr);
}

// A file that can't be read costs one message box; the document and frame begun for it are gone
// again afterwards.
TEST_F(DocViewFrame, FailedOpenLeavesNoDocumentOrFrame) {
  CScriptedMessageBox boxes;
  EXPECT_EQ(app.OpenDocumentFile(env.temp.File("missing.cvf").c_str()), nullptr);
  EXPECT_TRUE(main->GetMDIChildren().empty());
  POSITION pos = app.GetFirstDocTemplatePosition();
  EXPECT_EQ(app.GetNextDocTemplate(pos)->GetDocumentCount(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(DocViewFrame, OpenAddsToRecentFilesInTheProfile) {
  CTestDoc* doc = NewDoc();
  const std::string path = env.temp.File("a.cvf");
  ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
  // Closed first so that the next call really opens the file from disk. The doc pointer isn't used
  // after this.
  doc->OnCloseDocument();
  ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
  EXPECT_EQ(app.GetRecentFiles(), std::vector<CString>{CString(path)});
  EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), path);
  EXPECT_TRUE(app.WriteProfileString("Document Types", "hxt", "CCorvaneDoc"));
  // Written as "hxt" and read as "HXT": key names ignore case.
  EXPECT_EQ(app.GetProfileString("Document Types", "HXT"), "CCorvaneDoc");
  EXPECT_EQ(app.GetProfileInt("Options", "Missing", 7), 7u);
}

TEST_F(DocViewFrame, RegisteredMessagesArriveAfterTheCommandHostRequestsAtOnce) {
  EXPECT_EQ(RegisterWindowMessage("vokfileupdate"), g_fileUpdate);
  EXPECT_NE(RegisterWindowMessage("VokObjectUpdate"), g_fileUpdate);
  EXPECT_GE(g_fileUpdate, 0xC000u);
  // Posting only queues the message; RunIdle delivers it, so the list is still empty on the next
  // line.
  PostMessage(main->m_hWnd, g_fileUpdate, 1, 2);
  EXPECT_TRUE(main->m_updates.empty());
  app.RunIdle();
  EXPECT_EQ(main->m_updates, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 2}}));

  CRecordingRequestSink sink;
  int record = 42;
  bool seenDuringCall = false;
  // Checks the record inside the callback, which shows that the request is handled before
  // SendMessage returns. The parameter is the address of a local variable, so it has to be read
  // during the call.
  sink.onRequest = [&](WPARAM code, LPARAM lp) { seenDuringCall = code == 6 && *reinterpret_cast<int*>(lp) == 42; };
  ::SendMessage(AfxGetMainWnd()->m_hWnd, WM_USER + 2, 6, reinterpret_cast<LPARAM>(&record));
  EXPECT_TRUE(seenDuringCall);
  ASSERT_EQ(sink.Requests().size(), 1u);
  EXPECT_EQ(sink.Requests()[0].code, 6u);
}

TEST_F(DocViewFrame, StatusBarPanesAndChildMinimize) {
  CTestDoc* doc = NewDoc();
  ASSERT_EQ(main->GetMessageBar(), &main->m_wndStatusBar);
  EXPECT_TRUE(main->m_wndStatusBar.SetPaneText(2, "深度 1234.50"));
  EXPECT_EQ(main->m_wndStatusBar.GetPaneText(2), "深度 1234.50");
  EXPECT_FALSE(main->m_wndStatusBar.SetPaneText(4, "x"));
  CFrameWnd* child = FirstView(doc)->GetParentFrame();
  child->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  EXPECT_TRUE(child->IsIconic());
}

TEST_F(DocViewFrame, ViewPaintsMappedAndScrolledPlotUnits) {
  CTestDoc* doc = NewDoc();
  CTestView* view = FirstView(doc);
  view->MoveWindow(0, 0, 400, 300);
  // With the view scrolled to (50, 100), the point (150, 200) lies 100 units right and down of the
  // corner. 100 units make 96 pixels, hence (96, 96). OnPrepareDC must run before LPtoDP, because
  // it gives the DC this scale and origin.
  view->ScrollToPosition(CPoint(50, 100));
  EXPECT_EQ(view->GetScrollPosition(), CPoint(50, 100));
  CClientDC dc(view);
  view->OnPrepareDC(&dc);
  CPoint p(150, 200);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(96, 96));  // one inch right and down of the scroll position
  EXPECT_EQ(view->DeviceToLogical(CPoint(96, 96)), CPoint(150, 200));

  CHeadlessWindowHost* host = AfxHeadlessWindowHost();
  ASSERT_NE(host, nullptr);
  view->InvalidateRect(nullptr, FALSE);
  view->UpdateWindow();
  EXPECT_EQ(host->Paints(view), 1);
  ASSERT_FALSE(host->LastPaint(view).empty());
  view->UpdateWindow();  // nothing invalid: no paint
  EXPECT_EQ(host->Paints(view), 1);
  // The lock holds painting back but keeps the invalid area, so the count stays at 1 until the
  // unlock and the next UpdateWindow raise it to 2.
  view->LockWindowUpdate();
  view->Invalidate();
  view->UpdateWindow();
  EXPECT_EQ(host->Paints(view), 1);
  view->UnlockWindowUpdate();
  view->UpdateWindow();
  EXPECT_EQ(host->Paints(view), 2);
}

TEST_F(DocViewFrame, CaptureFocusAndScreenCoordinates) {
  CTestDoc* doc = NewDoc();
  CTestView* view = FirstView(doc);
  main->MoveWindow(100, 50, 800, 600);
  main->ShowWindow(SW_SHOW);
  CFrameWnd* child = view->GetParentFrame();
  child->MoveWindow(10, 20, 400, 300);
  CPoint p(5, 6);
  view->ClientToScreen(&p);
  // The offsets add up: 100 + 10 + 5 across and 50 + 20 + 6 down. The view sits at the child's
  // corner, and no frame border is counted.
  EXPECT_EQ(p, CPoint(115, 76));
  EXPECT_EQ(CWnd::WindowFromPoint(CPoint(115, 76)), view);
  view->SetCapture();
  EXPECT_EQ(CWnd::GetCapture(), view);
  ReleaseCapture();
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  view->SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), view);
  EXPECT_EQ(view->GetTopLevelParent(), main);
}

}  // namespace

TEST_F(DocViewFrame, FrameWhoseViewCannotBeMadeIsDiscardedWithItsDocument) {
  // A view class that is no window makes the frame's creation fail halfway.
  CMultiDocTemplate broken(kTemplateId, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChild),
                           RUNTIME_CLASS(CTestDoc));
  // Uses a template of its own, so the count of its documents isn't mixed with the application's.
  // The document was made before the view failed and has to be gone again.
  EXPECT_EQ(broken.OpenDocumentFile(nullptr), nullptr);
  POSITION pos = broken.GetFirstDocPosition();
  EXPECT_EQ(pos, nullptr);
}
