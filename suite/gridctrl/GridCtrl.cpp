/*
 * Holds a table of cell objects with its row heights, column widths, counts of fixed rows and
 * columns, and current cell. Methods that add or remove rows or columns first refuse bad
 * arguments, then end editing, change the cells and sizes together, and finally adjust the fixed
 * counts and the current cell. Between calls every row holds m_nCols cells, on which the index
 * test in IsValid rests. The item methods go through GetCell, so outside the grid they answer
 * FALSE, zero or an empty text. A format or colour not set on a cell comes from one of four
 * default cells.
 */
#include "suite/gridctrl/GridCtrl.h"

#include <new>

#include "platform/core/MemoryException.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/ui/ControlFactory.h"
#include "suite/gridctrl/GridInPlaceEdit.h"

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace {

// Far above any table a well holds; a damaged record count stops here
// instead of exhausting memory.
constexpr long long kMaxCells = 1LL << 24;
constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultColumnWidth = 64;
// DT_NOPREFIX makes an & in a cell's text appear as it is instead of underlining the next letter.
constexpr UINT kDataFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kFixedFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// The constructor of the static object below registers the class during static initialisation, so
// the control can be created by its class name.
struct RegisterGridClass {
  RegisterGridClass() {
    AfxRegisterControlClass(GRIDCTRL_CLASSNAME, [] { return static_cast<CWnd*>(new CGridCtrl); });
  }
} registerGridClass;

}  // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols) : m_pRtcDefault(RUNTIME_CLASS(CGridCell)) {
  for (int i = 0; i < 4; ++i) {
    m_defaultCells[i] = std::make_unique<CGridCell>();
    m_defaultCells[i]->SetFormat(i == 0 ? kDataFormat : kFixedFormat);
    m_defaultCells[i]->SetBackClr(i == 0 ? 0xFFFFFF : 0xC0C0C0);
    m_defaultCells[i]->SetTextClr(0);
  }
  // Columns come first, so that SetRowCount builds each row at full width. The fixed counts come
  // last, because a count beyond the grid's size makes the grid grow.
  SetColumnCount(nCols);
  SetRowCount(nRows);
  SetFixedRowCount(nFixedRows);
  SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl() {
  // The editors go before the grid's window, whose children they are.
  m_pRetiredEdit.reset();
  m_pInPlaceEdit.reset();
}

// A grid of 4096 by 4096 is exactly at the limit; one more row throws. The separate tests catch a
// huge count beside a zero one, where the product is 0.
void CGridCtrl::CheckCellCount(long long rows, long long cols) const {
  if (rows * cols > kMaxCells || rows > kMaxCells || cols > kMaxCells) AfxThrowMemoryException();
}

std::unique_ptr<CGridCellBase> CGridCtrl::NewCell(int, int) const {
  CObject* made = m_pRtcDefault ? m_pRtcDefault->CreateObject() : nullptr;
  // The object is owned by the result only if it really is a cell; anything else is deleted and a
  // plain text cell takes its place, so the result is never null.
  if (auto* cell = dynamic_cast<CGridCellBase*>(made)) return std::unique_ptr<CGridCellBase>(cell);
  delete made;
  return std::make_unique<CGridCell>();
}

