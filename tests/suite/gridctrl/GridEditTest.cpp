/*
 * Runs edits, clipboard commands and list scrolling on a small grid whose parent window writes
 * down each notice it gets. The fixture builds parent and grid and fills the cells. A test then
 * sets the parent's answers, calls the grid, and compares the cell text with the recorded notices.
 * Answers must be set before the edit they are meant to steer, because the grid asks the parent
 * while the edit call is still running.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "suite/gridctrl/GridCellCombo.h"
#include "tests/suite/gridctrl/GridParent.h"

// Notices are routed by control ID, so the grid has to be created with IDC_TEST_GRID or nothing is
// recorded. The map is defined in this one source file, since GridParent.h is included by several
// and a second definition would clash at link time.
BEGIN_MESSAGE_MAP(CGridParent, CWnd)
  ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_TEST_GRID, OnBegin)
  ON_NOTIFY(GVN_ENDLABELEDIT, IDC_TEST_GRID, OnEnd)
  ON_NOTIFY(GVN_SELCHANGED, IDC_TEST_GRID, OnSelChanged)
  ON_NOTIFY(GVN_ODCACHEHINT, IDC_TEST_GRID, OnCacheHint)
END_MESSAGE_MAP()

namespace {

class GridEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(nullptr, "parent", 0, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(GRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent,
                            IDC_TEST_GRID));
    // Record reads cell text through this pointer; left null, every edit notice would carry an
    // empty text.
    parent.grid = &grid;
    grid.SetColumnCount(3);
    grid.SetRowCount(4);
    grid.SetFixedRowCount(1);
    for (int r = 0; r < 4; ++r) {
      // The text is the row digit followed by the column digit, so cell (2, 1) starts as "21".
      for (int c = 0; c < 3; ++c) grid.SetItemText(r, c, (std::to_string(r) + std::to_string(c)).c_str());
    }
  }
  void TearDown() override {
    // The grid is a child window of the parent, so it is destroyed first.
    grid.DestroyWindow();
    parent.DestroyWindow();
  }
  int Count(UINT code) const {
    int n = 0;
    for (const auto& notice : parent.notices) n += notice.code == code;
    return n;
  }
  CGridParent parent;
  CGridCtrl grid;
};

TEST_F(GridEdit, BeginAndEndNoticesCarryTheCellAndTheNewText) {
  EXPECT_TRUE(grid.EditCellText(2, 1, "abc"));
  // Exactly two: filling the cells with SetItemText in SetUp sent no edit notices.
  ASSERT_EQ(parent.notices.size(), 2u);
  EXPECT_EQ(parent.notices[0].code, GVN_BEGINLABELEDIT);
  EXPECT_EQ(parent.notices[0].row, 2);
  EXPECT_EQ(parent.notices[0].col, 1);
  EXPECT_EQ(parent.notices[1].code, GVN_ENDLABELEDIT);
  EXPECT_EQ(parent.notices[1].text, "abc");  // read from the cell when the notice comes
  EXPECT_EQ(grid.GetItemText(2, 1), "abc");
}

TEST_F(GridEdit, AParentCanVetoAnEditOrRefuseItsText) {
  // A nonzero answer to the begin notice stops the edit before any text is written, so no end
  // notice follows.
  parent.beginAnswer = 1;
  EXPECT_FALSE(grid.EditCellText(2, 1, "abc"));
  EXPECT_EQ(grid.GetItemText(2, 1), "21");
  EXPECT_EQ(Count(GVN_ENDLABELEDIT), 0);
  EXPECT_FALSE(grid.IsEditing());

  parent.beginAnswer = 0;
  // By the time of the end notice the new text is already in the cell, so a refusal has to put
  // "21" back and leave the modified flag clear.
  parent.endAnswer = -1;
  EXPECT_FALSE(grid.EditCellText(2, 1, "abc"));
  EXPECT_EQ(grid.GetItemText(2, 1), "21");
  EXPECT_FALSE(grid.GetModified());
}

TEST_F(GridEdit, ACellSwappedForTheEditGetsItsClassBackWithTheNewText) {
  // OnBegin swaps the cell to this class and OnEnd swaps it back. The cell is fetched again after
  // each step because its class has changed.
  parent.editClass = RUNTIME_CLASS(CGridCellCombo);
  ASSERT_TRUE(grid.EditCell(1, 2));
  EXPECT_EQ(grid.GetCell(1, 2)->GetRuntimeClass(), RUNTIME_CLASS(CGridCellCombo));
  EXPECT_TRUE(grid.EndEditing("picked"));
  EXPECT_EQ(grid.GetCell(1, 2)->GetRuntimeClass(), RUNTIME_CLASS(CGridCell));
  EXPECT_EQ(grid.GetItemText(1, 2), "picked");
  // A cancelled edit also ends with the notice, and the old text.
  ASSERT_TRUE(grid.EditCell(1, 2));
  grid.CancelEditing();
  EXPECT_EQ(grid.GetCell(1, 2)->GetRuntimeClass(), RUNTIME_CLASS(CGridCell));
  EXPECT_EQ(grid.GetItemText(1, 2), "picked");
}

TEST_F(GridEdit, PasteFillsATabSeparatedBlockAndAnnouncesEachChangedCell) {
  grid.SetItemState(2, 2, grid.GetItemState(2, 2) | GVIS_READONLY);
  grid.SetSelectedRange(1, 1, 1, 1);
  ASSERT_TRUE(AfxSetClipboardText("a\tb\tc\r\nd\te\tf\r\ng\th\r\ni\tj\r\n"));
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(1, 1), "a");
  EXPECT_EQ(grid.GetItemText(1, 2), "b");  // "c" falls off the right edge
  EXPECT_EQ(grid.GetItemText(2, 1), "d");
  EXPECT_EQ(grid.GetItemText(2, 2), "22");  // read-only: kept
  EXPECT_EQ(grid.GetItemText(3, 1), "g");
  EXPECT_EQ(grid.GetItemText(3, 2), "h");
  EXPECT_EQ(grid.GetRowCount(), 4);  // "i j" falls off the bottom
  // One notice for each of a, b, d, g and h. The read-only cell and the fields outside the grid
  // send none.
  EXPECT_EQ(Count(GVN_ENDLABELEDIT), 5);
  EXPECT_TRUE(grid.GetModified());
}

TEST_F(GridEdit, CopyAndCutGiveTheSelectionAsText) {
  grid.SetSelectedRange(1, 0, 2, 1);
  grid.OnEditCopy();
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "10\t11\r\n20\t21");
  // Cut still copies a read-only cell but does not clear it, so only three of the four selected
  // cells send a notice.
  grid.SetItemState(2, 0, grid.GetItemState(2, 0) | GVIS_READONLY);
  grid.OnEditCut();
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "10\t11\r\n20\t21");
  EXPECT_EQ(grid.GetItemText(1, 0), "");
  EXPECT_EQ(grid.GetItemText(1, 1), "");
  EXPECT_EQ(grid.GetItemText(2, 0), "20");
  EXPECT_EQ(Count(GVN_ENDLABELEDIT), 3);
  // Cut and paste back restore the block.
  grid.SetSelectedRange(1, 0, 1, 0);
  // A single selected cell is enough as the anchor: the block spreads right and down from (1, 0).
  grid.OnEditPaste();
  EXPECT_EQ(grid.GetItemText(1, 0), "10");
  EXPECT_EQ(grid.GetItemText(2, 1), "21");
}

TEST_F(GridEdit, TheEditCommandsAreTheGridsOwn) {
  grid.SetSelectedRange(3, 2, 3, 2);
  EXPECT_TRUE(AfxQueryCommandState(&grid, ID_EDIT_COPY).enabled);
  EXPECT_TRUE(AfxDispatchCommand(&grid, ID_EDIT_COPY));
  EXPECT_EQ(AfxGetClipboardText().value_or(""), "32");
  // Cut needs a selection, so its command is disabled without one.
  grid.ResetSelectedRange();
  EXPECT_FALSE(AfxQueryCommandState(&grid, ID_EDIT_CUT).enabled);
}

TEST_F(GridEdit, UserSelectionAndScrollingTellTheParent) {
  grid.SetListMode(TRUE);
  grid.ClickCell(2, 1);
  EXPECT_EQ(Count(GVN_SELCHANGED), 1);
  grid.SetRowCount(100);
  grid.EnsureVisible(80, 1);
  ASSERT_EQ(Count(GVN_ODCACHEHINT), 1);
  // OnCacheHint puts the first row of the range in row and the last in col. The reference is read
  // before the next grid call, since another notice could reallocate the vector.
  const auto& hint = parent.notices.back();
  EXPECT_LE(hint.row, 80);  // first visible row
  EXPECT_GE(hint.col, 80);  // last visible row
  grid.EnsureVisible(80, 1);  // already visible: no new hint
  EXPECT_EQ(Count(GVN_ODCACHEHINT), 1);
}

}  // namespace
