// The grid under the user's hands: focus moves with the keys (Shift extends
// the selection), Enter or F2 or a typed character opens the in-place editor,
// Delete clears the selected cells, Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+A work on
// the selection; a click selects, a click on the focus cell or a double click edits.
#include <algorithm>
#include <string>

#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"
#include "suite/gridctrl/GridCtrl.h"
#include "suite/gridctrl/GridInPlaceEdit.h"

namespace {

constexpr UINT kKeyF2 = 0x71;

// The high bit of the key state means the key is held down.
bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Encodes one code point as one to four UTF-8 bytes: 0xE9 becomes C3 A9. Values of 0x110000 and
// above give an empty string.
std::string Utf8Of(UINT codePoint) {
  std::string out;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x110000) {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return out;
}

}  // namespace

// Begins the edit first, then picks the way to enter the value: none without a window, a popup for
// choice cells, otherwise the text editor. TRUE means the edit began. With a popup it is already
// over on return, even if the user chose nothing.
BOOL CGridCtrl::OnEditCell(int nRow, int nCol, UINT nChar) {
  if (!EditCell(nRow, nCol)) return FALSE;
  // A grid without a window (filled and read by code) edits without an editor.
  if (!m_hWnd) return TRUE;
  // Must follow EditCell, since the parent may change the cell's class during the begin notice and
  // the class decides between popup and editor.
  if (ChooseForCell(nRow, nCol)) return TRUE;
  CRect rect;
  GetCellRect(nRow, nCol, &rect);
  const std::string text = nChar ? Utf8Of(nChar) : GetItemText(nRow, nCol).str();
  CloseInPlaceEdit();
  m_pInPlaceEdit = std::make_unique<CGridInPlaceEdit>(*this);
  if (!m_pInPlaceEdit->Open(rect, text.c_str(), FALSE)) {
    // An editor that fails to open is dropped before the cancel, so that it is not retired. The
    // cancel then sends the end notice that the begin notice calls for.
    m_pInPlaceEdit.reset();
    CancelEditing();
    return FALSE;
  }
  return TRUE;
}

void CGridCtrl::OnEndInPlaceEdit(BOOL bAccept, const CString& text, UINT lastKey) {
  // Retires the editor up front. The close inside EndEditing or CancelEditing then finds none and
  // does nothing.
  CloseInPlaceEdit();
  if (bAccept) EndEditing(text);
  else CancelEditing();
  if (m_hWnd) SetFocus();
  // Replayed once the edit is over, so that Tab, for example, moves on from the cell just edited,
  // which EditCell made the focus cell.
  if (lastKey) OnKeyDown(lastKey, 1, 0);
}

// False means the cell takes typed text and the edit is still open. True means the edit has been
// ended or cancelled here.
bool CGridCtrl::ChooseForCell(int nRow, int nCol) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  auto* combo = dynamic_cast<CGridCellCombo*>(cell);
  auto* colour = dynamic_cast<CGridCellColorBtn*>(cell);
  if (!(combo && combo->IsDropDownList()) && !colour) return false;
  CRect rect;
  GetCellRect(nRow, nCol, &rect);
  CPoint below(rect.left, rect.bottom);
  ClientToScreen(&below);
  CString choice;
  bool chosen = false;
  if (colour) {
    COLORREF picked = colour->GetColour();
    if (CColorPickerButton::ChooseFromPalette(picked, below, picked)) {
      // A temporary colour cell turns the colour into its text form, so the choice passes through
      // EndEditing with the same checks and notices as typed text.
      CGridCellColorBtn text;
      text.SetColour(picked);
      choice = text.GetText();
      chosen = true;
    }
  } else {
    // Items are numbered from 1: 0 is the popup host's "nothing chosen".
    CMenu list;
    list.CreatePopupMenu();
    const CStringArray& options = combo->GetOptions();
    for (int i = 0; i < options.GetSize(); ++i)
      list.AppendMenu(MF_STRING | (i == combo->GetCurSel() ? MF_CHECKED : 0), static_cast<UINT_PTR>(i + 1), options[i]);
    const int item = list.TrackPopupMenu(TPM_RETURNCMD, below.x, below.y, nullptr);
    list.DestroyMenu();
    // Option index 2 was added as item 3, and item - 1 finds it again. Dismissing the menu gives 0
    // and leads to the cancel.
    if (item >= 1 && item <= options.GetSize()) {
      choice = options[item - 1];
      chosen = true;
    }
  }
  if (chosen) EndEditing(choice);
  else CancelEditing();
  return true;
}

// At most one retired editor is kept, until the next close or the end of the grid.
void CGridCtrl::CloseInPlaceEdit() {
  if (!m_pInPlaceEdit) return;
  // The editor retired before has returned from its calls by now.
  m_pRetiredEdit.reset();
  // The move empties m_pInPlaceEdit, which makes a second close during the same edit return early.
  // Without that, the second call would delete an editor whose own code may still be running.
  m_pRetiredEdit = std::move(m_pInPlaceEdit);
  if (m_pRetiredEdit->GetSafeHwnd()) m_pRetiredEdit->ShowWindow(SW_HIDE);
}

