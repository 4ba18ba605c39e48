/*
 * Checks the grid as a data model, with no window and so no parent to answer notices. Tests build
 * a CGridCtrl on the stack, many of them through Fill, change it with its own calls and read back
 * text, state, selection or geometry. Drawing goes to a recording device context, whose operations
 * are then compared. Row 0 is the header after Fill, so data indexes start at 1.
 */
#include <gtest/gtest.h>

#include "platform/core/MemoryException.h"
#include "platform/core/StringArray.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/RecordingDC.h"
#include "suite/gridctrl/GridCellColorBtn.h"
#include "suite/gridctrl/GridCellCombo.h"
#include "suite/gridctrl/GridCtrl.h"

namespace {

// n data rows under one header row, c columns, row r column k holding "r.k".
void Fill(CGridCtrl& grid, int rows, int cols) {
  grid.SetColumnCount(cols);
  // One row more than asked, for the header: Fill(grid, 2, 2) gives rows 0 to 2.
  grid.SetRowCount(rows + 1);
  grid.SetFixedRowCount(1);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c < cols; ++c) grid.SetItemText(r, c, (std::to_string(r) + "." + std::to_string(c)).c_str());
  }
}

TEST(GridModel, StartsEmptyAndTakesItsCounts) {
  CGridCtrl grid;
  EXPECT_EQ(grid.GetRowCount(), 0);
  EXPECT_EQ(grid.GetColumnCount(), 0);
  // A cell outside the grid is a null pointer, so callers must check before using it.
  EXPECT_EQ(grid.GetCell(0, 0), nullptr);
  grid.SetColumnCount(4);
  grid.SetRowCount(3);
  grid.SetFixedRowCount(2);
  grid.SetFixedColumnCount(1);
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetColumnCount(), 4);
  // With two fixed rows and one fixed column, (1, 3) is fixed by its row and (2, 0) by its column;
  // (2, 1) is the first data cell.
  EXPECT_TRUE(grid.IsCellFixed(1, 3));
  EXPECT_TRUE(grid.IsCellFixed(2, 0));
  EXPECT_FALSE(grid.IsCellFixed(2, 1));
  // The cells existed before the fixed count was set, so setting it has to update their state
  // bits.
  EXPECT_NE(grid.GetItemState(0, 2) & GVIS_FIXEDROW, 0u);
  grid.SetRowCount(1);  // fewer rows than fixed ones
  // The fixed count shrinks along with the rows, so it never exceeds the row count here.
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_FALSE(grid.SetRowCount(-1));
}

TEST(GridModel, CellsWithoutOwnFormatOrColourFollowTheDefaultCell) {
  CGridCtrl grid;
  Fill(grid, 2, 2);
  // The default cell is changed after the cells exist and they still follow it, so the default is
  // looked up on reading and not copied at creation.
  grid.GetDefaultCell(FALSE, FALSE)->SetFormat(0x8826);
  grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(0x00E0FFFF);
  grid.SetItemFormat(0, 1, DT_WORDBREAK);
  grid.SetItemFormat(2, 1, 0x8825);
  EXPECT_EQ(grid.GetItemFormat(1, 0), 0x8826u);
  EXPECT_EQ(grid.GetItemFormat(2, 1), 0x8825u);
  EXPECT_EQ(grid.GetItemFormat(0, 1), static_cast<UINT>(DT_WORDBREAK));
  EXPECT_EQ(grid.GetItemBkColour(1, 1), 0x00E0FFFFu);
  EXPECT_NE(grid.GetItemBkColour(0, 1), 0x00E0FFFFu);  // header cells have their own default
  // From here the cell has a colour of its own, which wins over the default.
  grid.SetItemBkColour(1, 1, 0x123456);
  EXPECT_EQ(grid.GetItemBkColour(1, 1), 0x123456u);
}

