/*
 * Keeps the tab texts and the index of the selected tab, which is -1 while there are no tabs.
 * Selecting from code is silent, while ChooseItem acts as the user's pick and notifies the parent.
 */
#include "platform/ui/TabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

LONG CTabCtrl::InsertItem(int nItem, const char* text) {
  if (nItem < 0 || nItem > GetItemCount()) nItem = GetItemCount();
  m_items.insert(m_items.begin() + nItem, CString(text));
  // The first tab becomes selected. Later inserts at or before the selection shift it: with tab 1
  // selected, inserting at 0 makes it 2.
  if (m_curSel < 0) m_curSel = 0;
  else if (m_curSel >= nItem && GetItemCount() > 1) ++m_curSel;
  return nItem;
}

BOOL CTabCtrl::DeleteItem(int nItem) {
  if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
  m_items.erase(m_items.begin() + nItem);
  if (m_curSel >= GetItemCount()) m_curSel = GetItemCount() - 1;
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  m_items.clear();
  m_curSel = -1;
  return TRUE;
}

CString CTabCtrl::GetItemText(int nItem) const {
  return nItem >= 0 && nItem < GetItemCount() ? m_items[static_cast<size_t>(nItem)] : CString();
}

int CTabCtrl::SetCurSel(int nItem) {
  const int previous = m_curSel;
  if (nItem < 0 || nItem >= GetItemCount()) return -1;
  m_curSel = nItem;
  return previous;
}

void CTabCtrl::ChooseItem(int nItem) {
  if (!IsWindowEnabled() || nItem < 0 || nItem >= GetItemCount() || nItem == m_curSel) return;
  // Stored before the notification, so the parent's handler reads the new tab from GetCurSel.
  m_curSel = nItem;
  NMHDR notify;
  notify.hwndFrom = m_hWnd;
  notify.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notify.code = TCN_SELCHANGE;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, notify.idFrom, reinterpret_cast<LPARAM>(&notify));
}
