/*
 * Describes a block of cells by its lowest and highest row and column. Bounds are stored as given,
 * without sorting or checking, so a range may be invalid and IsValid is the test for that. Count
 * and Intersect build on this rule.
 */
#pragma once
#include <algorithm>

#include "suite/gridctrl/CellID.h"

// A rectangle of cells, both corners included; invalid while any bound is -1.
class CCellRange {
 public:
  CCellRange() = default;
  CCellRange(int minRow, int minCol, int maxRow, int maxCol) { Set(minRow, minCol, maxRow, maxCol); }

  // Called without arguments it makes the range invalid again.
  void Set(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1) {
    m_nMinRow = minRow;
    m_nMinCol = minCol;
    m_nMaxRow = maxRow;
    m_nMaxCol = maxCol;
  }
  bool IsValid() const {
    return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0 && m_nMinRow <= m_nMaxRow &&
           m_nMinCol <= m_nMaxCol;
  }
  bool InRange(int row, int col) const {
    return row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol;
  }
  bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
  // Both corners count: rows 2 to 4 and columns 1 to 3 make 9 cells.
  int Count() const { return IsValid() ? (m_nMaxRow - m_nMinRow + 1) * (m_nMaxCol - m_nMinCol + 1) : 0; }
  CCellID GetTopLeft() const { return CCellID(m_nMinRow, m_nMinCol); }
  // Ranges that do not meet give crossed bounds, which IsValid rejects: rows 0 to 2 with rows 4 to
  // 6 become 4 to 2. A default range also gives an invalid result, as its upper bounds of -1 win.
  CCellRange Intersect(const CCellRange& r) const {
    return CCellRange(std::max(m_nMinRow, r.m_nMinRow), std::max(m_nMinCol, r.m_nMinCol),
                      std::min(m_nMaxRow, r.m_nMaxRow), std::min(m_nMaxCol, r.m_nMaxCol));
  }
  int GetMinRow() const { return m_nMinRow; }
  int GetMinCol() const { return m_nMinCol; }
  int GetMaxRow() const { return m_nMaxRow; }
  int GetMaxCol() const { return m_nMaxCol; }
  void SetMinRow(int v) { m_nMinRow = v; }
  void SetMinCol(int v) { m_nMinCol = v; }
  void SetMaxRow(int v) { m_nMaxRow = v; }
  void SetMaxCol(int v) { m_nMaxCol = v; }
  // The spans do not check the range; a default one yields 1, so ask IsValid first.
  int GetRowSpan() const { return m_nMaxRow - m_nMinRow + 1; }
  int GetColSpan() const { return m_nMaxCol - m_nMinCol + 1; }
  bool operator==(const CCellRange&) const = default;

 private:
  int m_nMinRow = -1;
  int m_nMinCol = -1;
  int m_nMaxRow = -1;
  int m_nMaxCol = -1;
};
