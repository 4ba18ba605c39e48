// The grid page and the small-grid dialog through the scripted runner: the
// preview's hit items, the refusals of log values, what OK writes and what
// Cancel leaves.
#include <string>
#include <vector>

#include "tests/module/objects/track/TrackTestSupport.h"
#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/grid/GridPage.h"
#include "module/objects/grid/SmallGridDlg.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

constexpr int kGridPageIndex = 6;

class GridPageTest : public TrackTest {
 protected:
  // The runner is shared by all tests of the program, so scripts left in it would act on a dialog
  // opened by a later test.
  ~GridPageTest() override { AfxScriptedDialogRunner().Clear(); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : boxes.Shown()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(GridPageTest, APreviewClickSelectsTheItemOfTheLineUnderIt) {
  CTrackObj* track = NewTrack();
  CGridPage page(track->GetGridObj());
  // Step n is at y = 20 + 22.5 * n: step 10 at 245, step 5 at 132.5 and step 1 at 42.5. Five parts
  // of the 180 wide inside put the first vertical line at 10 + 36 = 46, and x = 100 falls between
  // the lines at 82 and 118.
  const CRect frame(0, 0, 200, 300);  // lines inside (10, 20, 190, 290), 12 steps of 22.5
  struct Case {
    CPoint point;
    int item;
  };
  const std::vector<Case> cases = {
      {CPoint(100, 245), 2},  // step 10: thick
      {CPoint(100, 131), 1},  // step 5: medium, within 2 pixels
      {CPoint(100, 42), 0},   // step 1: thin
      {CPoint(46, 60), 3},    // a minor vertical line
      {CPoint(100, 60), -1},  // between lines
      {CPoint(5, 5), -1},     // outside the frame
  };
  for (const Case& c : cases) EXPECT_EQ(page.ItemAt(c.point, frame), c.item) << c.point.x << "," << c.point.y;
  // Hidden lines cannot be hit: the point that gave the thick item a moment ago now finds none.
  page.m_bShowHoriLine = 0;
  EXPECT_EQ(page.ItemAt(CPoint(100, 245), frame), -1);
  // Ten parts are 18 wide, so the fifth line is at 10 + 90 = 100, exactly under a point that was
  // between lines before.
  page.m_nNumber[3] = 10;  // ten parts, major every 5: the middle line is major
  EXPECT_EQ(page.ItemAt(CPoint(100, 60), frame), 4);
}

TEST_F(GridPageTest, TheLogScaleRefusesValuesBelowTheSmallestAndEqualEdges) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  // A refused OK leaves the sheet open and the script simply goes on, which is why one script
  // presses OK three times. The first is stopped by the 0, the second by equal edges, and 1 to 45
  // passes.
  script.Page(kGridPageIndex)
      .Click(IDC_GRID_LOG)
      .Text(IDC_GRID_LEFT_VALUE, "0")
      .Ok()
      .Text(IDC_GRID_LEFT_VALUE, "10")
      .Text(IDC_GRID_RIGHT_VALUE, "10")
      .Ok()
      .Text(IDC_GRID_LEFT_VALUE, "1")
      .Text(IDC_GRID_RIGHT_VALUE, "45")
      .Ok();
  // Registered before Properties, which runs the dialog to its end before it returns. The script
  // belongs to the sheet's first page resource; Page then turns to the grid page.
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"leftvalue <= 0", "leftvalue = rightvalue"}));
  const CGridObj* grid = track->GetGridObj();
  EXPECT_EQ(grid->m_nScaleType, GRID_SCALE_LOG);
  EXPECT_DOUBLE_EQ(grid->m_RightValue, 45);
  // Rebuilt for 1 to 45: 2..9, 10 (major), 20, 30, 40, between the edges.
  EXPECT_EQ(grid->LinePositions().size(), 14u);
}

