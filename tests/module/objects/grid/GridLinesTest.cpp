// The grid's vertical line positions as tables: linear, logarithmic up and
// down, a left value of 0, the dip scale and equal edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "module/objects/grid/GridObj.h"

namespace {

const CRect kArea(0, 0, 900, 500);

// Builds a grid 900 wide with the given scale. CreateVerLine comes last because it computes the
// positions from the fields set above it; changing a field afterwards does not move the lines.
CGridObj Grid(int type, double left, double right, int parts = 5, int major = 5) {
  CGridObj grid(kArea, 1000, 1100, type);
  grid.m_LeftValue = left;
  grid.m_RightValue = right;
  grid.m_nPartCount = parts;
  grid.m_nMajorPart = major;
  grid.CreateVerLine();
  return grid;
}

// Every position between the edges lies strictly inside them; the edges are major.
void ExpectClosedByTheEdges(const std::vector<int>& lines) {
  ASSERT_GE(lines.size(), 2u);
  // A major line is stored as its negated x. At x = 0 the negation changes nothing, so the left
  // edge of this area reads as plain 0.
  EXPECT_EQ(lines.front(), -kArea.left);
  EXPECT_EQ(lines.back(), -kArea.right);
  // The absolute value strips the major mark. The strict comparisons also catch an inner line that
  // falls on an edge and would double it.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_GT(std::abs(lines[i]), kArea.left) << i;
    EXPECT_LT(std::abs(lines[i]), kArea.right) << i;
  }
}

TEST(GridLines, LinearScales) {
  struct Case {
    int parts, major;
    std::vector<int> lines;
  };
  // Five parts of 900 are 180 wide. Ten parts are 90 wide, and with every fifth line major the one
  // at 5 * 90 is stored as -450. The right edge is negative whatever its index.
  const std::vector<Case> cases = {
      {5, 5, {0, 180, 360, 540, 720, -900}},
      {10, 5, {0, 90, 180, 270, 360, -450, 540, 630, 720, 810, -900}},
      {0, 5, {0, -900}},  // a divisor below 1 from a record counts as 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts);
    const CGridObj grid = Grid(GRID_SCALE_LINEAR, 1, 100, c.parts, c.major);
    EXPECT_EQ(grid.LinePositions(), c.lines);
    EXPECT_EQ(grid.m_nLineCount, static_cast<int>(c.lines.size()));
  }
}

// The x a value has on a log scale between the edges.
int LogX(double value, double left, double right) {
  // On 1 to 100 the value 10 lies halfway, at 450. It works downward as well: from 100 to 1 both
  // logarithms are negative and 10 is again at 450. Equal edges would divide by zero, so the case
  // that has them lists no inner values.
  return static_cast<int>(std::trunc(std::log10(value / left) / std::log10(right / left) * 900 + 0.5));
}

TEST(GridLines, LogarithmicScales) {
  struct Case {
    double left, right;
    std::vector<double> minor, major;  // inner lines by value
  };
  const std::vector<Case> cases = {
      {1, 100, {2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90}, {10}},
      {1, 45, {2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40}, {10}},           // ends with 40
      {100, 1, {90, 80, 70, 60, 50, 40, 30, 20, 9, 8, 7, 6, 5, 4, 3, 2}, {10}},  // downward from the left
      {10, 10, {}, {}},                                                // equal edges: only the edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
    const CGridObj grid = Grid(GRID_SCALE_LOG, c.left, c.right);
    const std::vector<int>& lines = grid.LinePositions();
    ExpectClosedByTheEdges(lines);
    // The total is checked along with the single values, so an extra line fails too. From 1 to 45
    // there are 11 minor lines, 1 major line and 2 edges, 14 in all.
    EXPECT_EQ(lines.size(), c.minor.size() + c.major.size() + 2);
    std::vector<int> inner(lines.begin() + 1, lines.end() - 1);
    for (double v : c.minor)
      EXPECT_NE(std::find(inner.begin(), inner.end(), LogX(v, c.left, c.right)), inner.end()) << v;
    // Searched with the sign reversed, so a decade line that is present but not marked major is
    // not found.
    for (double v : c.major)
      EXPECT_NE(std::find(inner.begin(), inner.end(), -LogX(v, c.left, c.right)), inner.end()) << v;
  }
}

