/*
 * Converts between a colour and the decimal text that the cell stores.
 */
#include "suite/gridctrl/GridCellColorBtn.h"

#include <cctype>

IMPLEMENT_DYNCREATE(CGridCellColorBtn, CGridCell)

COLORREF CGridCellColorBtn::GetColour() const {
  return static_cast<COLORREF>(corvane::ParseLong(GetText().str())) & 0xFFFFFFu;
}

void CGridCellColorBtn::SetColour(COLORREF color) {
  CString text;
  // Padded to six places: 255 is stored as three spaces and 255.
  text.Format("%6u", static_cast<unsigned>(color & 0xFFFFFFu));
  SetText(text);
}

bool CGridCellColorBtn::AcceptsText(const char* text) const {
  CString s(text);
  // The padding written by SetColour must not count against the text.
  s.Trim();
  if (s.IsEmpty()) return false;
  for (int i = 0; i < s.GetLength(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}
