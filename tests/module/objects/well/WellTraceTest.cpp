// The hole-trajectory service on a fixture trajectory: the curve XE from
// 1000 to 1010 every 0.5 m holds i at sample i, and with the view scale
// 10000 the offset table is 0, 1, 2, ... 20. With 1 m = 16 units, a
// trajectory step is 8 units and depth 1000 lies at the client top (y 100).
#include <vector>

#include "WellTestSupport.h"
#include "platform/gdi/LineDDA.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"
#include "suite/drawres/LogSymbol.h"

namespace {
// Builds a well whose trajectory is known exactly, so that expected points can be worked out by
// hand: a point's shift is the table entry at its depth less the entry at the well top.
class WellTraceTest : public WellTest {
 protected:
  CWellObj* TraceWell(std::vector<float> samples = {}, int viewScale = 10000) {
    // The default ramp needs 21 samples: ten metres at half a metre make 20 steps, and both ends
    // count.
    if (samples.empty())
      for (int i = 0; i <= 20; ++i) samples.push_back(float(i));
    const std::string path = temp.File("T.vok");
    EXPECT_TRUE(CVokFixture(path).Curve("XE", "M", 1000, 1010, 0.5, samples).Build());
    // The scale has to be in the document before InitWellTrace, which builds the offset table with
    // it. Changing it later has no effect on the table until the next call.
    doc.m_nViewScale = viewScale;
    CWellObj* well = NewWell(path);
    // InitWellTrace is called with the flag up and may take it down again when no trajectory can
    // be had, so tests that call it again raise the flag first.
    well->m_bShowTrace = 1;
    EXPECT_EQ(well->InitWellTrace(), 1);
    return well;
  }

  static std::vector<CPoint> Points(const RecordedOp* op) { return op ? op->points : std::vector<CPoint>{}; }

