/*
 * Keeps a combo's items in a vector and its selection as an index into it, with -1 for no
 * selection. SetCurSel copies the selected item's text into the window text, so the two change
 * together when a selection is made. Adding and deleting items shift the index so that it stays on
 * the same item. ChooseItem and TypeText play the user's part and notify the parent; the methods a
 * program calls to fill or select do not call NotifyParent themselves.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

void CComboBox::OnCreatedFromTemplate() {
  // The template's height is the open list's.
  m_droppedHeight = GetPlacement().Height();
}

// Any index other than -1 sets the height shared by all items, and the index is not checked
// against the list. Heights outside 1 to 255 are refused and change nothing.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  if (cyItemHeight == 0 || cyItemHeight > 255) return CB_ERR;
  (nIndex == -1 ? m_fieldHeight : m_itemHeight) = static_cast<int>(cyItemHeight);
  return 0;
}

// Null becomes an empty string. With both case styles set the text ends in lower case, because
// that step runs last.
std::string CComboBox::Styled(const char* text) const {
  CString s(text ? text : "");
  if (GetStyle() & CBS_UPPERCASE) s.MakeUpper();
  if (GetStyle() & CBS_LOWERCASE) s.MakeLower();
  return s.str();
}

int CComboBox::AddString(const char* text) {
  Item item{Styled(text), 0};
  int index = GetCount();
  if (GetStyle() & CBS_SORT) {
    // Stepping past equal texts puts a duplicate after the ones already there: "b" added to A, B,
    // C lands at index 2.
    index = 0;
    while (index < GetCount() && corvane::CompareNoCase(m_items[static_cast<size_t>(index)].text.str(), item.text.str()) <= 0) ++index;
  }
  m_items.insert(m_items.begin() + index, item);
  // An item inserted at or before the selection pushes it one place down. With no selection, -1 is
  // below every index and stays.
  if (m_curSel >= index) ++m_curSel;
  return index;
}

int CComboBox::InsertString(int nIndex, const char* text) {
  // A negative index appends, and an index equal to the count does too. The position is taken as
  // given, even in a sorted combo.
  if (nIndex < 0) nIndex = GetCount();
  if (nIndex > GetCount()) return CB_ERR;
  m_items.insert(m_items.begin() + nIndex, Item{Styled(text), 0});
  if (m_curSel >= nIndex) ++m_curSel;
  return nIndex;
}

int CComboBox::DeleteString(UINT nIndex) {
  // A caller's -1 arrives as a huge unsigned number; the cast makes it negative again so the range
  // check refuses it.
  const int index = static_cast<int>(nIndex);
  if (index < 0 || index >= GetCount()) return CB_ERR;
  m_items.erase(m_items.begin() + index);
  if (m_curSel == index) {
    m_curSel = CB_ERR;
    // Only a drop-down list loses its text with the deleted item; a combo with an edit keeps what
    // the edit shows.
    if (IsDropDownList()) CWnd::SetWindowText("");
  } else if (m_curSel > index) {
    --m_curSel;
  }
  return GetCount();
}

void CComboBox::ResetContent() {
  m_items.clear();
  m_curSel = CB_ERR;
  CWnd::SetWindowText("");
}

int CComboBox::GetLBText(int nIndex, CString& text) const {
  if (nIndex < 0 || nIndex >= GetCount()) return CB_ERR;
  text = m_items[static_cast<size_t>(nIndex)].text;
  return text.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  return nIndex < 0 || nIndex >= GetCount() ? CB_ERR : m_items[static_cast<size_t>(nIndex)].text.GetLength();
}

int CComboBox::FindString(int nStartAfter, const char* prefix) const {
  // The search begins one past nStartAfter and does not wrap: -1 covers the whole list, 2 starts
  // at item 3.
  for (int i = std::max(0, nStartAfter + 1); i < GetCount(); ++i) {
    if (corvane::StartsWithNoCase(m_items[static_cast<size_t>(i)].text.str(), prefix ? prefix : "")) return i;
  }
  return CB_ERR;
}

int CComboBox::FindStringExact(int nStartAfter, const char* text) const {
  for (int i = std::max(0, nStartAfter + 1); i < GetCount(); ++i) {
    if (corvane::EqualsNoCase(m_items[static_cast<size_t>(i)].text.str(), text ? text : "")) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const char* prefix) {
  const int found = FindString(nStartAfter, prefix);
  if (found != CB_ERR) SetCurSel(found);
  return found;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  // A bad index gives 0, which looks the same as an item whose data is 0.
  return nIndex < 0 || nIndex >= GetCount() ? 0 : m_items[static_cast<size_t>(nIndex)].data;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data) {
  if (nIndex < 0 || nIndex >= GetCount()) return CB_ERR;
  m_items[static_cast<size_t>(nIndex)].data = data;
  return 0;
}

int CComboBox::SetCurSel(int nSelect) {
  if (nSelect < 0 || nSelect >= GetCount()) {
    m_curSel = CB_ERR;
    CWnd::SetWindowText("");
    return CB_ERR;
  }
  m_curSel = nSelect;
  CWnd::SetWindowText(m_items[static_cast<size_t>(nSelect)].text);
  return nSelect;
}

// The start goes in the low word and the end in the high word, so each keeps just 16 bits.
DWORD CComboBox::GetEditSel() const { return MAKELONG(m_editSel.first, m_editSel.second); }

void CComboBox::ChooseItem(int nIndex) {
  if (!IsWindowEnabled()) return;
  NotifyParent(CBN_DROPDOWN);
  m_dropped = TRUE;
  // Picking the item already selected still opens and closes the list but sends no CBN_SELCHANGE.
  // The selection is set before that notification so a handler reads the new item, and the list
  // still counts as dropped then.
  if (nIndex >= 0 && nIndex < GetCount() && nIndex != m_curSel) {
    SetCurSel(nIndex);
    NotifyParent(CBN_SELCHANGE);
  }
  m_dropped = FALSE;
  NotifyParent(CBN_CLOSEUP);
  NotifyParent(CBN_SELENDOK);
}

void CComboBox::TypeText(const char* text) {
  if (!IsWindowEnabled() || IsDropDownList()) return;
  std::string value = Styled(text);
  // The limit counts bytes of the text, and 0 or less means no limit.
  if (m_limit > 0 && static_cast<int>(value.size()) > m_limit) value = corvane::TruncateUtf8(value, static_cast<size_t>(m_limit));
  // Typed text replaces the whole edit and drops the selection, even when it equals an item.
  m_curSel = CB_ERR;
  CWnd::SetWindowText(value.c_str());
  NotifyParent(CBN_EDITUPDATE);
  NotifyParent(CBN_EDITCHANGE);
}

void CComboBox::LoseFocus() { NotifyParent(CBN_KILLFOCUS); }