TEST_F(GridPageTest, TheLinearScalePassesTheSameValues) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  // The click switches the horizontal lines off, since they are shown by default. Its result in
  // the grid proves that OK went through with a left value the log scale refuses.
  script.Page(kGridPageIndex).Text(IDC_GRID_LEFT_VALUE, "0").Click(IDC_GRID_SHOW_HORI).Ok();
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(track->GetGridObj()->m_bShowHoriLine, 0);
}

// What the page's controls show at one moment of a script.
struct PageState {
  std::string number, width, left, right;
  bool numberEnabled = false, valuesEnabled = false;
  int numberLow = 0, numberHigh = 0, widthLow = 0, widthHigh = 0;
};

PageState StateOf(CWnd& page) {
  PageState s;
  CString text;
  // The lambda returns a string of its own, so the shared CString can be overwritten by the next
  // call.
  auto textOf = [&](UINT id) {
    page.GetDlgItem(static_cast<int>(id))->GetWindowText(text);
    return text.str();
  };
  s.number = textOf(IDC_GRID_NUMBER);
  s.width = textOf(IDC_GRID_WIDTH);
  s.left = textOf(IDC_GRID_LEFT_VALUE);
  s.right = textOf(IDC_GRID_RIGHT_VALUE);
  s.numberEnabled = page.GetDlgItem(static_cast<int>(IDC_GRID_NUMBER))->IsWindowEnabled();
  s.valuesEnabled = page.GetDlgItem(static_cast<int>(IDC_GRID_LEFT_VALUE))->IsWindowEnabled();
  // The limits of a number are held by the spin control beside its edit field, so they are read
  // from there.
  auto* number = dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(IDC_GRID_NUMBER_SPIN)));
  auto* width = dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(IDC_GRID_WIDTH_SPIN)));
  number->GetRange(s.numberLow, s.numberHigh);
  width->GetRange(s.widthLow, s.widthHigh);
  return s;
}

TEST_F(GridPageTest, ItemsShowTheirNumbersWithinTheirNeighboursAndTheScaleTypeChoosesTheControls) {
  CTrackObj* track = NewTrack();
  std::vector<PageState> seen;
  // Each call appends one state, so the index in seen follows the order of the Do steps below.
  auto look = [&](CWnd& page) { seen.push_back(StateOf(page)); };
  DialogScript script;
  script.Page(kGridPageIndex).Do(look);                          // 0: thin lines, linear scale
  script.Choose(IDC_GRID_ITEM, 1).Do(look);                       // 1: medium lines
  script.Choose(IDC_GRID_ITEM, 3).Do(look);                       // 2: minor vertical lines
  script.Click(IDC_GRID_DIP).Do(look);                            // 3: the dip scale
  // Typed while the dip scale has these fields enabled. Going through the linear scale disables
  // them for a while and must not put the defaults back.
  script.Text(IDC_GRID_LEFT_VALUE, "3").Text(IDC_GRID_RIGHT_VALUE, "60");
  script.Click(IDC_GRID_LINEAR).Click(IDC_GRID_DIP).Do(look);     // 4: back and forth
  // Three steps up would pass the limit of 2 recorded in state 2, so the width ends at 2.
  script.Spin(IDC_GRID_WIDTH_SPIN, 3).Click(IDC_GRID_VERT_OVER).Ok();
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].number, "1");
  EXPECT_EQ(seen[0].numberLow, 1);
  EXPECT_EQ(seen[0].numberHigh, 5) << "up to the medium interval";
  EXPECT_FALSE(seen[0].valuesEnabled) << "a linear scale has no edge values";
  EXPECT_EQ(seen[1].number, "5");
  EXPECT_EQ(seen[1].numberLow, 1);
  // The medium interval may run from the thin one, 1, to the thick one, 10. Limiting an item by
  // its neighbours keeps the three in order.
  EXPECT_EQ(seen[1].numberHigh, 10);
  EXPECT_EQ(seen[1].widthLow, 1);
  // Both limits are 1, so the medium width cannot be changed until a neighbour's width is.
  EXPECT_EQ(seen[1].widthHigh, 1) << "between the thin and thick widths";
  EXPECT_EQ(seen[2].number, "5");
  EXPECT_TRUE(seen[2].numberEnabled);
  EXPECT_EQ(seen[2].numberLow, 5) << "the part count from the major part";
  EXPECT_EQ(seen[2].numberHigh, 100);
  EXPECT_EQ(seen[2].widthHigh, 2) << "up to the major lines' width";
  EXPECT_FALSE(seen[3].numberEnabled) << "the dip scale has no part count";
  EXPECT_TRUE(seen[3].valuesEnabled);
  EXPECT_EQ(seen[4].left, "3") << "typed values survive a change of scale";
  EXPECT_EQ(seen[4].right, "60");
  const CGridObj* grid = track->GetGridObj();
  EXPECT_EQ(grid->m_nScaleType, GRID_SCALE_DIP);
  EXPECT_DOUBLE_EQ(grid->m_LeftValue, 3);
  EXPECT_DOUBLE_EQ(grid->m_RightValue, 60);
  EXPECT_EQ(grid->m_MinorPen.lopnWidth.x, 2) << "the spin stops at the major lines' width";
  EXPECT_EQ(grid->m_bVertLineOver, 1);
  // The dip scale keeps its 25 lines with edges of 3 and 60; five linear parts would have given 6,
  // so OK rebuilt them.
  EXPECT_EQ(grid->LinePositions().size(), 25u);
  EXPECT_EQ(track->m_nGridDepthStep, 10);
}

