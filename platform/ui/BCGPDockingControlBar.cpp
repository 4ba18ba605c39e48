#include "platform/ui/BCGPDockingControlBar.h"

IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CControlBar)

BOOL CBCGPDockingControlBar::Create(const char* lpszCaption, CWnd* pParentWnd, const CRect& rect, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwBCGStyle) {
  if (!pParentWnd) return FALSE;
  m_bHasGripper = bHasGripper;
  m_dwTabbedStyle = dwTabbedStyle;
  m_dwBCGStyle = dwBCGStyle;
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
