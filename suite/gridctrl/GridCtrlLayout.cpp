/*
 * Works out the grid's geometry: row heights, column widths, the cell under a point and the rows
 * in view. Fixed rows and columns are laid out first, then the scrolled part from m_nTopRow and
 * m_nLeftCol on; what lies between takes no room. GetCellRect and GetCellFromPt both sum sizes by
 * that rule, so a change to one needs the same change in the other. ScrollToRow clamps the new
 * row, then tells the owner which cells are in view before it repaints.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/gdi/TextMetricsModel.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {

constexpr int kCellMargin = 6;

LOGFONT GridFont(const CGridCtrl&) { return DefaultGuiFont(); }

}  // namespace

int CGridCtrl::GetRowHeight(int nRow) const {
  return nRow >= 0 && nRow < GetRowCount() ? m_rowHeights[static_cast<size_t>(nRow)] : -1;
}

// Zero is accepted and hides the row: it takes up no room and GetCellFromPt cannot hit it. The
// grid is not repainted here.
BOOL CGridCtrl::SetRowHeight(int nRow, int height) {
  if (nRow < 0 || nRow >= GetRowCount() || height < 0) return FALSE;
  m_rowHeights[static_cast<size_t>(nRow)] = height;
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const {
  return nCol >= 0 && nCol < m_nCols ? m_colWidths[static_cast<size_t>(nCol)] : -1;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width) {
  if (nCol < 0 || nCol >= m_nCols || width < 0) return FALSE;
  m_colWidths[static_cast<size_t>(nCol)] = width;
  return TRUE;
}

int CGridCtrl::GetFixedRowHeight() const {
  int h = 0;
  // The fixed count must not exceed the rows there are, since GetRowHeight gives -1 for a missing
  // row and would shrink the sum.
  for (int r = 0; r < m_nFixedRows; ++r) h += GetRowHeight(r);
  return h;
}

int CGridCtrl::GetFixedColumnWidth() const {
  int w = 0;
  for (int c = 0; c < m_nFixedCols; ++c) w += GetColumnWidth(c);
  return w;
}

BOOL CGridCtrl::AutoSizeColumn(int nCol, UINT nAutoSizeStyle) {
  if (nCol < 0 || nCol >= m_nCols) return FALSE;
  const LOGFONT font = GridFont(*this);
  const bool header = nAutoSizeStyle != GVS_DATA;
  const bool data = nAutoSizeStyle != GVS_HEADER;
  int width = 0;
  for (int r = 0; r < GetRowCount(); ++r) {
    if (r < m_nFixedRows ? !header : !data) continue;
    // A multi-line text needs only its longest line.
    const std::string text = GetItemText(r, nCol).str();
    size_t start = 0;
    // With "ab\ncde" the passes measure "ab" and "cde"; start then becomes 7, past the size of 6,
    // and the loop ends.
    while (start <= text.size()) {
      const size_t end = std::min(text.find('\n', start), text.size());
      width = std::max<int>(width, TextMetricsModel::Extent(font, std::string_view(text).substr(start, end - start)).cx);
      start = end + 1;
    }
  }
  // With no row measured the width is the two margins alone, 12.
  m_colWidths[static_cast<size_t>(nCol)] = width + 2 * kCellMargin;
  return TRUE;
}

void CGridCtrl::AutoSizeColumns(UINT nAutoSizeStyle) {
  for (int c = 0; c < m_nCols; ++c) AutoSizeColumn(c, nAutoSizeStyle);
}

BOOL CGridCtrl::GetCellRect(int nRow, int nCol, CRect* rect) const {
  if (!rect || !IsValid(nRow, nCol)) return FALSE;
  if (nRow >= m_nFixedRows && nRow < m_nTopRow) return FALSE;  // scrolled away
  if (nCol >= m_nFixedCols && nCol < m_nLeftCol) return FALSE;
  int top = 0;
  // With one fixed row, m_nTopRow 5 and all rows 20 high, row 6 adds rows 0 and 5 and starts at
  // 40.
  for (int r = 0; r < nRow; ++r) {
    if (r < m_nFixedRows || r >= m_nTopRow) top += GetRowHeight(r);
  }
  int left = 0;
  for (int c = 0; c < nCol; ++c) {
    if (c < m_nFixedCols || c >= m_nLeftCol) left += GetColumnWidth(c);
  }
  *rect = CRect(left, top, left + GetColumnWidth(nCol), top + GetRowHeight(nRow));
  return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const {
  if (point.x < 0 || point.y < 0) return CCellID();
  int row = -1;
  for (int r = 0, y = 0; r < GetRowCount(); ++r) {
    if (r >= m_nFixedRows && r < m_nTopRow) continue;
    y += GetRowHeight(r);
    if (point.y < y) {
      row = r;
      break;
    }
  }
  int col = -1;
  for (int c = 0, x = 0; c < m_nCols; ++c) {
    if (c >= m_nFixedCols && c < m_nLeftCol) continue;
    x += GetColumnWidth(c);
    if (point.x < x) {
      col = c;
      break;
    }
  }
  return row >= 0 && col >= 0 ? CCellID(row, col) : CCellID();
}

int CGridCtrl::RowsThatFit() const {
  CRect client;
  GetClientRect(&client);
  int room = client.Height() - GetFixedRowHeight();
  int n = 0;
  // A last row that only partly fits counts too: with 80 pixels of room and rows of 30 the result
  // is 3.
  for (int r = m_nTopRow; r < GetRowCount() && room > 0; ++r) {
    room -= GetRowHeight(r);
    ++n;
  }
  return std::max(n, 1);
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange() const {
  if (GetRowCount() <= m_nFixedRows || m_nCols <= m_nFixedCols) return CCellRange();
  const int lastRow = std::min(GetRowCount() - 1, m_nTopRow + RowsThatFit() - 1);
  return CCellRange(m_nTopRow, m_nLeftCol, lastRow, m_nCols - 1);
}

void CGridCtrl::ClampScroll() {
  // std::clamp needs its low bound not above its high one, so a grid of fixed rows only gets
  // m_nFixedRows for both.
  const int lastRow = std::max(GetRowCount() - 1, m_nFixedRows);
  m_nTopRow = std::clamp(m_nTopRow, m_nFixedRows, lastRow);
  const int lastCol = std::max(m_nCols - 1, m_nFixedCols);
  m_nLeftCol = std::clamp(m_nLeftCol, m_nFixedCols, lastCol);
}

void CGridCtrl::ScrollToRow(int nRow) {
  const int before = m_nTopRow;
  m_nTopRow = nRow;
  ClampScroll();
  if (m_nTopRow == before) return;
  const CCellRange visible = GetVisibleNonFixedCellRange();
  GV_CACHEHINT hint;
  hint.hdr.hwndFrom = m_hWnd;
  hint.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  hint.hdr.code = GVN_ODCACHEHINT;
  hint.minRow = visible.GetMinRow();
  hint.minCol = visible.GetMinCol();
  hint.maxRow = visible.GetMaxRow();
  hint.maxCol = visible.GetMaxCol();
  if (CWnd* owner = GetOwner(); owner && owner->GetSafeHwnd()) {
    // Sent before Refresh, so the owner can have the new rows ready when they are painted.
    owner->SendMessage(WM_NOTIFY, hint.hdr.idFrom, reinterpret_cast<LPARAM>(&hint));
  }
  Refresh();
}

void CGridCtrl::EnsureVisible(int nRow, int nCol) {
  if (!IsValid(nRow, nCol)) return;
  if (nRow >= m_nFixedRows) {
    if (nRow < m_nTopRow) {
      ScrollToRow(nRow);
    } else if (nRow >= m_nTopRow + RowsThatFit()) {
      // Bring it to the bottom of the view.
      int first = nRow;
      CRect client;
      GetClientRect(&client);
      // Rows above are added while they fit whole. With 80 pixels below the headers and rows of
      // 30, row 10 leaves 50, row 9 leaves 20 and row 8 no longer fits, so the view starts at 9.
      int room = client.Height() - GetFixedRowHeight() - GetRowHeight(nRow);
      while (first - 1 >= m_nFixedRows && room - GetRowHeight(first - 1) >= 0) room -= GetRowHeight(--first);
      ScrollToRow(first);
    }
  }
  if (nCol >= m_nFixedCols && nCol < m_nLeftCol) m_nLeftCol = nCol;
}
