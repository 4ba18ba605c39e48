/*
 * Keeps a copy of the options and derives the selection from the cell's text, so no separate index
 * can disagree with it.
 */
#include "suite/gridctrl/GridCellCombo.h"

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

void CGridCellCombo::SetOptions(const CStringArray& options) {
  m_Strings.RemoveAll();
  for (int i = 0; i < options.GetSize(); ++i) m_Strings.Add(options[i]);
}

int CGridCellCombo::IndexOf(const char* text) const {
  const CString wanted(text);
  // The match is exact, and the first of equal options wins.
  for (int i = 0; i < m_Strings.GetSize(); ++i) {
    if (m_Strings[i] == wanted) return i;
  }
  return -1;
}

int CGridCellCombo::GetCurSel() const { return IndexOf(GetText()); }

BOOL CGridCellCombo::SetCurSel(int index) {
  if (index < 0 || index >= m_Strings.GetSize()) return FALSE;
  SetText(m_Strings[index]);
  return TRUE;
}

// Only the drop-down-list style restricts the text to the options.
bool CGridCellCombo::AcceptsText(const char* text) const { return !IsDropDownList() || IndexOf(text) >= 0; }