TEST_F(GridPageTest, TheSmallGridDialogWritesAtOnceAndRefusesNumbersOutOfRange) {
  CTrackObj* track = NewTrack();
  DialogScript small;
  // The first two presses of OK are refused for mark sizes 0 and 11 and leave the dialog open; the
  // third, with 4, is accepted.
  small.Check(IDC_SMALL_SHOW, 1)
      .Text(IDC_SMALL_MARK_SIZE, "0")
      .Ok()
      .Text(IDC_SMALL_MARK_SIZE, "11")
      .Ok()
      .Text(IDC_SMALL_MARK_SIZE, "4")
      .Choose(IDC_SMALL_STYLE, SMALL_GRID_CROSS)
      .Text(IDC_SMALL_PEN_WIDTH, "3")
      .Ok();
  AfxScriptedDialogRunner().Script(IDD_SMALL_GRID, small);
  DialogScript sheet;
  // The click runs the small-grid dialog with its own script inside this one, and the sheet is
  // cancelled only after that dialog has closed.
  sheet.Page(kGridPageIndex).Click(IDC_GRID_SMALL_GRID).Cancel();
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, sheet);
  // 0 is the result of a cancelled sheet. The small-grid dialog writes straight into the grid on
  // its own OK, so this Cancel does not take its values back.
  EXPECT_EQ(track->Properties(nullptr), 0);
  // Two refusals, then the values in the grid although the sheet was cancelled.
  EXPECT_EQ(boxes.Shown().size(), 2u);
  const CGridObj* grid = track->GetGridObj();
  EXPECT_EQ(grid->m_bSmallGrid, 1);
  EXPECT_EQ(grid->m_nMarkSize, 4);
  EXPECT_EQ(grid->m_nSmallGridStyle, SMALL_GRID_CROSS);
  EXPECT_EQ(grid->m_SmallGridPen.lopnWidth.x, 3);
}

TEST_F(GridPageTest, CancelOfTheSmallGridDialogChangesNothing) {
  CTrackObj* track = NewTrack();
  CGridObj* grid = track->GetGridObj();
  DialogScript small;
  small.Check(IDC_SMALL_SHOW, 1).Text(IDC_SMALL_ROWS, "3").Cancel();
  AfxScriptedDialogRunner().Script(IDD_SMALL_GRID, small);
  // Opened directly on the grid without the sheet, so a change could come from this dialog alone.
  CSmallGridDlg dialog(grid);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(grid->m_bSmallGrid, 0);
  // The 3 was typed before Cancel, so the old 10 shows that fields reach the grid on OK and not
  // while typing.
  EXPECT_EQ(grid->m_nSubRows, 10);
}

}  // namespace