TEST(GridLines, ALeftValueOfZeroOnALogScaleStartsAtTheSmallestValue) {
  const CGridObj grid = Grid(GRID_SCALE_LOG, 0, 100);
  // A logarithm of 0 does not exist, so the grid puts the smallest value into its own field; the
  // caller reads back 0.0001 and not the 0 it set.
  EXPECT_DOUBLE_EQ(grid.m_LeftValue, 0.0001);
  ExpectClosedByTheEdges(grid.LinePositions());
  EXPECT_LE(grid.LinePositions().size(), static_cast<size_t>(CGridObj::kMaxLogLines));
  // Six decades: nine lines each but the first edge, the last decade's major at 100 being the edge.
  EXPECT_EQ(grid.LinePositions().size(), 6u * 9u + 1u);
}

TEST(GridLines, AVeryWideLogScaleStaysWithinItsPositions) {
  // This spans 24 decades, which by the count used for six decades would be 24 * 9 + 1 = 217
  // positions. The list is held to kMaxLogLines, and its last entry must still be the right edge.
  const CGridObj grid = Grid(GRID_SCALE_LOG, 0.0001, 1e20);
  ExpectClosedByTheEdges(grid.LinePositions());
  EXPECT_EQ(grid.LinePositions().size(), static_cast<size_t>(CGridObj::kMaxLogLines));
}

TEST(GridLines, LogValuesNoScaleCanMeanGiveTheEdgesAlone) {
  struct Case {
    double left, right;
  };
  // Each pair gets past a simple test: NaN compares false with everything, infinity is above any
  // lower limit, and 1 and 1 + 1e-13 are unequal although their logarithms hardly differ.
  for (const Case& c : {Case{std::nan(""), 100}, Case{1, HUGE_VAL}, Case{1, 1 + 1e-13}}) {
    SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
    const CGridObj grid = Grid(GRID_SCALE_LOG, c.left, c.right);
    EXPECT_EQ(grid.LinePositions(), (std::vector<int>{-kArea.left, -kArea.right}));
  }
}

TEST(GridLines, ANewRectangleRebuildsTheLinesOnlyForNewSides) {
  CGridObj grid = Grid(GRID_SCALE_LINEAR, 1, 100);
  // The changed part count serves as a probe: it shows in the number of lines as soon as they are
  // rebuilt.
  grid.m_nPartCount = 3;  // not in the lines until they are rebuilt
  grid.SetRect(CRect(0, 50, 900, 400));
  EXPECT_EQ(grid.GetRect(), CRect(0, 50, 900, 400));
  EXPECT_EQ(grid.LinePositions().size(), 6u) << "the same sides keep their lines";
  // The right side moves from 900 to 600, so the lines are rebuilt with the 3 parts set earlier,
  // 200 apart. None of the inner lines is a fifth one, so only the edge is negative.
  grid.SetRect(CRect(0, 50, 600, 400));
  EXPECT_EQ(grid.LinePositions(), (std::vector<int>{0, 200, 400, -600}));
}

TEST(GridLines, TheDipScale) {
  // CreateVerLine is not called here: for this scale the constructor alone supplies the range 0 to
  // 90 and the lines.
  CGridObj grid(kArea, 1000, 1100, GRID_SCALE_DIP);
  EXPECT_DOUBLE_EQ(grid.m_LeftValue, 0);
  EXPECT_DOUBLE_EQ(grid.m_RightValue, 90);
  const std::vector<double>& values = grid.LineValues();
  const std::vector<int>& lines = grid.LinePositions();
  ASSERT_EQ(lines.size(), 25u);
  ASSERT_EQ(values.size(), 25u);
  // Steps of 2 up to 20 give 11 values and steps of 5 from 25 to 90 give 14, together 25.
  const double expected[25] = {0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 25, 30,
                               35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
  for (int i = 0; i < 25; ++i) {
    EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
    const bool major = std::fmod(expected[i], 10) == 0;
    // Multiples of 10 are major. The first line needs its own condition because a major line at
    // position 0 cannot carry the minus sign.
    EXPECT_EQ(lines[i] < 0 || (i == 0 && lines[i] == 0), major) << i;
  }
  ExpectClosedByTheEdges(lines);
}

}  // namespace