TEST(GridModel, CellTypesSwapByRunTimeClassAndKeepTheCell) {
  CGridCtrl grid;
  Fill(grid, 2, 3);
  grid.SetItemState(1, 2, grid.GetItemState(1, 2) | GVIS_READONLY);
  grid.SetItemFormat(1, 2, 0x8826);
  // The swap has to carry over text, format and state bits; the checks below take them one by one.
  ASSERT_TRUE(grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellColorBtn)));
  EXPECT_EQ(grid.GetCell(1, 2)->GetRuntimeClass(), RUNTIME_CLASS(CGridCellColorBtn));
  EXPECT_EQ(grid.GetItemText(1, 2), "1.2");
  EXPECT_EQ(grid.GetItemFormat(1, 2), 0x8826u);
  EXPECT_NE(grid.GetItemState(1, 2) & GVIS_READONLY, 0u);
  ASSERT_TRUE(grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCell)));
  EXPECT_EQ(grid.GetCell(1, 2)->GetRuntimeClass(), RUNTIME_CLASS(CGridCell));
  // Refused because CObject is not a cell class. The next call is refused because row 9 does not
  // exist.
  EXPECT_FALSE(grid.SetCellType(1, 2, RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(grid.SetCellType(9, 2, RUNTIME_CLASS(CGridCell)));
}

TEST(GridModel, ComboCellsKeepTheirOptionIndex) {
  CGridCtrl grid;
  Fill(grid, 1, 2);
  ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo)));
  auto* combo = static_cast<CGridCellCombo*>(grid.GetCell(1, 1));
  CStringArray options;
  for (const char* s : {"油层", "水层", "气层"}) options.Add(s);
  combo->SetOptions(options);
  combo->SetStyle(CBS_DROPDOWNLIST);
  // The index is found from the cell's text. "1.1" is not among the options, so there is no
  // current one.
  EXPECT_EQ(combo->GetCurSel(), -1);
  EXPECT_TRUE(grid.EditCellText(1, 1, "气层"));
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_FALSE(grid.EditCellText(1, 1, "干层"));  // not an option of a drop-down list
  EXPECT_EQ(grid.GetItemText(1, 1), "气层");
  // Three options give indexes 0 to 2, so 3 is refused and the text stays.
  EXPECT_FALSE(combo->SetCurSel(3));
  EXPECT_TRUE(combo->SetCurSel(1));
  // Back to a text cell and again a combo: the text, and so the index, stays.
  grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCell));
  EXPECT_EQ(grid.GetItemText(1, 1), "水层");
  grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCombo));
  // The cell is fetched again and given its options anew; index 1 then follows from the text that
  // was kept.
  static_cast<CGridCellCombo*>(grid.GetCell(1, 1))->SetOptions(options);
  EXPECT_EQ(static_cast<CGridCellCombo*>(grid.GetCell(1, 1))->GetCurSel(), 1);
}

TEST(GridModel, ColourCellsReadTheirTextAsAColour) {
  CGridCtrl grid;
  Fill(grid, 1, 1);
  grid.SetCellType(1, 0, RUNTIME_CLASS(CGridCellColorBtn));
  auto* colour = static_cast<CGridCellColorBtn*>(grid.GetCell(1, 0));
  colour->SetColour(0x00FF00);
  EXPECT_EQ(colour->GetColour(), 0x00FF00u);
  // 0x00FF00 is 65280 in decimal. The leading blank is part of the stored text, so a comparison
  // without it would fail.
  EXPECT_EQ(grid.GetItemText(1, 0), " 65280");
  // Text that is not a number is refused, and the old colour stays.
  EXPECT_FALSE(grid.EditCellText(1, 0, "red"));
  EXPECT_TRUE(grid.EditCellText(1, 0, "255"));
  EXPECT_EQ(colour->GetColour(), 0x0000FFu);
}

TEST(GridModel, ReadOnlyAndFixedCellsAreNotEdited) {
  CGridCtrl grid;
  Fill(grid, 2, 2);
  grid.ClickCell(1, 1);
  // The cell has the focus now, so this writes the focus bit along with the read-only bit. Moving
  // the focus must later clear only its own bit.
  grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVIS_READONLY);
  EXPECT_FALSE(grid.EditCellText(1, 1, "x"));
  grid.ClickCell(2, 0);  // the focus moves on; the read-only bit stays
  EXPECT_EQ(grid.GetItemState(1, 1) & (GVIS_FOCUSED | GVIS_READONLY), GVIS_READONLY);
  EXPECT_FALSE(grid.EditCellText(0, 1, "x"));
  EXPECT_EQ(grid.GetItemText(1, 1), "1.1");
  EXPECT_TRUE(grid.EditCellText(2, 1, "x"));
  EXPECT_TRUE(grid.GetModified());
}