  CRecordingDC dc;
};

TEST_F(WellTraceTest, OffsetsComeFromTheTrajectoryRelativeToTheWellTop) {
  CWellObj* well = TraceWell();
  EXPECT_EQ(well->GetTraceOffsets().size(), 21u);
  struct Case {
    double depth;
    int offset;
  };
  // Depths between samples take the sample above them without interpolation: 1002.7 is 5.4 steps
  // down and gives entry 5. Depths outside the curve take its first or last entry.
  for (const Case& c : {Case{999, 0}, Case{1000, 0}, Case{1002.5, 5}, Case{1002.7, 5}, Case{1010, 20}, Case{1011, 20}})
    EXPECT_EQ(well->GetOffsetX(c.depth), c.offset) << c.depth;
  // A top above the trajectory measures from its first sample and stays as it is.
  well->m_TopDepth = 990;
  // Depth 1005 is entry 10, and the first entry, 0, is subtracted.
  EXPECT_EQ(well->GetOffsetX(1005), 10);
  EXPECT_EQ(well->m_TopDepth, 990);
  well->m_TopDepth = 1003;
  // The top at 1003 is entry 6, so depth 1005 gives 10 - 6 = 4.
  EXPECT_EQ(well->GetOffsetX(1005), 4);
}

TEST_F(WellTraceTest, ViewScaleDividesTheDisplacement) {
  CWellObj* well = TraceWell(std::vector<float>(21, 30.0f), 3000);
  // A displacement of 30 gives 30 * 10000 / 3000 = 100. The table keeps this full value; the entry
  // at the well top is taken off in GetOffsetX.
  EXPECT_EQ(well->GetTraceOffsets().front(), 100);
  // A view scale of 0 measures nothing: the trajectory stays off.
  doc.m_nViewScale = 0;
  EXPECT_EQ(well->InitWellTrace(), 0);
  EXPECT_EQ(well->m_bShowTrace, 0);
  EXPECT_EQ(well->GetOffsetX(1005), 0);
}

TEST_F(WellTraceTest, TrajectoryStaysOffWithoutCurveNameOrCurve) {
  CWellObj* well = TraceWell();
  // Two different failures follow: first no curve name at all, then a name the data file has no
  // curve for.
  doc.m_ViewDirection = "";
  well->m_bShowTrace = 1;
  EXPECT_EQ(well->InitWellTrace(), 0);
  EXPECT_EQ(well->m_bShowTrace, 0);
  doc.m_ViewDirection = "HOFS";
  well->m_bShowTrace = 1;
  EXPECT_EQ(well->InitWellTrace(), 0);
  // The table built by TraceWell must not outlive the failed calls, or drawing could still bend
  // along the old trajectory.
  EXPECT_TRUE(well->GetTraceOffsets().empty());
}

TEST_F(WellTraceTest, BentPrimitivesFollowTheHole) {
  CWellObj* well = TraceWell();
  // The 40 units are five steps of 8, which gives six points. Each step goes half a metre deeper,
  // to the next table entry, so x grows by 1.
  well->DrawVertivalLine(&dc, 50, 100, 140);
  EXPECT_EQ(Points(dc.OpsOfKind(DrawKind::Polyline).at(0)),
            (std::vector<CPoint>{{50, 100}, {51, 108}, {52, 116}, {53, 124}, {54, 132}, {55, 140}}));
  dc.Clear();
  // Height 116 is 16 units down, depth 1001, entry 2. Both ends move by the same 2 and the line
  // stays level.
  well->DrawHorizontalLine(&dc, 10, 60, 116);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::LineTo).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::LineTo)[0]->points, (std::vector<CPoint>{{12, 116}, {62, 116}}));
  dc.Clear();
  // The line's own slope is 40 over four steps, 10 a step, and the hole's shift is added: at 108
  // it is 10 + 1 = 11, at 132 it is 40 + 4 = 44.
  well->DrawOffsetLine(&dc, 0, 100, 40, 132);
  EXPECT_EQ(Points(dc.OpsOfKind(DrawKind::Polyline).at(0)),
            (std::vector<CPoint>{{0, 100}, {11, 108}, {22, 116}, {33, 124}, {44, 132}}));
  dc.Clear();
  // Both ends at one depth make a single point: nothing is drawn.
  well->DrawOffsetLine(&dc, 0, 116, 40, 116);
  EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(WellTraceTest, BentRectangleIsItsFourBentSides) {
  CWellObj* well = TraceWell();
  well->DrawOffsetRectangle(&dc, 10, 100, 30, 116);
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::Rectangle).empty());
  const auto polylines = dc.OpsOfKind(DrawKind::Polyline);
  // The left side comes first, then the right. Both bend by the same shifts, so the width of 20 is
  // kept at every height.
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0]->points, (std::vector<CPoint>{{10, 100}, {11, 108}, {12, 116}}));
  EXPECT_EQ(polylines[1]->points, (std::vector<CPoint>{{30, 100}, {31, 108}, {32, 116}}));
  const auto lines = dc.OpsOfKind(DrawKind::LineTo);
  ASSERT_EQ(lines.size(), 2u);
  // The bottom side lies at 116 and is shifted by 2, which makes it meet the lower ends of both
  // bent sides.
  EXPECT_EQ(lines[1]->points, (std::vector<CPoint>{{12, 116}, {32, 116}}));
}

