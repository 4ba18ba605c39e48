// The curve's fills on the recording context: against each kind of target,
// paired depth by depth with another curve, grid curves, the runs of a
// pattern curve and its failure latch, and a target deleted through the view.
#include <algorithm>
#include <map>

#include "CurveTestSupport.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokFaults.h"
#include "suite/drawres/FillFunctions.h"

namespace {

class CurveFill : public CurveTest {
 protected:
  ~CurveFill() override { CVokFaults::Reset(); }

  // A file holding the curves named, each from its top every step with the values the function gives.
  struct CurveSpec {
    const char* name;
    double top, bottom, step;
    std::function<float(double)> values;
  };
  std::string FileOf(std::initializer_list<CurveSpec> curves) {
    const std::string path = File("w.vok");
    CVokFixture fixture(path);
    for (const CurveSpec& c : curves) fixture.Curve(c.name, "-", c.top, c.bottom, c.step, c.values);
    EXPECT_TRUE(fixture.Build());
    return path;
  }
  static CCurveFill* FillTo(CCurveObj* curve, const char* target, WORD side = CURVE_FILL_BOTH) {
    auto* fill = new CCurveFill;
    fill->m_Target = target;
    fill->m_FillSide = side;
    curve->AddFillCurve(fill);
    return fill;
  }
  // The fill polygons drawn, each as its points.
  static std::vector<std::vector<CPoint>> Polygons(const CRecordingDC& dc) {
    std::vector<std::vector<CPoint>> polygons;
    for (const RecordedOp& op : dc.Ops()) {
      if (op.kind == DrawKind::Polygon) polygons.push_back(op.points);
      if (op.kind == DrawKind::PolyPolygon) {
        size_t at = 0;
        for (int n : op.counts) {
          polygons.emplace_back(op.points.begin() + at, op.points.begin() + at + n);
          at += static_cast<size_t>(n);
        }
      }
    }
    return polygons;
  }
  static bool HasVertexX(const std::vector<std::vector<CPoint>>& polygons, int x) {
    for (const auto& polygon : polygons)
      for (const CPoint& p : polygon)
        if (p.x == x) return true;
    return false;
  }

  CRecordingDC dc{DcKind::Screen, CSize(4000, 4000)};
};

TEST_F(CurveFill, EdgesMirrorAndAnotherCurveAreFilledOverTheVisibleRange) {
  const std::string path = FileOf({{"GR", 1000, 1100, 0.125, [](double) { return 60.0f; }},
                                   {"SP", 1000, 1100, 0.125, [](double) { return 20.0f; }}});
  CTrackObj* track = NewTrack();
  CCurveObj* sp = AddCurve(track, path, "SP");  // at x 140
  CCurveObj* gr = AddCurve(track, path, "GR");  // at x 220
  dc.IntersectClipRect(0, 200, 4000, 300);
  struct Case {
    const char* target;
    int expectedX;  // a vertex of the fill besides the curve's own
  };
  for (const Case& c : {Case{"LEDG", 101}, Case{"REDG", 300}, Case{"GR", 180}, Case{"SP", 140}}) {
    SCOPED_TRACE(c.target);
    gr->RemoveAllFillCurve();
    FillTo(gr, c.target);
    dc.Clear();
    gr->DrawFill(nullptr, &dc);
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(HasVertexX(polygons, 220));
    EXPECT_TRUE(HasVertexX(polygons, c.expectedX));
    // Over the visible range only: two samples above and below the clip at most.
    for (const CPoint& p : polygons[0]) EXPECT_TRUE(p.y >= 198 && p.y <= 302) << p.y;
  }
  // A target that is not in the track draws nothing.
  gr->RemoveAllFillCurve();
  FillTo(gr, "AC");
  dc.Clear();
  gr->DrawFill(nullptr, &dc);
  EXPECT_TRUE(Polygons(dc).empty());
  static_cast<void>(sp);
}

TEST_F(CurveFill, GridCurvesFillBoxesAndSwapTheSideWhenTargeted) {
  const std::string path = FileOf({{"GR", 1000, 1100, 0.125, [](double) { return 75.0f; }},
                                   {"SP", 1000, 1100, 0.125, [](double) { return 25.0f; }}});
  CTrackObj* track = NewTrack();
  CCurveObj* grid = AddCurve(track, path, "50");  // its line at x 200
  CCurveObj* right = AddCurve(track, path, "GR");  // x 250, right of the grid line
  CCurveObj* left = AddCurve(track, path, "SP");   // x 150
  dc.IntersectClipRect(0, 200, 4000, 300);
  // The fill's side "left of the curve" is, from the grid line, its right.
  for (CCurveObj* curve : {right, left}) {
    SCOPED_TRACE(curve->GetDisplayName().str());
    FillTo(curve, "50", CURVE_FILL_LEFT);
    dc.Clear();
    curve->DrawFill(nullptr, &dc);
    const auto polygons = Polygons(dc);
    EXPECT_EQ(polygons.empty(), curve == left) << "only a curve right of the line has area left of it";
    if (!polygons.empty()) {
      EXPECT_TRUE(HasVertexX(polygons, 200));
    }
  }
  // A grid curve's own fills are boxes from its line, one unit past the range.
  struct Case {
    const char* target;
    CRect box;
  };
  for (const Case& c : {Case{"LEDG", CRect(100, 199, 200, 301)}, Case{"REDG", CRect(200, 199, 300, 301)}}) {
    SCOPED_TRACE(c.target);
    grid->RemoveAllFillCurve();
    FillTo(grid, c.target);
    dc.Clear();
    grid->DrawFill(nullptr, &dc);
    const auto boxes = dc.OpsOfKind(DrawKind::FillRect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->rect, c.box);
  }
  grid->RemoveAllFillCurve();
  FillTo(grid, "GR");
  dc.Clear();
  grid->DrawFill(nullptr, &dc);
  const auto polygons = Polygons(dc);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_TRUE(HasVertexX(polygons, 200) && HasVertexX(polygons, 250));
}

// Curve A holds 20 everywhere; curve B's value tells its depth, so that a
// pair of fill vertices at one Y shows whether they come from one depth.
class CurvePairing : public CurveFill {
 protected:
  static float DepthValue(double d) { return float((d - 1000) * 8); }  // x = 100 + 2 v