TEST(GridModel, RowsInsertBeforeAndAtTheEndAndDeleteFromTheBottomUp) {
  CGridCtrl grid;
  Fill(grid, 3, 2);
  grid.SetSelectedRange(2, 0, 2, 1);
  // InsertRow returns the index of the new row, or -1 when the position is out of range. Without a
  // position it appends.
  EXPECT_EQ(grid.InsertRow("new", 2), 2);
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetItemText(2, 0), "new");
  EXPECT_EQ(grid.GetItemText(3, 0), "2.0");
  EXPECT_TRUE(grid.IsCellSelected(3, 1));  // the selection moved with its row
  EXPECT_FALSE(grid.IsCellSelected(2, 1));
  EXPECT_EQ(grid.InsertRow("last"), 5);
  EXPECT_EQ(grid.GetItemText(5, 0), "last");
  EXPECT_EQ(grid.InsertRow("bad", 9), -1);
  // A row inserted among the fixed rows becomes fixed too, so their count goes from 1 to 2.
  EXPECT_EQ(grid.InsertRow("header", 0), 0);
  EXPECT_EQ(grid.GetFixedRowCount(), 2);

  // Select two rows and delete the selected ones from the bottom up.
  grid.SetSelectedRange(3, 0, 4, 1);
  // Taken once before the loop, because deleting rows changes the selection. Going from the
  // highest row down keeps the indexes of the rows still to be visited.
  const CCellRange range = grid.GetSelectedCellRange();
  for (int r = range.GetMaxRow(); r >= range.GetMinRow(); --r) {
    if (grid.IsCellSelected(r, 1)) {
      EXPECT_TRUE(grid.DeleteRow(r));
    }
  }
  // Four rows plus three inserted made seven; rows 4 and 3 were deleted. Valid rows are now 0 to
  // 4, so deleting row 5 fails below.
  EXPECT_EQ(grid.GetRowCount(), 5);  // "new" and "2.0" are gone
  EXPECT_EQ(grid.GetItemText(2, 0), "1.0");
  EXPECT_EQ(grid.GetItemText(3, 0), "3.0");
  EXPECT_EQ(grid.GetSelectedCount(), 0);
  EXPECT_FALSE(grid.DeleteRow(5));
}

TEST(GridModel, ATableTooLargeToHoldThrowsAndChangesNothing) {
  CGridCtrl grid;
  Fill(grid, 2, 8);
  // The failure must come before anything is changed, so the grid still has its three rows.
  EXPECT_THROW(grid.SetRowCount(1 << 30), CMemoryException);
  EXPECT_EQ(grid.GetRowCount(), 3);
  // Tried a second time to look at the exception itself, which EXPECT_THROW does not hand over.
  try {
    grid.SetRowCount(1 << 30);
  } catch (const CMemoryException& e) {
    EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
  }
}

TEST(GridModel, ListModeSelectsWholeRowsAndShiftExtends) {
  CGridCtrl grid;
  Fill(grid, 5, 3);
  grid.SetFixedColumnCount(1);
  grid.SetListMode(TRUE);
  grid.ClickCell(2, 2);
  // The click in column 2 selects the whole row, but only its data columns 1 and 2.
  EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 1, 2, 2));
  EXPECT_EQ(grid.GetSelectedCount(), 2);
  // The last argument extends the selection from the row clicked before, giving rows 2 to 4.
  grid.ClickCell(4, 1, TRUE);
  EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 1, 4, 2));
  EXPECT_TRUE(grid.IsCellSelected(3, 1));
  EXPECT_FALSE(grid.IsCellSelected(3, 0));  // the fixed column is not data
  grid.SetListMode(FALSE);
  grid.ClickCell(1, 2);
  EXPECT_EQ(grid.GetSelectedCount(), 1);
  grid.ClickCell(3, 0);  // the fixed column selects its row
  EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 1, 3, 2));
  grid.SetFixedColumnSelection(FALSE);
  grid.ClickCell(5, 0);
  // With selection by the fixed column turned off, the click on row 5 leaves row 3 selected.
  EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 1, 3, 2));
}