TEST_F(WellTraceTest, BentFillsShiftTheirPoints) {
  CWellObj* well = TraceWell();
  CBitmapBrush brush(MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, 0x0000FF, 0xFFFFFF, SYMBOL_MODE_OPAQUE), &dc);
  well->OffsetFillBox(&dc, 10, 100, 30, 132, &brush);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Polygon).size(), 1u);
  // The outline runs down the left side and back up the right one. Any other order would make the
  // polygon cross itself.
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polygon)[0]->points,
            (std::vector<CPoint>{{10, 100}, {11, 108}, {12, 116}, {13, 124}, {14, 132},
                                 {34, 132}, {33, 124}, {32, 116}, {31, 108}, {30, 100}}));
  dc.Clear();
  // A box lower down has its top corners moved with the hole too.
  well->OffsetFillBox(&dc, 10, 116, 30, 132, &brush);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polygon)[0]->points,
            (std::vector<CPoint>{{12, 116}, {13, 124}, {14, 132}, {34, 132}, {33, 124}, {32, 116}}));
  dc.Clear();
  // Less than one trajectory step tall: nothing along the hole.
  well->OffsetFillBox(&dc, 10, 100, 30, 104, &brush);
  EXPECT_TRUE(dc.Ops().empty());
  CPoint poly[3] = {{10, 100}, {20, 116}, {10, 132}};
  well->OffsetFillPoly(&dc, poly, 3, &brush);
  // The shifted points are written back into the caller's array: 20 + 2 at height 116 and 10 + 4
  // at 132. A caller that needs the straight points has to keep a copy.
  EXPECT_EQ(std::vector<CPoint>(poly, poly + 3), (std::vector<CPoint>{{10, 100}, {22, 116}, {14, 132}}));
}

TEST_F(WellTraceTest, NoTableDrawsStraight) {
  const std::string missing = temp.File("missing.vok");
  CWellObj* well = NewWell(missing);
  well->m_bShowTrace = 1;
  // The file did not open: the trajectory stays on, with no displacement.
  EXPECT_EQ(well->InitWellTrace(), 1);
  EXPECT_EQ(well->m_bShowTrace, 1);
  // The flag being on is not enough to bend anything, as a table is needed too. Without one the
  // primitives fall back to a plain line, rectangle and filled rectangle, counted below.
  EXPECT_FALSE(well->DrawsAlongTrace());
  EXPECT_EQ(well->GetOffsetX(95000), 0);
  CBitmapBrush brush(MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, 0x0000FF, 0xFFFFFF, SYMBOL_MODE_OPAQUE), &dc);
  well->DrawVertivalLine(&dc, 5, 100, 200);
  well->DrawOffsetRectangle(&dc, 0, 100, 30, 200);
  well->OffsetFillBox(&dc, 0, 100, 30, 200, &brush);
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::Polyline).empty());
  EXPECT_EQ(dc.OpsOfKind(DrawKind::LineTo).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Rectangle).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::FillRect).size(), 1u);
}

// A pen of width 3 and pattern length 8 whose first four bits draw: each bit
// covers three points and the pattern repeats every 24 points.
TEST_F(WellTraceTest, PatternStepProcDrawsThePenPattern) {
  CLinePen pen;
  pen.m_Color = 0x00FF00;
  pen.m_nWidth = 3;
  pen.m_nPatternLength = 8;
  // The pattern is read from its highest bit down, so these four set bits are the first four of
  // the eight.
  pen.m_dwPattern = 0xF0000000;
  tagLINE line{&pen, &dc};
  // LineDDA leaves out the end point, so the callback runs for x 0 to 47, 48 points or exactly two
  // repeats of the pattern.
  LineDDA(0, 0, 48, 0, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(&line));
  std::vector<int> drawnTo;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) {
    drawnTo.push_back(op->points.back().x);
    EXPECT_TRUE(op->state.pen.geometric);
    EXPECT_EQ(op->state.pen.width, 3);
    EXPECT_EQ(op->state.pen.endCap, UINT(PS_ENDCAP_FLAT));
    EXPECT_EQ(op->state.pen.color, COLORREF(0x00FF00));
  }
  std::vector<int> expected;
  // Points 0 to 11 fall on drawing bits, and each draws to the next x, which gives 1 to 12. The
  // second repeat starts at 24 and gives 25 to 36.
  for (int x = 1; x <= 12; ++x) expected.push_back(x);
  for (int x = 25; x <= 36; ++x) expected.push_back(x);
  EXPECT_EQ(drawnTo, expected);
  // The position is kept in the pen from call to call, which lets a pattern run on over several
  // pieces. After two whole repeats it is back at 0.
  EXPECT_EQ(pen.m_nPosition, 0);
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(WellTraceTest, PatternedVerticalLineRunsOnePiecePerStep) {
  CWellObj* well = TraceWell();
  CLinePen pen(LINE_STYLE_SOLID, 1, 0);
  tagLINE line{&pen, &dc};
  well->DrawVertivalLine(50, 100, 124, &line);
  // Pieces are vertical at each new point's X: x 51 over 100..107, 52 over
  // 108..115 and 53 over 116..123, one stroke.
  std::vector<CPoint> ends;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) ends.push_back(op->points.back());
  // The end at 124 is left out, so 24 points remain, and the first one just moves the pen. The
  // change from x 51 to 52 is drawn too, as the pieces form one stroke.
  ASSERT_EQ(ends.size(), 23u);
  EXPECT_EQ(ends.front(), CPoint(51, 101));
  EXPECT_EQ(ends[6], CPoint(51, 107));
  EXPECT_EQ(ends[7], CPoint(52, 108));
  EXPECT_EQ(ends.back(), CPoint(53, 123));
}
TEST_F(WellTraceTest, PatternedOffsetLineRunsVerticalPiecesAlongTheSlope) {
  CWellObj* well = TraceWell();
  CLinePen pen(LINE_STYLE_SOLID, 1, 0);
  tagLINE line{&pen, &dc};
  well->DrawOffsetLine(0, 100, 40, 132, &line);
  std::vector<CPoint> ends;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) ends.push_back(op->points.back());
  ASSERT_EQ(ends.size(), 31u);
  // The first piece already stands at the x of its lower point: 10 from the slope plus 1 from the
  // hole. The 32 points from 100 to 131 then give 31 lines.
  EXPECT_EQ(dc.OpsOfKind(DrawKind::MoveTo).at(0)->point, CPoint(11, 100));
  EXPECT_EQ(ends[7], CPoint(22, 108));
  EXPECT_EQ(ends.back(), CPoint(44, 131));
}

