// The curve's body on the recording context: wrap-around folding and its
// limits, long lines in pieces, the mirror along the hole, sticks, bars,
// symbols on screen and in print, grid curves, scales that map nothing and
// gaps of missing samples.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CurveTestSupport.h"
#include "suite/drawres/LinePen.h"
#include "suite/wellbase/WellBase.h"

namespace {

class CurveDraw : public CurveTest {
 protected:
  // A curve GR of the given samples from 1000 every 0.125 m in a track to bottom.
  CCurveObj* CurveOf(std::vector<float> samples, double bottom = 1100, CWellObj* well = nullptr) {
    const std::string path = File("w.vok");
    CVokFixture fixture(path);
    fixture.Curve("GR", "API", 1000, bottom, 0.125, std::move(samples));
    if (well) fixture.Curve("XE", "m", 990, 1200, 0.125, [](double d) { return float((d - 990) * 2); });
    EXPECT_TRUE(fixture.Build());
    return AddCurve(NewTrack(1000, bottom, well), path, "GR");
  }
  // A well bent along its trajectory: 6 plot units of offset per metre.
  CWellObj* BentWell() {
    const std::string path = File("w.vok");
    EXPECT_TRUE(
        CVokFixture(path).Curve("XE", "m", 990, 1200, 0.125, [](double d) { return float((d - 990) * 2); }).Build());
    doc.m_ViewDirection = "XE";
    doc.m_nViewScale = 10000 / 3;
    auto* well = new CWellObj;
    well->OnChangeDepC(kDepC, 0);
    well->CreateObj(path.c_str(), CRect(50, 20, 400, 1000), nullptr, &doc);
    well->m_TopDepth = 1000;
    well->m_bShowTrace = 1;
    EXPECT_EQ(well->InitWellTrace(), 1);
    owned.push_back(well);
    return well;
  }
  static std::vector<CPoint> Moves(const CRecordingDC& dc) {
    std::vector<CPoint> moves;
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::MoveTo)) moves.push_back(op->point);
    return moves;
  }
  static int Drawn(const CRecordingDC& dc) {
    int count = 0;
    for (DrawKind kind : {DrawKind::LineTo, DrawKind::Polyline, DrawKind::Polygon, DrawKind::Ellipse})
      count += static_cast<int>(dc.OpsOfKind(kind).size());
    return count;
  }

  CRecordingDC dc{DcKind::Screen, CSize(4000, 8000)};
};

TEST_F(CurveDraw, ASegmentBeyondTheEdgeReentersAtTheOtherEdge) {
  CCurveObj* curve = CurveOf({50});
  curve->m_SecondScale = 2;  // the column runs from 100 to 300
  curve->Line(250, 10, 350, 20, &dc);
  EXPECT_EQ(dc.Describe(), (std::vector<std::string>{"MoveTo (250,10)", "LineTo (250,10)-(300,15)", "MoveTo (100,15)",
                                                      "LineTo (100,15)-(125,20)"}));
  // Leaving by the left edge re-enters from the right.
  dc.Clear();
  curve->Line(150, 10, 50, 20, &dc);
  EXPECT_EQ(LineEnds(dc), (std::vector<CPoint>{{100, 15}, {275, 20}}));
}

TEST_F(CurveDraw, APatternedLineFoldsTheSameWayAndStartsItsPatternAgain) {
  CCurveObj* curve = CurveOf({50});
  curve->m_SecondScale = 2;
  CLinePen pen(LINE_STYLE_DASH, 1, 0x0000FF);
  ASSERT_TRUE(pen.HasPattern());
  pen.Restart();
  tagLINE line{&pen, &dc};
  curve->DLine(250, 10, 350, 20, &line);
  // Two runs of the pattern: from (250, 10) to the right edge, and on from the left edge.
  const auto moves = dc.OpsOfKind(DrawKind::MoveTo);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front()->point, CPoint(250, 10));
  bool restarted = false;
  for (const RecordedOp* move : moves) restarted = restarted || move->point == CPoint(100, 15);
  EXPECT_TRUE(restarted) << "the pattern starts again at the left edge";
  for (const CPoint& p : LineEnds(dc)) EXPECT_TRUE((p.x >= 250 && p.x <= 300) || (p.x >= 100 && p.x <= 125)) << p.x;
}

TEST_F(CurveDraw, FoldsStopAfterFiveAtEitherEnd) {
  CCurveObj* curve = CurveOf({50});
  curve->m_SecondScale = 1;
  // Ten columns beyond the right edge: five folds, then the end on the edge.
  curve->Line(200, 10, 2300, 20, &dc);
  const std::vector<CPoint> ends = LineEnds(dc);
  ASSERT_EQ(ends.size(), 6u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ends[i].x, 300) << i;
  EXPECT_EQ(ends.back(), CPoint(300, 20));
  // A start as far beyond folds five times too (ten without the limit), one line each, then the rest.
  dc.Clear();
  curve->Line(2300, 10, 200, 20, &dc);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::LineTo).size(), 6u);
  EXPECT_EQ(LineEnds(dc).back(), CPoint(200, 20));
  for (const CPoint& p : LineEnds(dc)) EXPECT_TRUE(p.x >= 100 && p.x <= 300) << p.x;
}

