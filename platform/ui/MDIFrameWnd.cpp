/*
 * Keeps the handle of the active child in m_hActive and sends commands, view look-ups and idle
 * updates through that child. MDIActivate does the switching and tells both children; creation,
 * destruction and MDINext lead to it.
 */
#include "platform/ui/MDIFrameWnd.h"

#include <algorithm>

#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  // The handle is resolved on each call; anything that is not a child frame gives null.
  auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_hActive));
  if (pbMaximized) *pbMaximized = child && child->IsZoomed();
  return child;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetMDIChildren() const {
  std::vector<CMDIChildWnd*> children;
  for (CWnd* w : Children()) {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(w)) children.push_back(child);
  }
  return children;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  auto* next = dynamic_cast<CMDIChildWnd*>(pWndActivate);
  CMDIChildWnd* previous = MDIGetActive();
  if (next == previous) return;
  // Stored before the messages go out, so a handler that asks for the active child already gets
  // the new one.
  m_hActive = next ? next->m_hWnd : nullptr;
  const auto hPrev = reinterpret_cast<WPARAM>(previous ? previous->m_hWnd : nullptr);
  const auto hNext = reinterpret_cast<LPARAM>(next ? next->m_hWnd : nullptr);
  if (previous) previous->SendMessage(WM_MDIACTIVATE, hPrev, hNext);
  if (next) next->SendMessage(WM_MDIACTIVATE, hPrev, hNext);
}

void CMDIFrameWnd::MDINext() {
  const auto children = GetMDIChildren();
  if (children.empty()) return;
  auto it = std::find(children.begin(), children.end(), MDIGetActive());
  // With children A, B and C, C is followed by A; when none is active, find gives end() and A is
  // taken too.
  MDIActivate(it == children.end() || it + 1 == children.end() ? children.front() : *(it + 1));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? static_cast<CFrameWnd*>(child) : this;
}

CView* CMDIFrameWnd::GetActiveView() const {
  CMDIChildWnd* child = MDIGetActive();
  return child ? child->GetActiveView() : CFrameWnd::GetActiveView();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
    return TRUE;
  }
  // The main frame itself, then the application (no view of its own).
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
  CFrameWnd::OnIdleUpdateCmdUI();
  if (CMDIChildWnd* child = MDIGetActive()) child->OnIdleUpdateCmdUI();
}

void CMDIFrameWnd::ChildCreated(CMDIChildWnd* pChild) { MDIActivate(pChild); }

void CMDIFrameWnd::ChildDestroyed(CMDIChildWnd* pChild) {
  if (MDIGetActive() != pChild) return;
  // Cleared first, so that MDIActivate finds no previous child and sends no deactivation to the
  // one being destroyed. If no other child is found, none stays active.
  m_hActive = nullptr;
  for (CMDIChildWnd* other : GetMDIChildren()) {
    if (other != pChild) {
      MDIActivate(other);
      return;
    }
  }
}
