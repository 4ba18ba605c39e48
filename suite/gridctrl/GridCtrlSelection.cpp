/*
 * Keeps the selection as the GVIS_SELECTED bit in each cell's state, with no separate range, so
 * the selected range and count are found by scanning all cells. The setters and ClickCell work out
 * one rectangle and hand it to SelectOnly, which rewrites the bit across the grid. m_idCurrentCell
 * is the focus cell and also the anchor from which an extended click grows. Of these methods only
 * ClickCell sends the parent notifications.
 */
#include <algorithm>

#include "suite/gridctrl/GridCtrl.h"

void CGridCtrl::SelectOnly(const CCellRange& range) {
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < m_nCols; ++c) {
      CGridCellBase* cell = GetCell(r, c);
      const bool selected = range.IsValid() && range.InRange(r, c);
      cell->SetState(selected ? (cell->GetState() | GVIS_SELECTED) : (cell->GetState() & ~GVIS_SELECTED));
    }
  }
}

CCellRange CGridCtrl::GetSelectedCellRange() const {
  // Starts inside out, so the first selected cell sets all four sides. The result is a bounding
  // box: cells (1,1) and (3,2) give rows 1 to 3 and columns 1 to 2, unselected cells included.
  CCellRange bounds(GetRowCount(), m_nCols, -1, -1);
  bool any = false;
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < m_nCols; ++c) {
      if (!IsCellSelected(r, c)) continue;
      any = true;
      bounds.SetMinRow(std::min(bounds.GetMinRow(), r));
      bounds.SetMinCol(std::min(bounds.GetMinCol(), c));
      bounds.SetMaxRow(std::max(bounds.GetMaxRow(), r));
      bounds.SetMaxCol(std::max(bounds.GetMaxCol(), c));
    }
  }
  return any ? bounds : CCellRange();
}

int CGridCtrl::GetSelectedCount() const {
  int count = 0;
  for (int r = 0; r < GetRowCount(); ++r) {
    for (int c = 0; c < m_nCols; ++c) count += IsCellSelected(r, c) ? 1 : 0;
  }
  return count;
}

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell && (cell->GetState() & GVIS_SELECTED) != 0;
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                 BOOL bSelectCells) {
  if (!bSelectCells) return;
  const CCellRange wanted(nMinRow, nMinCol, nMaxRow, nMaxCol);
  // An invalid range clears the selection; a valid one is cut to the grid first.
  SelectOnly(wanted.IsValid() ? wanted.Intersect(CCellRange(0, 0, GetRowCount() - 1, m_nCols - 1)) : CCellRange());
  if (bForceRepaint) Refresh();
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL bForceRepaint, BOOL bSelectCells) {
  SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint,
                   bSelectCells);
}

void CGridCtrl::ResetSelectedRange() { SelectOnly(CCellRange()); }

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol) {
  const CCellID previous = m_idCurrentCell;
  m_idCurrentCell = IsValid(nRow, nCol) ? CCellID(nRow, nCol) : CCellID();
  return previous;
}

void CGridCtrl::ClickCell(int nRow, int nCol, BOOL bExtend) {
  if (!IsValid(nRow, nCol) || !m_bEnableSelection) return;
  CancelEditing();
  const int lastRow = GetRowCount() - 1;
  const int lastCol = m_nCols - 1;
  // An extended click leaves the focus cell where it is, so later ones grow from the same anchor:
  // from (2,1), a click on (5,3) outside list mode takes rows 2 to 5 and columns 1 to 3.
  const CCellID anchor = bExtend && m_idCurrentCell.IsValid() ? m_idCurrentCell : CCellID(nRow, nCol);
  const int fromRow = m_bSingleRowSelection ? nRow : std::min(anchor.row, nRow);
  const int toRow = m_bSingleRowSelection ? nRow : std::max(anchor.row, nRow);
  CCellRange range;
  const bool inFixedRow = nRow < m_nFixedRows;
  const bool inFixedCol = nCol < m_nFixedCols;
  if (inFixedRow && inFixedCol) {
    range = CCellRange(m_nFixedRows, m_nFixedCols, lastRow, lastCol);  // the corner: everything
  } else if (inFixedCol) {
    // Editing has been cancelled by now even though the selection stays.
    if (!m_bFixedColumnSelection) return;
    range = CCellRange(std::max(fromRow, m_nFixedRows), m_nFixedCols, toRow, lastCol);
  } else if (inFixedRow) {
    if (!m_bFixedRowSelection) return;
    range = CCellRange(m_nFixedRows, std::min(anchor.col, nCol), lastRow, std::max(anchor.col, nCol));
  } else if (m_bListMode) {
    range = CCellRange(fromRow, m_nFixedCols, toRow, lastCol);
  } else {
    range = CCellRange(std::min(anchor.row, nRow), std::min(anchor.col, nCol), std::max(anchor.row, nRow),
                       std::max(anchor.col, nCol));
  }
  SendMessageToParent(nRow, nCol, GVN_SELCHANGING);
  SelectOnly(range);
  // The focus moves off the headers: with one fixed row, a click on (0,3) focuses (1,3). If the
  // grid has no such cell, the next line clears the focus.
  if (!bExtend) m_idCurrentCell = CCellID(std::max(nRow, m_nFixedRows), std::max(nCol, m_nFixedCols));
  if (!IsValid(m_idCurrentCell)) m_idCurrentCell = CCellID();
  SendMessageToParent(nRow, nCol, GVN_SELCHANGED);
  Refresh();
}