TEST_F(CurveDraw, AFarSpikeWithTheSecondScaleDrawsFewBoundedLines) {
  CCurveObj* curve = CurveOf({50, 50, 1e7f, 50, 50, -1e30f, 50});
  curve->m_SecondScale = 1;
  curve->InitVokObject();
  curve->DrawClient(&dc);
  ASSERT_GT(dc.OpsOfKind(DrawKind::LineTo).size(), 0u);
  EXPECT_LT(dc.Ops().size(), 200u);
  for (const RecordedOp& op : dc.Ops())
    for (const CPoint& p : op.points) EXPECT_LE(std::abs(p.x), 5 * 850) << op.Describe();
}

TEST_F(CurveDraw, LongLinesGoInPiecesOf3000WhileWntIsZero) {
  std::vector<float> samples(6001);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(i % 100);
  CCurveObj* curve = CurveOf(samples, 1750);
  WNT = 0;
  curve->DrawClient(&dc);
  const auto pieces = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->points.size(), 3000u);
  EXPECT_EQ(pieces[1]->points.size(), 3000u);
  EXPECT_EQ(pieces[2]->points.size(), 3u);
  EXPECT_EQ(pieces[1]->points.front(), pieces[0]->points.back()) << "no gap between pieces";
  EXPECT_EQ(pieces[2]->points.front(), pieces[1]->points.back());
  EXPECT_EQ(pieces[0]->points.front(), CPoint(100, kBodyTop + 1));
  // The cache is back in plot units afterwards.
  EXPECT_EQ(curve->m_pPoints[6000].y, YOf(curve, 1750));
  // With WNT set the context takes the whole line at once.
  WNT = 1;
  dc.Clear();
  curve->DrawClient(&dc);
  ASSERT_EQ(dc.OpsOfKind(DrawKind::Polyline).size(), 1u);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polyline)[0]->points.size(), 6001u);
}

TEST_F(CurveDraw, AMirrorFillDrawsTheLineMirroredAlongTheHole) {
  CWellObj* well = BentWell();
  CCurveObj* curve = CurveOf({10, 20, 30, 40, 50, 60, 70, 80}, 1100, well);
  auto* fill = new CCurveFill;
  fill->m_Target = "GR";
  curve->AddFillCurve(fill);
  dc.IntersectClipRect(0, 0, 1000, 107);
  curve->DrawClient(&dc);
  const auto lines = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<CPoint>& line = lines[0]->points;
  const std::vector<CPoint>& mirror = lines[1]->points;
  ASSERT_EQ(line.size(), mirror.size());
  ASSERT_GE(line.size(), 8u);
  bool bent = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const int offset = well->GetOffsetX(curve->YCoorToDepth(line[i].y));
    bent = bent || offset != 0;
    EXPECT_EQ(line[i].x, 100 + 200 * (10 * int(i + 1)) / 100 + offset) << i;
    EXPECT_EQ(mirror[i], CPoint(100 + 300 + 2 * offset - line[i].x, line[i].y)) << i;
  }
  EXPECT_TRUE(bent);
}

TEST_F(CurveDraw, SticksAndBarsStartAtTheLeftEdge) {
  CCurveObj* curve = CurveOf({10, 50, 90});
  curve->m_bLine = 0;
  curve->m_bStick = 1;
  curve->DrawClient(&dc);
  // Sticks for every point after the first.
  // The first sample lies on the head's bottom and is drawn just below it, with the second.
  EXPECT_EQ(dc.Describe(false), (std::vector<std::string>{"LineTo (100,101)-(200,101)", "LineTo (100,102)-(280,102)"}));
  dc.Clear();
  curve->m_bStick = 0;
  curve->m_bLine = 1;
  curve->m_CurveOperation = CURVE_OP_STEP;
  curve->InitVokObject();
  curve->DrawClient(&dc);
  EXPECT_EQ(dc.Describe(false), (std::vector<std::string>{"LineTo (100,101)-(120,101)", "LineTo (100,101)-(200,101)",
                                                          "LineTo (100,102)-(280,102)"}));
}

// The points of a symbol of radius 3 around p: the polygon, the ellipse's
// box, or the cross's first stroke.
std::vector<CPoint> SymbolPoints(int type, CPoint p) {
  switch (type) {
    case 0: return {{p.x - 3, p.y - 3}, {p.x + 3, p.y - 3}, {p.x + 3, p.y + 3}, {p.x - 3, p.y + 3}};
    case 1: return {{p.x - 3, p.y}, {p.x, p.y - 3}, {p.x + 3, p.y}, {p.x, p.y + 3}};
    case 3: return {{p.x + 3, p.y}, {p.x - 3, p.y + 3}, {p.x - 3, p.y - 3}};
    default: return {{p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}};
  }
}

