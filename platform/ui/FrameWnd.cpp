/*
 * Ties views, control bars, documents and the application together around one top window.
 * LoadFrame creates the window, whose OnCreate makes the view from the creation context;
 * InitialUpdateFrame then picks an active view and sends the first update. The active view is the
 * starting point for command routing and for finding the document. Bars are remembered by handle
 * and looked up again at each use. OnClose asks for consent before destroying the window, and
 * OnDestroy drops the pointers to it.
 */
#include "platform/ui/FrameWnd.h"

#include <algorithm>

#include "platform/ui/Document.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  // Cleared first, because DestroyWindow leads to PostNcDestroy, which would otherwise delete an
  // object already being destroyed.
  m_bAutoDelete = FALSE;
  if (m_hWnd) DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
  // With the flag set the frame must live on the heap, and nobody may touch it after its window is
  // gone.
  if (m_bAutoDelete) delete this;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  CString title;
  title.LoadString(nIDResource);
  const int nl = title.Find('\n');
  // Only the part before the first newline is the title: "App\nDoc" gives "App".
  if (nl >= 0) title = title.Left(nl);
  return Create(nullptr, title, dwDefaultStyle, CRect(0, 0, 800, 600), pParentWnd, 0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
  auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
  // -1 from the create handler makes the window creation fail, so a view that cannot be made takes
  // the frame down with it.
  return OnCreateClient(lpcs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  CObject* made = pContext->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CWnd*>(made);
  if (!view) {
    // The class may create something that is no window; it is freed here since nobody else holds
    // it.
    delete made;
    return nullptr;
  }
  CRect client;
  GetClientRect(&client);
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
    delete view;
    return nullptr;
  }
  // Set only once Create has succeeded; until then this method owns the view and deletes it on
  // failure.
  if (auto* v = dynamic_cast<CView*>(view)) v->m_bAutoDelete = TRUE;
  return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
  if (!m_pViewActive) {
    for (CWnd* child : Children()) {
      if (auto* view = dynamic_cast<CView*>(child)) {
        // Takes the first view among the direct children, without calling OnActivateView. A view
        // made active earlier is kept.
        SetActiveView(view, FALSE);
        break;
      }
    }
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  if (bMakeVisible) ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow) { ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow); }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* old = m_pViewActive;
  if (old == pViewNew) return;
  // Stored before the calls, so both views already see the new active view inside OnActivateView.
  // The old view is told first, then the new one.
  m_pViewActive = pViewNew;
  if (!bNotify) return;
  if (old) old->OnActivateView(FALSE, pViewNew, old);
  if (pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::RememberBar(CControlBar* pBar) {
  // A bar without a window has no handle to remember. A known bar keeps its first place in the
  // order.
  if (pBar->m_hWnd && std::find(m_controlBars.begin(), m_controlBars.end(), pBar->m_hWnd) == m_controlBars.end()) {
    m_controlBars.push_back(pBar->m_hWnd);
  }
}

std::vector<CControlBar*> CFrameWnd::GetControlBars() const {
  std::vector<CControlBar*> bars;
  for (HWND h : m_controlBars) {
    // A handle that no longer leads to a control bar is skipped but stays in the list.
    if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(h))) bars.push_back(bar);
  }
  return bars;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT) {
  if (!pBar) return;
  RememberBar(pBar);
  pBar->SetDocked(nDockBarID, nullptr);
}

void CFrameWnd::DockControlBarLeftOf(CControlBar* pBar, CControlBar* pLeftOf) {
  if (!pBar) return;
  RememberBar(pBar);
  pBar->SetDocked(0, pLeftOf);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD) {
  if (!pBar) return;
  RememberBar(pBar);
  CRect rect;
  pBar->GetWindowRect(&rect);
  // Moves the bar to the point and keeps its present size.
  pBar->SetFloating(CRect(point, rect.Size()));
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, const CRect& screenRect, DWORD) {
  if (!pBar) return;
  RememberBar(pBar);
  pBar->SetFloating(screenRect);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL, BOOL bActivate) {
  if (!pBar) return;
  RememberBar(pBar);
  // SW_SHOWNA shows the bar without taking the activation from the current window.
  pBar->ShowWindow(bShow ? (bActivate ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
  RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  for (CControlBar* bar : GetControlBars()) {
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
  }
  // Falls back to the window tree for bars that were created as children but never docked, floated
  // or shown through this frame.
  return dynamic_cast<CControlBar*>(GetDescendantWindow(static_cast<int>(nID)));
}

CStatusBar* CFrameWnd::GetMessageBar() const {
  return dynamic_cast<CStatusBar*>(GetDescendantWindow(static_cast<int>(AFX_IDW_STATUS_BAR)));
}

void CFrameWnd::SetMessageText(const char* text) {
  if (CStatusBar* bar = GetMessageBar()) bar->SetPaneText(0, text);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  // Bars created as children and bars only docked here.
  std::vector<CControlBar*> bars = GetControlBars();
  for (CWnd* child : Children()) {
    // Leaves out bars already in the list, so that none is updated twice in one pass.
    if (auto* bar = dynamic_cast<CControlBar*>(child);
        bar && std::find(bars.begin(), bars.end(), bar) == bars.end()) {
      bars.push_back(bar);
    }
  }
  for (CControlBar* bar : bars) {
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnWndMsg(message, wParam, lParam, pResult)) return TRUE;
  if (message != WM_HOST_REQUEST || AfxGetMainWnd() != this) return FALSE;
  IHostRequestSink* sink = AfxGetHostRequestSink();
  // Without a sink the message counts as unhandled and goes on to default processing.
  if (!sink) return FALSE;
  const LRESULT result = sink->OnHostRequest(wParam, lParam);
  if (pResult) *pResult = result;
  return TRUE;
}

void CFrameWnd::OnClose() {
  // The document can veto first. Only the application's main window then also asks about all
  // modified documents, since closing it ends more than this frame.
  if (CDocument* doc = GetActiveDocument(); doc && !doc->CanCloseFrame(this)) return;
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this && !app->SaveAllModified()) return;
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  m_pViewActive = nullptr;
  // Keeps the application from holding a pointer to a frame whose window is gone.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}