TEST(GridModel, GeometryFindsCellsAndFitsColumnsToTheirText) {
  CGridCtrl grid;
  Fill(grid, 30, 2);
  grid.SetItemText(5, 1, "a rather long cell text");
  grid.AutoSizeColumns(0);
  EXPECT_GT(grid.GetColumnWidth(1), grid.GetColumnWidth(0));
  EXPECT_EQ(grid.GetFixedRowHeight(), grid.GetRowHeight(0));
  // Two units below the header, so the point falls in the first visible data row whichever row
  // that is.
  const int y = grid.GetFixedRowHeight() + 2;
  EXPECT_EQ(grid.GetCellFromPt(CPoint(2, y)), CCellID(1, 0));
  EXPECT_EQ(grid.GetCellFromPt(CPoint(2, 2)), CCellID(0, 0));
  EXPECT_FALSE(grid.GetCellFromPt(CPoint(100000, 2)).IsValid());
  grid.ScrollToRow(10);
  // The same point now hits row 10: the data has scrolled while the header stays in place.
  EXPECT_EQ(grid.GetCellFromPt(CPoint(2, y)), CCellID(10, 0));
  EXPECT_EQ(grid.GetTopleftNonFixedCell().row, 10);
}

}  // namespace

namespace {

TEST(GridModel, PastedFieldsLoseTheirBlanksWhenAsked) {
  CGridCtrl grid;
  Fill(grid, 2, 2);
  // The return value tells whether a cell changed, which is why pasting the same fields again at
  // the end gives FALSE.
  EXPECT_TRUE(grid.PasteTextToGrid(CCellID(1, 0), " a \t b\n"));
  EXPECT_EQ(grid.GetItemText(1, 0), " a ");
  grid.m_bTrimPastedText = TRUE;
  EXPECT_TRUE(grid.PasteTextToGrid(CCellID(1, 0), " c \t d\n"));
  EXPECT_EQ(grid.GetItemText(1, 0), "c");
  EXPECT_EQ(grid.GetItemText(1, 1), "d");
  EXPECT_FALSE(grid.PasteTextToGrid(CCellID(1, 0), "c\td"));  // nothing changes
}

TEST(GridModel, DrawsEachCellInItsColoursWithItsFormat) {
  CGridCtrl grid;
  Fill(grid, 2, 2);
  grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(0x00E0FFFF);
  grid.SetItemFormat(1, 1, 0x8826);
  grid.SetSelectedRange(2, 0, 2, 0);
  CRecordingDC dc;
  grid.OnDraw(&dc);
  std::vector<std::pair<std::string, COLORREF>> texts;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::TextOut)) texts.emplace_back(op->text, op->state.textColor);
  // Header and two data rows by two columns make six texts, drawn row by row. Index 3 is therefore
  // cell (1, 1) and index 4 is cell (2, 0); the fills below have the same order.
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[3].first, "1.1");
  EXPECT_EQ(texts[4], (std::pair<std::string, COLORREF>("2.0", 0xFFFFFF)));  // selected: highlight text
  std::vector<COLORREF> backs;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::FillRect)) backs.push_back(op->brush->color);
  ASSERT_EQ(backs.size(), 6u);
  EXPECT_EQ(backs[3], 0x00E0FFFFu);
  EXPECT_NE(backs[0], 0x00E0FFFFu);  // the header row
  EXPECT_NE(backs[4], 0x00E0FFFFu);  // the selected cell
  // Right-aligned: the text of (1, 1) ends near its cell's right edge.
  CRect cell;
  grid.GetCellRect(1, 1, &cell);
  const RecordedOp* op = dc.OpsOfKind(DrawKind::TextOut)[3];
  EXPECT_GT(op->point.x, cell.left + cell.Width() / 2);
  // Objects selected into the device context during drawing must be selected out again.
  EXPECT_TRUE(dc.SelectionRestored());
}

}  // namespace