// Steps are relative and clamped to the data cells, so callers may pass oversized ones: from row 3
// of 10 rows, a step of 10 lands on row 9. A grid without data cells ignores the move.
void CGridCtrl::MoveFocus(int dRow, int dCol, bool extend) {
  if (GetRowCount() <= m_nFixedRows || m_nCols <= m_nFixedCols) return;
  // A Shift selection goes on from its moving end, while the focus cell stays as its anchor. With
  // focus on row 2, two Shift+Down presses move the end to 3 and then 4, selecting rows 2 to 4.
  const CCellID from = extend && IsValid(m_idSelectionEnd) ? m_idSelectionEnd
                       : IsValid(m_idCurrentCell)          ? m_idCurrentCell
                                                           : CCellID(m_nFixedRows, m_nFixedCols);
  // Without a focus cell the step is ignored, so the first key press lands on the first data cell
  // instead of one past it.
  const bool hadFocus = IsValid(m_idCurrentCell);
  const int row = std::clamp(from.row + (hadFocus ? dRow : 0), m_nFixedRows, GetRowCount() - 1);
  const int col = std::clamp(from.col + (hadFocus ? dCol : 0), m_nFixedCols, m_nCols - 1);
  if (extend && hadFocus) {
    ClickCell(row, col, TRUE);
    m_idSelectionEnd = CCellID(row, col);
  } else {
    ClickCell(row, col, FALSE);
    m_idSelectionEnd = CCellID();
  }
  EnsureVisible(row, col);
}

void CGridCtrl::SelectAllDataCells() {
  if (GetRowCount() <= m_nFixedRows || m_nCols <= m_nFixedCols) return;
  // This path does not go through ClickCell, so it sends the selection notices itself, one on each
  // side of the change.
  SendMessageToParent(m_nFixedRows, m_nFixedCols, GVN_SELCHANGING);
  SelectOnly(CCellRange(m_nFixedRows, m_nFixedCols, GetRowCount() - 1, m_nCols - 1));
  SendMessageToParent(m_nFixedRows, m_nFixedCols, GVN_SELCHANGED);
  Refresh();
}

// Works like a cut without the clipboard. Each cell is a separate edit, so fixed, read-only and
// vetoed cells keep their text.
void CGridCtrl::ClearSelectedCells() {
  const CCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return;
  for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
    for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c)
      if (IsCellSelected(r, c)) ApplyEdit(r, c, CString());
  Refresh();
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
  if (IsDown(VK_CONTROL)) {
    switch (nChar) {
      case 'C':
      case VK_INSERT: OnEditCopy(); return;
      case 'X': OnEditCut(); return;
      case 'V': OnEditPaste(); return;
      case 'A': SelectAllDataCells(); return;
      case VK_HOME: MoveFocus(-GetRowCount(), -m_nCols, IsDown(VK_SHIFT)); return;
      case VK_END: MoveFocus(GetRowCount(), m_nCols, IsDown(VK_SHIFT)); return;
      // Other Ctrl combinations stop here, so Ctrl with an arrow key does not move the focus.
      default: return;
    }
  }
  const bool shift = IsDown(VK_SHIFT);
  // One row less than fits, so a row of the old page stays in view: 10 rows give a step of 9. The
  // step is at least 1, or the page keys would stand still in a very low grid.
  const int page = std::max(1, RowsThatFit() - 1);
  switch (nChar) {
    case VK_UP: MoveFocus(-1, 0, shift); return;
    case VK_DOWN: MoveFocus(1, 0, shift); return;
    case VK_LEFT: MoveFocus(0, -1, shift); return;
    case VK_RIGHT: MoveFocus(0, 1, shift); return;
    case VK_PRIOR: MoveFocus(-page, 0, shift); return;
    case VK_NEXT: MoveFocus(page, 0, shift); return;
    case VK_HOME: MoveFocus(0, -m_nCols, shift); return;
    case VK_END: MoveFocus(0, m_nCols, shift); return;
    case VK_TAB: {
      // Along the row, on to the next row's first data cell at its end.
      const CCellID at = m_idCurrentCell;
      if (!IsValid(at)) return MoveFocus(0, 0, false);
      // With 4 columns and 1 fixed, the step from column 3 is 1 - 3 = -2, which lands on column 1
      // of the next row.
      if (!shift && at.col == m_nCols - 1 && at.row < GetRowCount() - 1) return MoveFocus(1, m_nFixedCols - at.col, false);
      // The reverse with Shift: from column 1 the step is 4 - 1 - 1 = 2, which lands on column 3
      // of the row above.
      if (shift && at.col == m_nFixedCols && at.row > m_nFixedRows) return MoveFocus(-1, m_nCols - 1 - at.col, false);
      // In the very first or last data cell the clamp in MoveFocus keeps the focus where it is.
      return MoveFocus(0, shift ? -1 : 1, false);
    }
    case VK_RETURN:
    case kKeyF2:
      if (IsValid(m_idCurrentCell)) OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col);
      return;
    case VK_DELETE: ClearSelectedCells(); return;
    default: return;
  }
}

void CGridCtrl::OnChar(UINT nChar, UINT, UINT) {
  // Enter, Tab and Ctrl combinations also arrive as characters after their key-down message.
  // Filtering them out keeps them from opening an editor with a control character as its text.
  if (nChar < 0x20 || nChar == 0x7F || IsDown(VK_CONTROL) || !IsValid(m_idCurrentCell)) return;
  OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, nChar);
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (m_hWnd) SetFocus();
  if (!IsValid(cell)) return;
  const bool extend = (nFlags & MK_SHIFT) != 0;
  // A second click on the only selected cell edits it.
  if (!extend && cell == m_idCurrentCell && GetSelectedCount() == 1 && IsCellEditable(cell.row, cell.col)) {
    OnEditCell(cell.row, cell.col);
    return;
  }
  ClickCell(cell.row, cell.col, extend ? TRUE : FALSE);
  // Drops the end left by a keyboard selection, so the next Shift+arrow starts from the focus cell
  // and not from an outdated corner.
  m_idSelectionEnd = CCellID();
}

// Unlike the single click, this does not ask for a lone selected cell, so it also edits a cell
// within a larger selection such as a whole row.
void CGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (IsValid(cell) && IsCellEditable(cell.row, cell.col)) OnEditCell(cell.row, cell.col);
}
