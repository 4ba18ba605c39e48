/*
 * Records whether a bar is docked or floating and passes idle-time updates on to the derived bar's
 * OnUpdateCmdUI.
 */
#include "platform/ui/ControlBar.h"

#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CControlBar::SetDocked(UINT nDockBarID, CWnd* pLeftOf) {
  m_nDockBarID = nDockBarID;
  m_pLeftOf = pLeftOf;
  m_bDocked = TRUE;
  m_bFloating = FALSE;
}

void CControlBar::SetFloating(const CRect& screenRect) {
  // The dock bar id and left neighbour stay recorded while the bar floats.
  m_floatRect = screenRect;
  m_bFloating = TRUE;
  m_bDocked = FALSE;
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) {
  CRect r;
  GetClientRect(&r);
  return r.Size();
}

// The cast only relabels the pointer, which may be a dialog; turn it back with AfxUpdateTargetOf
// before using it as a command target.
CFrameWnd* AfxAsUpdateFrame(CCmdTarget* target) { return reinterpret_cast<CFrameWnd*>(target); }
CCmdTarget* AfxUpdateTargetOf(CFrameWnd* target) { return reinterpret_cast<CCmdTarget*>(target); }

CCmdTarget* CControlBar::GetUpdateTarget() { return GetOwner(); }

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // A hidden bar skips the update; otherwise wParam carries the flag for disabling items without a
  // handler.
  if (!IsWindowVisible()) return 0;
  OnUpdateCmdUI(AfxAsUpdateFrame(GetUpdateTarget()), static_cast<BOOL>(wParam));
  return 0;
}
