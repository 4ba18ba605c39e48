/*
 * Keeps a check value and an enabled flag in the list's own items. SetCheck and Enable ignore an
 * invalid index and send no notification; only ClickCheck tells the parent.
 */
#include "platform/ui/CheckListBox.h"

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
  if (ValidIndex(nIndex)) m_items[static_cast<size_t>(nIndex)].check = nCheck;
}

int CCheckListBox::GetCheck(int nIndex) const {
  return ValidIndex(nIndex) ? m_items[static_cast<size_t>(nIndex)].check : LB_ERR;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled) {
  if (ValidIndex(nIndex)) m_items[static_cast<size_t>(nIndex)].enabled = bEnabled != FALSE;
}

BOOL CCheckListBox::IsEnabled(int nIndex) const {
  return ValidIndex(nIndex) && m_items[static_cast<size_t>(nIndex)].enabled;
}

void CCheckListBox::ClickCheck(int nIndex) {
  // IsEnabled is also FALSE for an invalid index, which protects the item access below.
  if (!IsWindowEnabled() || !IsEnabled(nIndex)) return;
  auto& item = m_items[static_cast<size_t>(nIndex)];
  // Three-state boxes go 0, 1, 2, 0; otherwise any nonzero check, 2 included, becomes 0.
  item.check = m_nCheckStyle == BS_AUTO3STATE ? (item.check + 1) % 3 : (item.check ? 0 : 1);
  NotifyParent(CLBN_CHKCHANGE);
}
