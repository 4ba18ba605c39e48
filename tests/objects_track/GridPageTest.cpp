// The grid page and the small-grid dialog through the scripted runner: the
// preview's hit items, the refusals of log values, what OK writes and what
// Cancel leaves.
#include <string>
#include <vector>

#include "TrackTestSupport.h"
#include "module/objects/grid/GridIds.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/grid/GridPage.h"
#include "module/objects/grid/SmallGridDlg.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

constexpr int kGridPageIndex = 6;

class GridPageTest : public TrackTest {
 protected:
  // Drops unused scripts, so that they cannot answer a dialog in the next test.
  ~GridPageTest() override { AfxScriptedDialogRunner().Clear(); }
  // Texts come in the order the boxes were shown, which lets a test check the sequence of
  // refusals.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : boxes.Shown()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(GridPageTest, APreviewClickSelectsTheItemOfTheLineUnderIt) {
  CTrackObj* track = NewTrack();
  CGridPage page(track->GetGridObj());
  const CRect frame(0, 0, 200, 300);  // lines inside (10, 20, 190, 290), 12 steps of 22.5
  struct Case {
    CPoint point;
    int item;
  };
  // Horizontal line n lies at 20 + 22.5n: step 10 is at 245, step 5 at 132.5 (1.5 from the click)
  // and step 1 at 42.5. The vertical hit at x = 46 is a fifth of the 180 width: 10 + 36. At y = 60
  // the nearest line is step 3's neighbour at 65, 5 pixels off, so the answer is -1.
  const std::vector<Case> cases = {
      {CPoint(100, 245), 2},  // step 10: thick
      {CPoint(100, 131), 1},  // step 5: medium, within 2 pixels
      {CPoint(100, 42), 0},   // step 1: thin
      {CPoint(46, 60), 3},    // a minor vertical line
      {CPoint(100, 60), -1},  // between lines
      {CPoint(5, 5), -1},     // outside the frame
  };
  for (const Case& c : cases) EXPECT_EQ(page.ItemAt(c.point, frame), c.item) << c.point.x << "," << c.point.y;
  // With horizontal lines hidden, the point that hit the thick line before finds nothing.
  page.m_bShowHoriLine = 0;
  EXPECT_EQ(page.ItemAt(CPoint(100, 245), frame), -1);
  // Ten parts are 18 wide, so the fifth line falls at 10 + 90 = 100, right under the click.
  page.m_nNumber[3] = 10;  // ten parts, major every 5: the middle line is major
  EXPECT_EQ(page.ItemAt(CPoint(100, 60), frame), 4);
}

// A refused OK keeps the sheet open, so one script can make three attempts: a left value of 0,
// equal edges of 10, and finally 1 to 45, which is accepted.
TEST_F(GridPageTest, TheLogScaleRefusesValuesBelowTheSmallestAndEqualEdges) {
  CTrackObj* track = NewTrack();
  DialogScript script;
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
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"leftvalue <= 0", "leftvalue = rightvalue"}));
  const CGridObj* grid = track->GetGridObj();
  EXPECT_EQ(grid->m_nScaleType, GRID_SCALE_LOG);
  // The position count below adds up as 8 lines for 2 to 9, one for 10, three for 20 to 40, and
  // the two edges: 14.
  EXPECT_DOUBLE_EQ(grid->m_RightValue, 45);
  // Rebuilt for 1 to 45: 2..9, 10 (major), 20, 30, 40, between the edges.
  EXPECT_EQ(grid->LinePositions().size(), 14u);
}

TEST_F(GridPageTest, TheLinearScalePassesTheSameValues) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  // The scale stays linear here, so a left value of 0 raises no message. The click switches the
  // horizontal lines off.
  script.Page(kGridPageIndex).Text(IDC_GRID_LEFT_VALUE, "0").Click(IDC_GRID_SHOW_HORI).Ok();
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(track->GetGridObj()->m_bShowHoriLine, 0);
}

TEST_F(GridPageTest, TheSmallGridDialogWritesAtOnceAndRefusesNumbersOutOfRange) {
  CTrackObj* track = NewTrack();
  DialogScript small;
  small.Check(IDC_SMALL_SHOW, 1)
      .Text(IDC_SMALL_MARK_SIZE, "0")
      .Ok()
      .Text(IDC_SMALL_MARK_SIZE, "11")
      .Ok()
      .Text(IDC_SMALL_MARK_SIZE, "4")
      .Choose(IDC_SMALL_STYLE, SMALL_GRID_CROSS)
      .Text(IDC_SMALL_PEN_WIDTH, "3")
      .Ok();
  // The inner dialog's script is queued before the sheet runs, because the sheet's button opens
  // that dialog while Properties is still in progress.
  AfxScriptedDialogRunner().Script(IDD_SMALL_GRID, small);
  DialogScript sheet;
  sheet.Page(kGridPageIndex).Click(IDC_GRID_SMALL_GRID).Cancel();
  AfxScriptedDialogRunner().Script(IDD_TRACK_BASE_PAGE, sheet);
  // The 0 result belongs to the sheet's Cancel; the small-grid dialog inside it had already ended
  // with OK.
  EXPECT_EQ(track->Properties(nullptr), 0);
  // Two refusals, then the values in the grid although the sheet was cancelled.
  EXPECT_EQ(boxes.Shown().size(), 2u);
  const CGridObj* grid = track->GetGridObj();
  EXPECT_EQ(grid->m_bSmallGrid, 1);
  EXPECT_EQ(grid->m_nMarkSize, 4);
  EXPECT_EQ(grid->m_nSmallGridStyle, SMALL_GRID_CROSS);
  // A LOGPEN keeps its width in the x member of a point; y is not used.
  EXPECT_EQ(grid->m_SmallGridPen.lopnWidth.x, 3);
}

TEST_F(GridPageTest, CancelOfTheSmallGridDialogChangesNothing) {
  CTrackObj* track = NewTrack();
  CGridObj* grid = track->GetGridObj();
  DialogScript small;
  small.Check(IDC_SMALL_SHOW, 1).Text(IDC_SMALL_ROWS, "3").Cancel();
  AfxScriptedDialogRunner().Script(IDD_SMALL_GRID, small);
  // Opened directly on the grid, without the sheet, so only this dialog's own Cancel can be what
  // protects the values.
  CSmallGridDlg dialog(grid);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(grid->m_bSmallGrid, 0);
  EXPECT_EQ(grid->m_nSubRows, 10);
}

}  // namespace