  // For every pair of vertices at one Y (side 2: the first line forward,
  // the second backward), B's x must be the one of that Y's depth.
  void ExpectPairedByDepth(const CCurveObj* a) {
    const auto polygons = Polygons(dc);
    ASSERT_EQ(polygons.size(), 1u);
    const std::vector<CPoint>& polygon = polygons[0];
    const size_t n = polygon.size() / 2;
    ASSERT_GE(n, 2u);
    for (size_t i = 0; i < n; ++i) {
      const CPoint own = polygon[i];
      const CPoint other = polygon[polygon.size() - 1 - i];
      EXPECT_EQ(own.y, other.y) << i;
      EXPECT_EQ(own.x, 140) << i;
      const double depth = a->m_TopDepth + (own.y - a->GetRect().top) * kDepC;
      EXPECT_EQ(other.x, 100 + static_cast<int>(2 * DepthValue(depth))) << "y " << own.y;
    }
  }
};

TEST_F(CurvePairing, CurvesThatStartApartArePairedByDepthWhicheverIsClipped) {
  // B's data start 10 samples (1.25 m, 10 units) below A's.
  const std::string path = FileOf({{"A", 1000, 1100, 0.125, [](double) { return 20.0f; }},
                                   {"B", 1001.25, 1100, 0.125, DepthValue}});
  CTrackObj* track = NewTrack();
  CCurveObj* a = AddCurve(track, path, "A");
  AddCurve(track, path, "B");
  FillTo(a, "B");
  // The clip starts above both, between the two tops, at B's top, and below both.
  for (int clipTop : {100, 104, 110, 150}) {
    SCOPED_TRACE(clipTop);
    dc.Clear();
    dc.SelectClipRgn(nullptr);
    dc.IntersectClipRect(0, clipTop, 4000, clipTop + 40);
    a->DrawFill(nullptr, &dc);
    ExpectPairedByDepth(a);
    if (HasFatalFailure()) return;
    // Only where both have samples.
    const auto polygons = Polygons(dc);
    for (const CPoint& p : polygons[0]) EXPECT_GE(p.y, 110);
  }
}

TEST_F(CurvePairing, CurvesOfOtherStepsArePairedByDepth) {
  // B every 0.25 m: between its samples the fill takes the line between them.
  const std::string path = FileOf({{"A", 1000, 1100, 0.125, [](double) { return 20.0f; }},
                                   {"B", 1000, 1100, 0.25, DepthValue}});
  CTrackObj* track = NewTrack();
  CCurveObj* a = AddCurve(track, path, "A");
  AddCurve(track, path, "B");
  FillTo(a, "B");
  dc.IntersectClipRect(0, 120, 4000, 160);
  a->DrawFill(nullptr, &dc);
  ExpectPairedByDepth(a);
}

TEST_F(CurveFill, GapsOfEitherCurveStayOpen) {
  const std::string path =
      FileOf({{"A", 1000, 1100, 0.125, [](double d) { return d >= 1002 && d < 1002.5 ? VOK_NULL_VALUE : 20.0f; }},
              {"B", 1000, 1100, 0.125, [](double d) { return d >= 1004 && d < 1004.5 ? VOK_NULL_VALUE : 60.0f; }}});
  CTrackObj* track = NewTrack();
  CCurveObj* a = AddCurve(track, path, "A");
  AddCurve(track, path, "B");
  for (const char* target : {"B", "LEDG", "A"}) {
    SCOPED_TRACE(target);
    a->RemoveAllFillCurve();
    FillTo(a, target);
    dc.Clear();
    dc.SelectClipRgn(nullptr);
    dc.IntersectClipRect(0, 100, 4000, 160);
    a->DrawFill(nullptr, &dc);
    // A's gap lies at y 116 to 119, B's at 132 to 135.
    const auto polygons = Polygons(dc);
    EXPECT_EQ(polygons.size(), std::string(target) == "B" ? 3u : 2u);
    for (const auto& polygon : polygons)
      for (const CPoint& p : polygon) {
        EXPECT_FALSE(p.y >= 116 && p.y <= 119) << p.y;
        if (std::string(target) == "B") {
          EXPECT_FALSE(p.y >= 132 && p.y <= 135) << p.y;
        }
      }
  }
}

TEST_F(CurveFill, APatternCurveChoosesThePatternRunByRun) {
  const std::vector<float> lith = {3, 3, 3, 7, 7, 300, 300, 4};
  const std::string path = File("w.vok");
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "-", 1000, 1100, 0.125, [](double) { return 50.0f; })
                  .Curve("LITH", "-", 1010, 1010.875, 0.125, lith)
                  .Build());
  CTrackObj* track = NewTrack();
  CCurveObj* gr = AddCurve(track, path, "GR");
  CCurveFill* fill = FillTo(gr, "LEDG");
  fill->m_PatternCurve = "LITH";
  gr->DrawFill(nullptr, &dc);
  const auto polygons = Polygons(dc);
  ASSERT_EQ(polygons.size(), 2u);
  // Pattern 3 over samples 0 to 3 (y 180 to 183), pattern 7 over 3 to 5 (y 183 to 185).
  auto rows = [](const std::vector<CPoint>& polygon) {
    int low = 1 << 30, high = -(1 << 30);
    for (const CPoint& p : polygon) {
      low = std::min(low, static_cast<int>(p.y));
      high = std::max(high, static_cast<int>(p.y));
    }
    return std::pair{low, high};
  };
  // Each band's points start two samples above it and end one below, as every point run does.
  EXPECT_EQ(rows(polygons[0]), (std::pair{178, 184}));
  EXPECT_EQ(rows(polygons[1]), (std::pair{181, 186}));
}