BOOL CGridCtrl::SetRowCount(int nRows) {
  if (nRows < 0) return FALSE;
  CheckCellCount(nRows, m_nCols);
  // Editing ends before cells are removed or shifted, so that no editor stays open on a cell that
  // is gone; the other methods that change the shape do the same.
  CancelEditing();
  try {
    const int old = GetRowCount();
    if (nRows < old) {
      m_rows.resize(static_cast<size_t>(nRows));
    } else {
      m_rows.reserve(static_cast<size_t>(nRows));
      for (int r = old; r < nRows; ++r) {
        Row row;
        row.reserve(static_cast<size_t>(m_nCols));
        for (int c = 0; c < m_nCols; ++c) row.push_back(NewCell(r, c));
        m_rows.push_back(std::move(row));
      }
    }
    // Rows that stay keep their heights; only added ones get the default.
    m_rowHeights.resize(static_cast<size_t>(nRows), kDefaultRowHeight);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // Shrinking to 1 row with 2 fixed rows leaves 1 fixed row. A current cell in a removed row is
  // dropped, not moved.
  if (m_nFixedRows > nRows) m_nFixedRows = nRows;
  if (m_idCurrentCell.row >= nRows) m_idCurrentCell = CCellID();
  ClampScroll();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols) {
  if (nCols < 0) return FALSE;
  CheckCellCount(GetRowCount(), nCols);
  CancelEditing();
  try {
    for (size_t r = 0; r < m_rows.size(); ++r) {
      Row& row = m_rows[r];
      if (nCols < static_cast<int>(row.size())) {
        row.resize(static_cast<size_t>(nCols));
      } else {
        for (int c = static_cast<int>(row.size()); c < nCols; ++c) row.push_back(NewCell(static_cast<int>(r), c));
      }
    }
    m_colWidths.resize(static_cast<size_t>(nCols), kDefaultColumnWidth);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // The count changes only after the rows have their new width, since IsValid trusts it when cells
  // are looked up.
  m_nCols = nCols;
  if (m_nFixedCols > nCols) m_nFixedCols = nCols;
  if (m_idCurrentCell.col >= nCols) m_idCurrentCell = CCellID();
  ClampScroll();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows) {
  if (nFixedRows < 0) return FALSE;
  // Asking for more fixed rows than exist adds the missing rows; a smaller count only turns fixed
  // rows into data rows and removes none.
  if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
  m_nFixedRows = nFixedRows;
  ClampScroll();
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols) {
  if (nFixedCols < 0) return FALSE;
  if (nFixedCols > m_nCols) SetColumnCount(nFixedCols);
  m_nFixedCols = nFixedCols;
  ClampScroll();
  return TRUE;
}

// Inserts before nRow, or at the end for -1, and returns the new row's index or -1 on refusal. At
// least one column is needed, because the heading goes into the row's first cell.
int CGridCtrl::InsertRow(const char* strHeading, int nRow) {
  if (m_nCols < 1 || nRow < -1 || nRow >= GetRowCount()) return -1;
  CheckCellCount(GetRowCount() + 1LL, m_nCols);
  CancelEditing();
  const int at = nRow < 0 ? GetRowCount() : nRow;
  Row row;
  for (int c = 0; c < m_nCols; ++c) row.push_back(NewCell(at, c));
  row[0]->SetText(strHeading);
  m_rows.insert(m_rows.begin() + at, std::move(row));
  m_rowHeights.insert(m_rowHeights.begin() + at, kDefaultRowHeight);
  // Inserting inside the fixed rows adds a fixed row. With 2 fixed rows, index 1 makes them 3,
  // while index 2 puts in a data row.
  if (at < m_nFixedRows) ++m_nFixedRows;
  // The current cell moves along with its contents: row 5 becomes 6 after an insertion at 3.
  if (m_idCurrentCell.IsValid() && m_idCurrentCell.row >= at) ++m_idCurrentCell.row;
  return at;
}

BOOL CGridCtrl::DeleteRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  CancelEditing();
  m_rows.erase(m_rows.begin() + nRow);
  m_rowHeights.erase(m_rowHeights.begin() + nRow);
  if (nRow < m_nFixedRows) --m_nFixedRows;
  // Deleting the current row leaves no current cell; a current cell further down moves up with its
  // row.
  if (m_idCurrentCell.row == nRow) {
    m_idCurrentCell = CCellID();
  } else if (m_idCurrentCell.row > nRow) {
    --m_idCurrentCell.row;
  }
  ClampScroll();
  return TRUE;
}

int CGridCtrl::InsertColumn(const char* strHeading, UINT nFormat, int nColumn) {
  if (nColumn < -1 || nColumn >= m_nCols) return -1;
  CheckCellCount(GetRowCount(), m_nCols + 1LL);
  CancelEditing();
  const int at = nColumn < 0 ? m_nCols : nColumn;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    // Every row gets its cell before m_nCols is raised, which keeps all rows equally wide.
    m_rows[r].insert(m_rows[r].begin() + at, NewCell(static_cast<int>(r), at));
  }
  m_colWidths.insert(m_colWidths.begin() + at, kDefaultColumnWidth);
  ++m_nCols;
  if (at < m_nFixedCols) ++m_nFixedCols;
  // Heading and format go to row 0, whether or not it is fixed; a grid without rows has no place
  // for them.
  if (!m_rows.empty()) {
    m_rows[0][static_cast<size_t>(at)]->SetText(strHeading);
    m_rows[0][static_cast<size_t>(at)]->SetFormat(nFormat);
  }
  if (m_idCurrentCell.IsValid() && m_idCurrentCell.col >= at) ++m_idCurrentCell.col;
  return at;
}

BOOL CGridCtrl::DeleteColumn(int nColumn) {
  if (nColumn < 0 || nColumn >= m_nCols) return FALSE;
  CancelEditing();
  for (Row& row : m_rows) row.erase(row.begin() + nColumn);
  m_colWidths.erase(m_colWidths.begin() + nColumn);
  --m_nCols;
  if (nColumn < m_nFixedCols) --m_nFixedCols;
  // Once dropped, the current column is -1 and cannot pass the next test, so it is not shifted as
  // well.
  if (m_idCurrentCell.col == nColumn) m_idCurrentCell = CCellID();
  if (m_idCurrentCell.col > nColumn) --m_idCurrentCell.col;
  ClampScroll();
  return TRUE;
}

// Fixed rows are always the topmost ones, so cutting the grid to their number removes just the
// others.
BOOL CGridCtrl::DeleteNonFixedRows() { return SetRowCount(m_nFixedRows); }

