/*
 * Ties a child frame to the MDI main frame that is its parent: it reports its creation and
 * destruction there and offers commands to its view before itself. The main frame keeps the record
 * of the active child, so activation goes up as a call and comes back as WM_MDIACTIVATE, which is
 * then passed on to the view.
 */
#include "platform/ui/MDIChildWnd.h"

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_MDIACTIVATE()
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return dynamic_cast<CMDIFrameWnd*>(GetParent()); }

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  if (!pParentWnd) pParentWnd = AfxGetMainWnd();
  // Also rejects a null main window, since dynamic_cast of null gives null.
  if (!dynamic_cast<CMDIFrameWnd*>(pParentWnd)) return FALSE;
  return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CHILD, pParentWnd, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs) {
  if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
  // Done only after the base creation succeeded, because ChildCreated activates this child at
  // once.
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->ChildCreated(this);
  return 0;
}

void CMDIChildWnd::OnDestroy() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->ChildDestroyed(this);
  CFrameWnd::OnDestroy();
}

void CMDIChildWnd::MDIActivate() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  CFrameWnd::ActivateFrame(nCmdShow);
  MDIActivate();
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (!GetMDIFrame()) return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
  // On deactivation the view is told that no view takes over.
  if (CView* view = GetActiveView()) view->OnActivateView(bActivate, bActivate ? view : nullptr, view);
}

void CMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam) { CWnd::OnSysCommand(nID, lParam); }
