/*
 * Carries out edits and the clipboard commands. An edit is a pair of steps: the beginning asks the
 * parent and remembers the old text, the end stores the new text, tells the parent and puts the
 * old text back on refusal. Cut and paste send each changed cell through the same pair, so the
 * parent sees them as typed edits. The cell being edited and its old text are shared state, valid
 * only between the two steps.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "suite/gridctrl/GridCtrl.h"

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopyOrCut)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCopyOrCut)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
  ON_WM_PAINT()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

// Gives one part more than there are separators, so empty text yields one empty part and "a"
// followed by a separator yields "a" and "".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// Lines of a pasted block: CR LF or LF, without the empty line after a final break.
std::vector<std::string> PastedLines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  // A single empty line is kept, so pasting empty text still empties the target cell.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, UINT code) const {
  CWnd* owner = GetOwner();
  // With no owner window the answer is 0, which counts as consent at the beginning of an edit and
  // as acceptance at its end.
  if (!owner || !owner->GetSafeHwnd()) return 0;
  NM_GRIDVIEW notice;
  notice.hdr.hwndFrom = m_hWnd;
  notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notice.hdr.code = code;
  notice.iRow = nRow;
  notice.iColumn = nCol;
  // The notice lives on this stack frame, so the parent may use the pointer only while handling
  // the message.
  return owner->SendMessage(WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

BOOL CGridCtrl::EditCell(int nRow, int nCol) {
  if (!IsCellEditable(nRow, nCol)) return FALSE;
  // Only one edit runs at a time. An earlier one is cancelled, with its end notice, before the
  // parent is asked about this one.
  CancelEditing();
  EnsureVisible(nRow, nCol);
  // Any nonzero answer is a veto. No edit is recorded then, so no end notice follows.
  if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) != 0) return FALSE;
  // The parent may have swapped the cell's class while it was asked.
  m_idEditing = CCellID(nRow, nCol);
  m_strEditingBefore = GetItemText(nRow, nCol);
  m_idCurrentCell = m_idEditing;
  return TRUE;
}

BOOL CGridCtrl::EndEditing(const char* text) {
  if (!IsEditing()) return FALSE;
  CloseInPlaceEdit();
  const CCellID cell = m_idEditing;
  // Cleared before the parent is told, so a handler that calls back into the grid finds no edit in
  // progress and cannot end this one twice.
  m_idEditing = CCellID();
  CGridCellBase* target = GetCell(cell.row, cell.col);
  const bool accepted = target && target->AcceptsText(text ? text : "");
  // Stored before the notice, so the parent can read the new text from the grid while deciding.
  if (accepted) target->SetText(text);
  // The parent hears of the end of every edit that began, so that what it
  // changed at the beginning (a cell's class) is put back.
  const LRESULT answer = SendMessageToParent(cell.row, cell.col, GVN_ENDLABELEDIT);
  // Looked up again because the parent may have replaced the cell object during the notice, which
  // would leave the earlier pointer dangling.
  target = GetCell(cell.row, cell.col);
  if (!accepted || answer < 0) {
    if (target) target->SetText(m_strEditingBefore);
    Refresh();
    return FALSE;
  }
  // Ending an edit with the text it began with succeeds but marks nothing as modified.
  if (target && target->GetText() != m_strEditingBefore) {
    target->SetState(target->GetState() | GVIS_MODIFIED);
    m_bModified = TRUE;
  }
  Refresh();
  return TRUE;
}

// The parent's answer is ignored here. The old text goes back after the notice, into whichever
// cell object is in place by then.
void CGridCtrl::CancelEditing() {
  if (!IsEditing()) return;
  CloseInPlaceEdit();
  const CCellID cell = m_idEditing;
  m_idEditing = CCellID();
  SendMessageToParent(cell.row, cell.col, GVN_ENDLABELEDIT);
  if (CGridCellBase* target = GetCell(cell.row, cell.col)) target->SetText(m_strEditingBefore);
}

BOOL CGridCtrl::EditCellText(int nRow, int nCol, const char* text) {
  return EditCell(nRow, nCol) && EndEditing(text);
}

// Cells that cannot be edited or already hold the text are skipped without any notice. True means
// the new text was accepted.
bool CGridCtrl::ApplyEdit(int nRow, int nCol, const CString& text) {
  if (!IsCellEditable(nRow, nCol) || GetItemText(nRow, nCol) == text) return false;
  return EditCellText(nRow, nCol, text) == TRUE;
}

CString CGridCtrl::CopyTextFromGrid() const {
  const CCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return CString();
  std::string text;
  for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r) {
    if (r > range.GetMinRow()) text += "\r\n";
    for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) {
      if (c > range.GetMinCol()) text += '\t';
      // An unselected cell inside the bounding range leaves an empty field, so columns stay
      // aligned: "a", unselected, "c" gives "a", two tabs, "c".
      if (IsCellSelected(r, c)) text += GetItemText(r, c).str();
    }
  }
  return CString(text);
}

// The block is cut off at the grid's edges: three fields pasted at the second last column fill two
// cells and drop the third. Refused cells are passed over and the rest still go in. The result is
// TRUE if at least one cell took new text.
BOOL CGridCtrl::PasteTextToGrid(const CCellID& topLeft, const char* text) {
  if (!IsValid(topLeft) || !text || !m_bEditable) return FALSE;
  const std::vector<std::string> lines = PastedLines(text);
  bool changed = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = topLeft.row + static_cast<int>(i);
    if (row >= GetRowCount()) break;
    const std::vector<std::string> fields = Split(lines[i], '\t');
    for (size_t j = 0; j < fields.size(); ++j) {
      const int col = topLeft.col + static_cast<int>(j);
      if (col >= m_nCols) break;
      CString field(fields[j]);
      if (m_bTrimPastedText) field.Trim();
      changed |= ApplyEdit(row, col, field);
    }
  }
  Refresh();
  return changed ? TRUE : FALSE;
}

void CGridCtrl::OnEditCopy() {
  if (GetSelectedCount() > 0) AfxSetClipboardText(CopyTextFromGrid().str());
}

void CGridCtrl::OnEditCut() {
  if (GetSelectedCount() == 0) return;
  OnEditCopy();
  const CCellRange range = GetSelectedCellRange();
  for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r) {
    for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) {
      if (IsCellSelected(r, c)) ApplyEdit(r, c, CString());
    }
  }
  Refresh();
}

void CGridCtrl::OnEditPaste() {
  const auto text = AfxGetClipboardText();
  if (!text) return;
  // At the top-left of the selection, else at the focus cell.
  const CCellRange range = GetSelectedCellRange();
  CCellID at = range.IsValid() ? range.GetTopLeft() : m_idCurrentCell;
  if (!IsValid(at)) return;
  // A selection starting in the headings is pasted from the first data cell on: with one fixed
  // row, row 0 becomes row 1.
  at.row = std::max(at.row, m_nFixedRows);
  at.col = std::max(at.col, m_nFixedCols);
  PasteTextToGrid(at, text->c_str());
}

void CGridCtrl::OnUpdateEditCopyOrCut(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelectedCount() > 0); }

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bEditable && IsValid(m_idCurrentCell.IsValid() ? m_idCurrentCell : GetSelectedCellRange().GetTopLeft()) &&
                 AfxIsClipboardTextAvailable());
}