#include "platform/gdi/RecordingDC.h"

namespace {

// A dot grid of one part split in two columns, two rows per 10 depth units.
CGridObj DotGrid() {
  CGridObj grid(CRect(0, 0, 100, 100), 0, 100, GRID_SCALE_LINEAR);
  // One unit a depth unit, so the 100 high rectangle covers depths 0 to 100 and a y coordinate
  // equals its depth.
  grid.SetDepC(1);
  grid.m_nPartCount = 1;
  grid.m_nThinInterval = 10;
  grid.m_nSubRows = 2;
  grid.m_nSubColumns = 2;
  grid.m_nMarkSize = 4;
  grid.m_bSmallGrid = 1;
  grid.m_nSmallGridStyle = SMALL_GRID_DOT;
  grid.CreateVerLine();
  return grid;
}

TEST(GridSmallGrid, SymbolsOnTheScreenAreDrawnInPixelsAndTheMappingComesBack) {
  CGridObj grid = DotGrid();
  struct Case {
    DcKind kind;
    int left;  // of the first dot, 4 wide around x = 50
  };
  // The dot spans 48 to 52 around x = 50. On the screen the viewport origin of 100 is added to the
  // coordinates first, giving 148; the printer gets the logical 48 and leaves the shift to the
  // mapping.
  for (const Case& c : {Case{DcKind::Screen, 148}, Case{DcKind::Printer, 48}}) {
    CRecordingDC dc(c.kind);
    dc.SetViewportOrg(100, 0);
    grid.DrawSmallGrid(&dc);
    const auto dots = dc.OpsOfKind(DrawKind::FillRect);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front()->rect.left, c.left);
    EXPECT_EQ(dots.front()->rect.Width(), 4);
    // SetViewportOrg returns the origin it replaces, so this call reads the value DrawSmallGrid
    // left behind.
    EXPECT_EQ(dc.SetViewportOrg(0, 0), CPoint(100, 0));  // restored after the pixel drawing
  }
}

TEST(GridSmallGrid, LinesAndTicksByStyle) {
  // One sub-column at x 50; ten sub-rows at y 5, 15, .., 95.
  struct Case {
    int style, scale;
    std::vector<std::pair<CPoint, CPoint>> some;  // lines that must be among those drawn
    size_t lines;
  };
  const std::vector<Case> cases = {
      {SMALL_GRID_LINE, GRID_SCALE_LINEAR, {{{50, 0}, {50, 100}}, {{0, 5}, {100, 5}}}, 11},
      {SMALL_GRID_LINE, GRID_SCALE_LOG, {{{0, 95}, {100, 95}}}, 10},  // no sub-columns off a linear scale
      {SMALL_GRID_BOTH_TICKS, GRID_SCALE_LINEAR, {{{0, 5}, {4, 5}}, {{100, 5}, {96, 5}}}, 20},
      {SMALL_GRID_LEFT_TICKS, GRID_SCALE_LINEAR, {{{0, 15}, {4, 15}}}, 10},
      {SMALL_GRID_RIGHT_TICKS, GRID_SCALE_LINEAR, {{{100, 15}, {96, 15}}}, 10},
      {SMALL_GRID_VERTICAL_TICKS, GRID_SCALE_LINEAR, {{{50, 0}, {50, 4}}, {{50, 100}, {50, 96}}}, 2},
      {SMALL_GRID_VERTICAL_TICKS, GRID_SCALE_DIP, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << "/" << c.scale);
    CGridObj grid = DotGrid();
    grid.m_nSmallGridStyle = c.style;
    // Set after CreateVerLine, so the test does not lay out the vertical lines anew for the other
    // scale; the scale type decides here whether sub-columns are drawn.
    grid.m_nScaleType = c.scale;
    CRecordingDC dc(DcKind::Printer);
    grid.DrawSmallGrid(&dc);
    std::vector<std::pair<CPoint, CPoint>> drawn;
    // Start and end are kept in drawing order. A tick runs from its edge inward, so the right one
    // is (100, 5) to (96, 5), and the same tick drawn the other way would not match. Its length is
    // the mark size, 4.
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) drawn.emplace_back(op->points[0], op->points[1]);
    // The count catches surplus lines that the few samples cannot: ten rows and one column make
    // 11, and ticks on both sides make 2 * 10.
    EXPECT_EQ(drawn.size(), c.lines);
    for (const auto& line : c.some) EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end());
  }
}

}  // namespace

