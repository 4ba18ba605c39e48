/*
 * Holds the list's items in a vector, each with its text, data value and selected flag. The flags
 * are the only record of the selection, so it moves with the items on insert and delete, and the
 * getters work it out by scanning. Methods called by code change the list silently; only
 * ClickItem, which acts for the user, notifies the parent.
 */
#include "platform/ui/ListBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

int CListBox::InsertItem(int nIndex, Item item) {
  // Any index out of range means append, which is how InsertString accepts -1.
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  m_items.insert(m_items.begin() + nIndex, std::move(item));
  return nIndex;
}

int CListBox::AddString(const char* text) {
  Item item;
  item.text = text ? text : "";
  int index = GetCount();
  if (GetStyle() & LBS_SORT) {
    // Goes past every item that sorts before or equal, ignoring case: adding "b" to "A", "B", "C"
    // gives index 2. This relies on the list being in order already, which InsertString does not
    // maintain.
    index = 0;
    while (index < GetCount() && corvane::CompareNoCase(m_items[static_cast<size_t>(index)].text.str(), item.text.str()) <= 0) ++index;
  }
  return InsertItem(index, std::move(item));
}

int CListBox::InsertString(int nIndex, const char* text) {
  if (nIndex > GetCount()) return LB_ERR;
  Item item;
  item.text = text ? text : "";
  return InsertItem(nIndex, std::move(item));
}

int CListBox::DeleteString(UINT nIndex) {
  if (!ValidIndex(static_cast<int>(nIndex))) return LB_ERR;
  m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(nIndex));
  // Returns the number of items left, not the index.
  return GetCount();
}

void CListBox::ResetContent() { m_items.clear(); }

int CListBox::GetText(int nIndex, CString& text) const {
  if (!ValidIndex(nIndex)) return LB_ERR;
  text = m_items[static_cast<size_t>(nIndex)].text;
  return text.GetLength();
}

CString CListBox::GetItemText(int nIndex) const {
  CString text;
  GetText(nIndex, text);
  return text;
}

int CListBox::GetTextLen(int nIndex) const { return ValidIndex(nIndex) ? m_items[static_cast<size_t>(nIndex)].text.GetLength() : LB_ERR; }

int CListBox::FindString(int nStartAfter, const char* prefix) const {
  // The search begins one past nStartAfter, so -1 covers the whole list. It stops at the end and
  // does not wrap round.
  for (int i = nStartAfter + 1; i < GetCount(); ++i) {
    if (corvane::StartsWithNoCase(m_items[static_cast<size_t>(i)].text.str(), prefix ? prefix : "")) return i;
  }
  return LB_ERR;
}

int CListBox::FindStringExact(int nStartAfter, const char* text) const {
  for (int i = nStartAfter + 1; i < GetCount(); ++i) {
    if (corvane::EqualsNoCase(m_items[static_cast<size_t>(i)].text.str(), text ? text : "")) return i;
  }
  return LB_ERR;
}

int CListBox::SelectString(int nStartAfter, const char* prefix) {
  const int found = FindString(nStartAfter, prefix);
  // A miss leaves the present selection as it was.
  if (found != LB_ERR) SetCurSel(found);
  return found;
}

// An invalid index also gives 0, so the result alone cannot tell it from an item whose data is 0.
DWORD_PTR CListBox::GetItemData(int nIndex) const { return ValidIndex(nIndex) ? m_items[static_cast<size_t>(nIndex)].data : 0; }

int CListBox::SetItemData(int nIndex, DWORD_PTR data) {
  if (!ValidIndex(nIndex)) return LB_ERR;
  m_items[static_cast<size_t>(nIndex)].data = data;
  return 0;
}

int CListBox::GetCurSel() const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_items[static_cast<size_t>(i)].selected) return i;
  }
  return LB_ERR;
}

int CListBox::SetCurSel(int nSelect) {
  // Cleared before the index is checked, so an invalid index removes the selection and still
  // returns LB_ERR.
  for (auto& item : m_items) item.selected = false;
  if (!ValidIndex(nSelect)) return LB_ERR;
  m_items[static_cast<size_t>(nSelect)].selected = true;
  return nSelect;
}

int CListBox::GetSel(int nIndex) const { return ValidIndex(nIndex) ? (m_items[static_cast<size_t>(nIndex)].selected ? 1 : 0) : LB_ERR; }

int CListBox::SetSel(int nIndex, BOOL bSelect) {
  if (nIndex == -1) {
    for (auto& item : m_items) item.selected = bSelect != FALSE;
    return 0;
  }
  if (!ValidIndex(nIndex)) return LB_ERR;
  // With single selection SetCurSel has to unselect the other items first. Its index result is
  // turned into 0, the success value here.
  if (!IsMultiSelect() && bSelect) return SetCurSel(nIndex) == LB_ERR ? LB_ERR : 0;
  m_items[static_cast<size_t>(nIndex)].selected = bSelect != FALSE;
  return 0;
}

int CListBox::GetSelCount() const {
  if (!IsMultiSelect()) return LB_ERR;
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; }));
}

std::vector<int> CListBox::GetSelectedIndexes() const {
  std::vector<int> indexes;
  for (int i = 0; i < GetCount(); ++i) {
    if (m_items[static_cast<size_t>(i)].selected) indexes.push_back(i);
  }
  return indexes;
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const {
  if (!IsMultiSelect()) return LB_ERR;
  const auto indexes = GetSelectedIndexes();
  const int n = std::min<int>(nMaxItems, static_cast<int>(indexes.size()));
  // The caller's array needs room for the smaller of nMaxItems and the number of selected items.
  for (int i = 0; i < n; ++i) rgIndex[i] = indexes[static_cast<size_t>(i)];
  return n;
}

void CListBox::ClickItem(int nIndex) {
  if (!IsWindowEnabled() || !ValidIndex(nIndex)) return;
  // Only LBS_MULTIPLESEL toggles the clicked item; with any other style a click replaces the
  // selection.
  if (GetStyle() & LBS_MULTIPLESEL) {
    m_items[static_cast<size_t>(nIndex)].selected = !m_items[static_cast<size_t>(nIndex)].selected;
  } else {
    SetCurSel(nIndex);
  }
  // Sent even when the click hit an item that was already selected.
  if (GetStyle() & LBS_NOTIFY) NotifyParent(LBN_SELCHANGE);
}