TEST_F(WellTraceTest, CurveFillShiftsOnlyItsBaseLine) {
  CWellObj* well = TraceWell();
  CBitmapBrush brush(MakeLogSymbol("SYSTEM", SYMBOL_PLAIN_FILL, 0x0000FF, 0xFFFFFF, SYMBOL_MODE_OPAQUE), &dc);
  const CPoint curve[3] = {{20, 100}, {25, 116}, {20, 132}};
  // The curve's points are used as they are; the base line at x 10 gets 0, 2 and 4 added at the
  // heights of those points. The polygon runs down the base and back up the curve.
  well->OffsetFillCurve(&dc, 10, curve, 3, &brush, FILL_SIDE_BOTH);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polygon)[0]->points,
            (std::vector<CPoint>{{10, 100}, {12, 116}, {14, 132}, {20, 132}, {25, 116}, {20, 100}}));
  dc.Clear();
  // The table is still there, but with the flag off the base line has to be straight.
  well->m_bShowTrace = 0;
  well->OffsetFillCurve(&dc, 10, curve, 3, &brush, FILL_SIDE_BOTH);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polygon)[0]->points,
            (std::vector<CPoint>{{10, 100}, {10, 116}, {10, 132}, {20, 132}, {25, 116}, {20, 100}}));
}
TEST_F(WellTraceTest, LineDrawnUpwardBendsLikeTheSameLineDrawnDownward) {
  CWellObj* well = TraceWell();
  well->DrawOffsetLine(&dc, 40, 132, 0, 100);
  EXPECT_EQ(Points(dc.OpsOfKind(DrawKind::Polyline).at(0)),
            (std::vector<CPoint>{{0, 100}, {11, 108}, {22, 116}, {33, 124}, {44, 132}}));
}

TEST_F(WellTraceTest, OffsetLookUpStaysInsideTheTable) {
  CWellObj* well = TraceWell();
  // The table now ends at entry 4 while the curve still reaches 1010. Depth 1009 would be entry
  // 18, so the index has to be limited by the table's own size.
  well->m_TraceOffsets.resize(5);
  EXPECT_EQ(well->GetOffsetX(1009), 4);
  EXPECT_EQ(well->GetOffsetX(1011), 4);
}
}  // namespace
