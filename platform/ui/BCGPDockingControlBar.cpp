/*
 * Creates the docking pane as a child window, keeps its options and icons, and passes idle updates
 * on to the control bars directly inside it.
 */
#include "platform/ui/BCGPDockingControlBar.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CControlBar)

BOOL CBCGPDockingControlBar::Create(const char* lpszCaption, CWnd* pParentWnd, const CRect& rect, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwBCGStyle) {
  if (!pParentWnd) return FALSE;
  // The options are stored before the window is made, so that OnCreate can already read them.
  m_bHasGripper = bHasGripper;
  m_dwTabbedStyle = dwTabbedStyle;
  m_dwBCGStyle = dwBCGStyle;
  // dwStyle mixes two sets of bits: the CBRS_ALL part goes to the bar, the rest to the window.
  SetBarStyle(dwStyle & CBRS_ALL);
  return CWnd::Create("BCGPDockingControlBar", lpszCaption, (dwStyle & ~CBRS_ALL) | WS_CHILD, rect, pParentWnd,
                      nID);
}

HICON CBCGPDockingControlBar::SetIcon(HICON hIcon, BOOL bBigIcon) {
  HICON& slot = bBigIcon ? m_hBigIcon : m_hSmallIcon;
  HICON old = slot;
  slot = hIcon;
  return old;
}

void CBCGPDockingControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler) {
  // A copy: an update handler may change the pane's children.
  const std::vector<CWnd*> children = Children();
  for (CWnd* child : children) {
    if (dynamic_cast<CControlBar*>(child)) child->SendMessage(WM_IDLEUPDATECMDUI, bDisableIfNoHndler);
  }
}