TEST_F(CurveDraw, SymbolsKeepTheirPixelsOnScreenAndScaleInPrint) {
  CCurveObj* curve = CurveOf({50, 50});
  curve->m_bLine = 0;
  curve->m_bPoints = 1;
  curve->m_SymbolRadius = 3;
  struct Case {
    DcKind kind;
    int zoom;
    CPoint centre;  // of the first symbol, in the units it is drawn in
    int mapMode;
  };
  // The first point lies at (200, 101); zoomed twice on screen it is at pixel (400, 202).
  for (const Case& c :
       {Case{DcKind::Screen, 2, {400, 202}, MM_TEXT}, Case{DcKind::Printer, 2, {200, 101}, MM_ANISOTROPIC}}) {
    SCOPED_TRACE(c.kind == DcKind::Screen ? "screen" : "print");
    CRecordingDC out(c.kind, CSize(4000, 8000));
    out.SetMapMode(MM_ANISOTROPIC);
    out.SetWindowExt(1, 1);
    out.SetViewportExt(c.zoom, c.zoom);
    for (int type = 0; type <= 4; ++type) {
      curve->m_SymbolType = type;
      out.Clear();
      curve->DrawClient(&out);
      const RecordedOp* first = nullptr;
      for (const RecordedOp& op : out.Ops())
        if (op.kind != DrawKind::MoveTo) {
          first = &op;
          break;
        }
      ASSERT_NE(first, nullptr) << type;
      EXPECT_EQ(first->state.mapMode, c.mapMode) << type;
      const std::vector<CPoint> drawn =
          type == 2 ? std::vector<CPoint>{first->rect.TopLeft(), first->rect.BottomRight()} : first->points;
      EXPECT_EQ(drawn, SymbolPoints(type, c.centre)) << type;
    }
    EXPECT_EQ(out.GetMapMode(), MM_ANISOTROPIC) << "the mapping comes back";
    EXPECT_TRUE(out.SelectionRestored());
  }
}

TEST_F(CurveDraw, AGridCurveIsAVerticalLineOverTheVisiblePart) {
  CTrackObj* track = NewTrack();
  CCurveObj* grid = AddCurve(track, File("none.vok"), "50");
  EXPECT_EQ(grid->m_bNoData, 1) << "no such file";
  dc.IntersectClipRect(0, 300, 4000, 500);
  grid->DrawClient(&dc);
  EXPECT_EQ(dc.Describe(), (std::vector<std::string>{"MoveTo (200,300)", "LineTo (200,300)-(200,500)"}));
  // A patterned style draws it point by point.
  dc.Clear();
  grid->m_LineStyle = 2;
  grid->DrawClient(&dc);
  EXPECT_GT(dc.OpsOfKind(DrawKind::LineTo).size(), 10u);
  for (const CPoint& p : LineEnds(dc)) EXPECT_EQ(p.x, 200);
}

TEST_F(CurveDraw, AScaleThatMapsNothingDrawsNothing) {
  CCurveObj* curve = CurveOf(std::vector<float>(20, 42.0f));
  curve->m_LeftValue = curve->m_RightValue = 42;
  curve->m_bStick = 1;
  curve->m_bPoints = 1;
  curve->InitVokObject();
  curve->ReadValues(1000, 1001);
  curve->m_SelectRect = CRect(100, 101, 300, 110);
  curve->DrawClient(&dc);
  EXPECT_EQ(Drawn(dc), 2) << "only the segment's top and bottom marks";
  dc.Clear();
  curve->DrawSelect(&dc);
  EXPECT_EQ(Drawn(dc), 0);
}

TEST_F(CurveDraw, MissingSamplesBreakTheLineAndDrawNowhere) {
  std::vector<float> samples = {10, 20, 30, VOK_NULL_VALUE, -999.25f, 40, 50, 60};
  CCurveObj* curve = CurveOf(samples);
  curve->m_bStick = 1;
  curve->m_bPoints = 1;
  curve->DrawClient(&dc);
  const auto lines = dc.OpsOfKind(DrawKind::Polyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points, (std::vector<CPoint>{{120, 101}, {140, 101}, {160, 102}}));
  EXPECT_EQ(lines[1]->points, (std::vector<CPoint>{{180, 105}, {200, 106}, {220, 107}}));
  // Nothing at the depths of the two missing samples, at y 103 and 104: a
  // symbol for each of the six others, sticks for five.
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polygon).size(), 6u);
  const auto sticks = dc.OpsOfKind(DrawKind::LineTo);
  ASSERT_EQ(sticks.size(), 5u);
  for (const RecordedOp* op : sticks) EXPECT_TRUE(op->points[1].y != 103 && op->points[1].y != 104) << op->Describe();
  // The segment's values break the same way.
  dc.Clear();
  curve->ReadValues(1000, 1000.875);
  curve->m_SelectRect = CRect(100, 100, 300, 108);
  curve->DrawSelect(&dc);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::Polyline).size(), 2u);
}

TEST_F(CurveDraw, ACurveWithoutItsDataDrawsNothingInItsBody) {
  CTrackObj* track = NewTrack();
  CCurveObj* curve = AddCurve(track, File("missing.vok"), "GR");
  curve->DrawClient(&dc);
  EXPECT_EQ(Drawn(dc), 0);
  EXPECT_TRUE(dc.Ops().empty());
}

}  // namespace
