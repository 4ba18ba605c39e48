/*
 * Holds the status bar's panes in a vector and reaches them by checked index. SetIndicators
 * rebuilds the whole list, after which text, style and width can be changed pane by pane. An index
 * out of range is refused or gives an empty result.
 */
#include "platform/ui/StatusBar.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  // The CBRS bits go to the control bar and are masked out of the window style below.
  SetBarStyle(dwStyle & CBRS_ALL);
  return CWnd::Create("msctls_statusbar32", nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 400, 20),
                      pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  // Styles and widths set earlier are lost here, so call SetPaneInfo after this.
  m_panes.clear();
  for (int i = 0; i < nIDCount; ++i) {
    Pane pane;
    pane.id = lpIDArray ? lpIDArray[i] : 0;
    if (pane.id != ID_SEPARATOR) pane.text.LoadString(pane.id);
    m_panes.push_back(pane);
  }
  return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (size_t i = 0; i < m_panes.size(); ++i) {
    if (m_panes[i].id == nIDFind) return static_cast<int>(i);
  }
  return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  m_panes[static_cast<size_t>(nIndex)].text = lpszNewText ? lpszNewText : "";
  if (bUpdate) {
    // Invalidate just marks the bar; UpdateWindow paints it now, even if the caller stays busy and
    // returns late to its message loop.
    Invalidate(FALSE);
    UpdateWindow();
  }
  return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].text : CString();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
  // The outputs are left untouched for a bad index, so callers should initialise them.
  if (nIndex < 0 || nIndex >= GetCount()) return;
  const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  nID = pane.id;
  nStyle = pane.style;
  cxWidth = pane.width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  pane.id = nID;
  pane.style = nStyle;
  pane.width = cxWidth;
}