namespace {

TEST(GridDepthLines, EachWholeDepthTakesThePenOfItsLargestInterval) {
  // One unit a depth unit: y 0 is 1000.
  CGridObj grid(CRect(0, 0, 100, 10), 1000, 1010, GRID_SCALE_LINEAR);
  grid.SetDepC(1);
  grid.m_nPartCount = 10;
  grid.CreateVerLine();
  CRecordingDC dc;
  grid.DrawHoriLine(&dc);
  std::vector<COLORREF> pens;
  for (const RecordedOp& op : dc.Ops())
    if (op.kind == DrawKind::LineTo) {
      EXPECT_EQ(op.points[0].x, 0);
      EXPECT_EQ(op.points[1].x, 100);
      pens.push_back(op.state.pen.color);
    }
  const COLORREF thick = 0x000000, medium = 0x808080, thin = 0xC0C0C0;
  // 1000 and 1010 are multiples of 10 and take the thick pen, 1005 is a multiple of 5 and takes
  // the medium one, and the other depths are left to the thin pen. A depth that fits several
  // intervals gets a single line.
  EXPECT_EQ(pens, (std::vector<COLORREF>{thick, thin, thin, thin, thin, medium, thin, thin, thin, thin, thick}));
  CRecordingDC vertical;
  grid.DrawVertLine(&vertical);
  std::vector<std::pair<int, int>> lines;  // x and pen width, the edges left out
  for (const RecordedOp& op : vertical.Ops())
    if (op.kind == DrawKind::LineTo) lines.emplace_back(op.points[0].x, op.state.pen.width);
  // Ten parts of a width of 100 have nine lines between the edges, 10 apart; the fifth is at x =
  // 50.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], std::make_pair(10, 1));
  EXPECT_EQ(lines[4], std::make_pair(50, 2)) << "every fifth part is major";
}

TEST(GridDepthLines, DivisorsBelowOneCountAsOne) {
  CGridObj grid(CRect(0, 0, 100, 20), 0, 20, GRID_SCALE_LINEAR);
  grid.SetDepC(1);
  // The intervals divide whole depths, and a remainder by 0 is undefined in C++, so the drawing
  // has to raise these values before it uses them.
  grid.m_nThinInterval = 0;
  grid.m_nMediumInterval = -5;
  grid.m_nThickInterval = 0;
  grid.m_nSubRows = 0;
  grid.m_nSubColumns = 0;
  grid.m_bSmallGrid = 1;
  CRecordingDC dc;
  grid.DrawHoriLine(&dc);
  grid.DrawSmallGrid(&dc);
  // Every whole depth is a multiple of 1: one thick line at each of 0..20.
  int lines = 0;
  for (const RecordedOp& op : dc.Ops())
    if (op.kind == DrawKind::LineTo || op.kind == DrawKind::Polyline) ++lines;
  // Depths 0 to 20 inclusive. Lines from the small grid would be counted too, so the exact number
  // also shows that one sub-row and one sub-column add none.
  EXPECT_EQ(lines, 21);
  // The raised values are written back into the fields and not just used for the one drawing.
  for (int value : {grid.m_nThinInterval, grid.m_nMediumInterval, grid.m_nThickInterval, grid.m_nSubRows,
                    grid.m_nSubColumns})
    EXPECT_EQ(value, 1);
}

}  // namespace