TEST_F(CurveFill, AMissingPatternCurveStopsTheFillsUntilTheCurveIsReadAgain) {
  const std::string path = FileOf({{"GR", 1000, 1100, 0.125, [](double) { return 50.0f; }}});
  CTrackObj* track = NewTrack();
  CCurveObj* gr = AddCurve(track, path, "GR");
  FillTo(gr, "LEDG")->m_PatternCurve = "LITH";  // not in the file
  FillTo(gr, "REDG");
  gr->DrawFill(nullptr, &dc);
  EXPECT_TRUE(Polygons(dc).empty()) << "the later fill stops too";
  EXPECT_EQ(gr->m_bNoPatternCurve, 1);
  // Later paints do not look again: the file is not even opened.
  CVokFaults::Arm(VokFault::ObjectOpen);
  dc.Clear();
  gr->DrawFill(nullptr, &dc);
  EXPECT_TRUE(Polygons(dc).empty());
  {
    CLogIO file(path.c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READ));
    EXPECT_LT(file.OpenCurve("GR"), 0) << "the armed fault was still waiting";
    file.Close();
  }
  // Reading the curve again clears the latch.
  gr->RemoveAllFillCurve();
  FillTo(gr, "LEDG")->m_PatternCurve = "GR";
  gr->InitVokObject();
  EXPECT_EQ(gr->m_bNoPatternCurve, 0);
  dc.Clear();
  gr->DrawFill(nullptr, &dc);
  EXPECT_FALSE(Polygons(dc).empty());
}

}  // namespace