BOOL CGridCtrl::DeleteAllItems() {
  CancelEditing();
  m_rows.clear();
  m_rowHeights.clear();
  m_colWidths.clear();
  // The fixed counts go to zero too, so a grid filled again has to set them anew.
  m_nCols = m_nFixedRows = m_nFixedCols = 0;
  m_idCurrentCell = CCellID();
  m_nTopRow = m_nLeftCol = 0;
  return TRUE;
}

BOOL CGridCtrl::IsValid(int nRow, int nCol) const {
  return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < m_nCols;
}

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const {
  return IsValid(nRow, nCol) ? m_rows[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)].get() : nullptr;
}

CGridCellBase* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const {
  // A fixed row counts 1 and a fixed column 2: index 0 is for data cells, 3 for the corner where
  // both meet. The constructor gives 1 to 3 the same heading look.
  return m_defaultCells[(bFixedRow ? 1 : 0) + (bFixedCol ? 2 : 0)].get();
}

const CGridCellBase& CGridCtrl::DefaultFor(int nRow, int nCol) const {
  return *GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols);
}

// Replaces the cell object, so pointers from an earlier GetCell for this place become invalid. On
// failure the old cell stays.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, const CRuntimeClass* pRuntimeClass) {
  if (!IsValid(nRow, nCol) || !pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) {
    return FALSE;
  }
  CObject* made = pRuntimeClass->CreateObject();
  auto* cell = dynamic_cast<CGridCellBase*>(made);
  if (!cell) {
    delete made;
    return FALSE;
  }
  std::unique_ptr<CGridCellBase>& slot = m_rows[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)];
  // This must precede the reset, which destroys the old cell. Only the common attributes are
  // carried over; the options of a combo cell, for example, are not.
  cell->CopyAttributesFrom(*slot);
  slot.reset(cell);
  return TRUE;
}

// Affects cells created from now on; existing cells keep their type. Classes that cannot create
// objects are refused here, before NewCell would need them.
BOOL CGridCtrl::SetDefaultCellType(const CRuntimeClass* pRuntimeClass) {
  if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)) ||
      !pRuntimeClass->m_pfnCreateObject) {
    return FALSE;
  }
  m_pRtcDefault = pRuntimeClass;
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, const char* text) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // AcceptsText is not asked here; the text is set as given.
  cell->SetText(text);
  return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetText() : CString();
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetFormat(nFormat);
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return 0;
  // The default is looked up at each call, so a cell without its own format changes look when its
  // row or column becomes fixed.
  return cell->HasFormat() ? cell->GetFormat() : DefaultFor(nRow, nCol).GetFormat();
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // The fixed bits follow the cell's place and the focus is the grid's, not
  // what a caller passes back from GetItemState.
  cell->SetState(state & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL | GVIS_FOCUSED));
  return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return 0;
  // The stored bits are completed from the cell's place: a corner cell reports the fixed row and
  // fixed column bits together, and only the current cell reports the focus.
  UINT state = cell->GetState();
  if (nRow < m_nFixedRows) state |= GVIS_FIXED | GVIS_FIXEDROW;
  if (nCol < m_nFixedCols) state |= GVIS_FIXED | GVIS_FIXEDCOL;
  if (CCellID(nRow, nCol) == m_idCurrentCell) state |= GVIS_FOCUSED;
  return state;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF color) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetBackClr(color);
  return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return 0;
  return cell->HasBackClr() ? cell->GetBackClr() : DefaultFor(nRow, nCol).GetBackClr();
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF color) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetTextClr(color);
  return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return 0;
  return cell->HasTextClr() ? cell->GetTextClr() : DefaultFor(nRow, nCol).GetTextClr();
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM data) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetData(data);
  return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  // Zero means either no such cell or a cell whose value is zero.
  return cell ? cell->GetData() : 0;
}

// Checks no bounds, and a negative index counts as fixed; callers that need a real cell test
// IsValid as well.
BOOL CGridCtrl::IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }

// The grid's switch, the cell's place and its own read-only bit must all allow editing.
BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const {
  return m_bEditable && IsValid(nRow, nCol) && !IsCellFixed(nRow, nCol) &&
         (GetItemState(nRow, nCol) & GVIS_READONLY) == 0;
}

void CGridCtrl::SetListMode(BOOL bEnableListMode) {
  m_bListMode = bEnableListMode;
  if (bEnableListMode) {
    // Whole rows: a selection widens to the rows it touches.
    const CCellRange range = GetSelectedCellRange();
    // With 1 fixed column and 6 columns in all, a selection of rows 2 to 4 in column 3 becomes
    // rows 2 to 4, columns 1 to 5.
    if (range.IsValid()) SelectOnly(CCellRange(range.GetMinRow(), m_nFixedCols, range.GetMaxRow(), m_nCols - 1));
  }
}

// Switching selection off also clears the present one; switching it on again does not bring it
// back.
void CGridCtrl::EnableSelection(BOOL bEnable) {
  m_bEnableSelection = bEnable;
  if (!bEnable) ResetSelectedRange();
}
