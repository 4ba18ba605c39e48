// The cache of the visible depth window and the mapping of values to X:
// when the window is rebuilt, what missing samples become, the scales, the
// curve operations, grid curves and the selected segment's values.
#include <cmath>
#include <limits>

#include "CurveTestSupport.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokFaults.h"

namespace {

class CurveCache : public CurveTest {
 protected:
  ~CurveCache() override { CVokFaults::Reset(); }

  // A curve GR of the given samples from 1000 every 0.125 m.
  CCurveObj* CurveOf(std::vector<float> samples, double bottom = 1100) {
    const std::string path = File("w.vok");
    EXPECT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, bottom, 0.125, std::move(samples)).Build());
    if (!track) track = NewTrack(1000, bottom);
    return AddCurve(track, path, "GR");
  }
  // Whether the data library opens a file now (an armed open fault is still waiting).
  bool OpenWorks() const {
    CLogIO file(temp.File("w.vok").c_str());
    const bool ok = file.Open(VOK_OPEN_READ);
    file.Close();
    return ok;
  }

  CTrackObj* track = nullptr;
};

std::vector<float> Ramp(int count, float from = 0, float by = 1) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(from + by * i);
  return values;
}

TEST_F(CurveCache, MissingSamplesStayMissingAndHaveNoX) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  CCurveObj* curve = CurveOf({10, -999.25f, 20, -9999, nan, -999, inf, -9999.25f, 30, -9999.2f});
  curve->m_RightValue = 100;
  double top = 1000, bottom = 1001.125;
  float* values = nullptr;
  ASSERT_EQ(curve->GetValue(top, bottom, values), 10);
  const bool missing[] = {false, true, false, true, true, true, true, true, false, false};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(values[i] == VOK_NULL_VALUE, missing[i]);
    EXPECT_EQ(CCurveObj::HasX(curve->m_pPoints[static_cast<size_t>(i)]), !missing[i]);
  }
  // -9999.2 is no null value of the data files: clamped to the scale's left end.
  EXPECT_EQ(values[9], 0);
  EXPECT_EQ(curve->m_pPoints[9].x, 100);
  EXPECT_EQ(curve->m_pPoints[0].x, 120);
}

TEST_F(CurveCache, ValuesMapOntoTheScaleOrWrapBeyondIt) {
  struct Case {
    const char* what;
    WORD type;
    float left, right;
    short second;
    float value;
    float cached;
    int x;
  };
  // The column runs from 100 to 300.
  const Case cases[] = {
      {"linear", CURVE_SCALE_LINEAR, 0, 150, 0, 75, 75, 200},
      {"clamped to the right", CURVE_SCALE_LINEAR, 0, 150, 0, 180, 150, 300},
      {"reversed scale", CURVE_SCALE_LINEAR, 150, 0, 0, 30, 30, 260},
      {"wrapping keeps the value", CURVE_SCALE_LINEAR, 0, 150, 2, 180, 180, 340},
      {"unclamped on the page", CURVE_SCALE_LINEAR, 0, 150, -1, 10000, 10000, 850},
      {"logarithmic", CURVE_SCALE_LOG, 1, 100, 0, 10, 10, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    track = nullptr;
    CCurveObj* curve = CurveOf({c.value, c.value});
    curve->m_ScaleType = c.type;
    curve->m_LeftValue = c.left;
    curve->m_RightValue = c.right;
    curve->m_SecondScale = c.second;
    curve->InitVokObject();
    double top = 1000, bottom = 1000.125;
    CPoint* points = nullptr;
    ASSERT_GE(curve->GetPoint(top, bottom, points), 2);
    EXPECT_EQ(curve->m_pValues[0], c.cached);
    EXPECT_EQ(points[0].x, c.x);
    EXPECT_EQ(points[0].y, kBodyTop + 1) << "never on the head's bottom";
    EXPECT_EQ(points[1].y, kBodyTop + 1);
  }
}

TEST_F(CurveCache, ALogScaleWithoutPositiveEndsBecomesATenthToAHundred) {
  CCurveObj* curve = CurveOf({0, 10, 0, 100});
  curve->m_ScaleType = CURVE_SCALE_LOG;
  curve->m_SecondScale = 2;  // so that nothing is clamped first
  curve->InitVokObject();
  double top = 1000, bottom = 1000.375;
  CPoint* points = nullptr;
  ASSERT_GE(curve->GetPoint(top, bottom, points), 4);
  EXPECT_FLOAT_EQ(curve->m_DrawLeft, 0.1f);
  EXPECT_FLOAT_EQ(curve->m_DrawRight, 100.0f);
  // A value of 0 takes the sample before it; the first takes 0.0001.
  EXPECT_FLOAT_EQ(curve->m_pValues[0], 0.0001f);
  EXPECT_FLOAT_EQ(curve->m_pValues[2], 10.0f);
  EXPECT_EQ(points[1].x, points[2].x);
  EXPECT_EQ(points[3].x, 300);
  EXPECT_LT(points[0].x, 100) << "beyond the left edge, to be folded";
}

TEST_F(CurveCache, EqualScaleEndsMapNothing) {
  // A constant curve: its left and right values are equal, and so are the file's minimum and maximum.
  CCurveObj* curve = CurveOf(std::vector<float>(9, 42.0f));
  curve->m_LeftValue = curve->m_RightValue = 5;
  curve->InitVokObject();
  EXPECT_EQ(curve->m_DrawLeft, 42);
  EXPECT_EQ(curve->m_DrawRight, 42);
  EXPECT_FALSE(curve->ScaleMapsValues());
  double top = 1000, bottom = 1001;
  CPoint* points = nullptr;
  const int count = curve->GetPoint(top, bottom, points);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) EXPECT_FALSE(CCurveObj::HasX(points[i])) << i;
  float* values = nullptr;
  ASSERT_GT(curve->GetValue(top, bottom, values), 0);
  EXPECT_EQ(values[0], 42) << "the values stay";
}

TEST_F(CurveCache, TheWindowIsRebuiltOnlyBeyondAQuarterStep) {
  CCurveObj* curve = CurveOf(Ramp(8001), 2000);
  double top = 1700, bottom = 1710;
  CPoint* points = nullptr;
  ASSERT_GT(curve->GetPoint(top, bottom, points), 0);
  // 5000 steps above the request; below it the curve's own range ends it.
  EXPECT_DOUBLE_EQ(curve->m_CacheTop, 1075);
  EXPECT_DOUBLE_EQ(curve->m_CacheBottom, 2000);
  struct Case {
    double above;  // steps above the cache's top
    bool rebuilds;
  };
  for (const Case& c : {Case{0.2, false}, Case{0.3, true}}) {
    SCOPED_TRACE(c.above);
    curve->InitVokObject();
    top = 1700, bottom = 1710;
    ASSERT_GT(curve->GetPoint(top, bottom, points), 0);
    // A rebuild opens the file: an armed open fault makes it find nothing.
    CVokFaults::Arm(VokFault::Open);
    top = 1075 - c.above * 0.125, bottom = 1080;
    const int count = curve->GetPoint(top, bottom, points);
    EXPECT_EQ(count == 0, c.rebuilds);
    EXPECT_EQ(OpenWorks(), c.rebuilds) << "the fault waits when nothing was opened";
    CVokFaults::Reset();
  }
}

TEST_F(CurveCache, PointsStartTwoSamplesAboveTheRequestValuesAtIt) {
  CCurveObj* curve = CurveOf(Ramp(801));
  struct Case {
    double top;
    int first;  // sample index of the first point
    int points;
    int values;
  };
  for (const Case& c : {Case{1000, 0, 44, 41}, Case{1000.125, 0, 44, 41}, Case{1001.25, 8, 44, 41}}) {
    SCOPED_TRACE(c.top);
    double top = c.top, bottom = c.top + 5;
    CPoint* points = nullptr;
    ASSERT_EQ(curve->GetPoint(top, bottom, points), c.points);
    EXPECT_EQ(points - curve->m_pPoints.get(), c.first);
    EXPECT_DOUBLE_EQ(curve->DepthOfPoint(points), 1000 + c.first * 0.125);
    top = c.top, bottom = c.top + 5;
    float* values = nullptr;
    ASSERT_EQ(curve->GetValue(top, bottom, values), c.values);
    EXPECT_EQ(values[0], (c.top - 1000) / 0.125);
  }
  // Wholly outside the data: nothing, and nothing is read.
  CVokFaults::Arm(VokFault::Open);
  double top = 1200, bottom = 1300;
  CPoint* points = nullptr;
  EXPECT_EQ(curve->GetPoint(top, bottom, points), 0);
  EXPECT_FALSE(OpenWorks());
}

TEST_F(CurveCache, ACacheHitReadsNothing) {
  CCurveObj* curve = CurveOf(Ramp(801));
  double top = 1010, bottom = 1020;
  CPoint* points = nullptr;
  ASSERT_GT(curve->GetPoint(top, bottom, points), 0);
  CVokFaults::Arm(VokFault::Open);
  for (double from : {1000.0, 1050.0, 1090.0}) {
    top = from, bottom = from + 10;
    EXPECT_GT(curve->GetPoint(top, bottom, points), 0) << from;
  }
  EXPECT_FALSE(OpenWorks()) << "the armed fault was still waiting";
}

TEST_F(CurveCache, AddAndSubtractTakeThePartnerDepthByDepth) {
  const std::string path = File("w.vok");
  // The partner starts 3 samples lower than the curve; one of its samples is missing.
  std::vector<float> partner(38, 1.0f);
  partner[10] = VOK_NULL_VALUE;
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("A", "-", 1000.375, 1005, 0.125, partner)
                  .Curve("B", "-", 1000, 1005, 0.125, std::vector<float>(41, 10.0f))
                  .Curve("C", "-", 1000, 1005, 0.25, Ramp(21))  // another step: the sample index
                  .Build());
  struct Case {
    const char* partner;
    WORD operation;
  };
  for (const Case& c : {Case{"A", CURVE_OP_ADD}, Case{"A", CURVE_OP_SUBTRACT}, Case{"C", CURVE_OP_ADD}}) {
    SCOPED_TRACE(std::string(c.partner) + (c.operation == CURVE_OP_ADD ? " +" : " -"));
    CTrackObj* track = NewTrack(1000, 1005);
    AddCurve(track, path, c.partner);
    CCurveObj* curve = AddCurve(track, path, "B");
    curve->m_CurveOperation = c.operation;
    curve->m_SecondScale = 1;
    curve->InitVokObject();
    double top = 1000, bottom = 1005;
    float* values = nullptr;
    ASSERT_EQ(curve->GetValue(top, bottom, values), 41);
    const float sign = c.operation == CURVE_OP_ADD ? 1 : -1;
    if (c.partner[0] == 'A') {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(values[i], 10) << "above the partner: " << i;
      EXPECT_EQ(values[3], 10 + sign);
      EXPECT_EQ(values[13], VOK_NULL_VALUE) << "its partner sample is missing";
      EXPECT_EQ(values[40], 10 + sign);
    } else {
      // Every other sample lies on the partner's grid: sample j of C at 2j of B.
      for (int j = 0; j <= 20; ++j) EXPECT_EQ(values[2 * j], 10 + j) << j;
    }
  }
}

TEST_F(CurveCache, AbsoluteValueLeavesMissingSamplesAlone) {
  CCurveObj* curve = CurveOf({-5, VOK_NULL_VALUE, 3});
  curve->m_CurveOperation = CURVE_OP_ABSOLUTE;
  curve->m_SecondScale = 1;
  double top = 1000, bottom = 1000.25;
  float* values = nullptr;
  ASSERT_EQ(curve->GetValue(top, bottom, values), 3);
  EXPECT_EQ(values[0], 5);
  EXPECT_EQ(values[1], VOK_NULL_VALUE);
  EXPECT_EQ(values[2], 3);
}

TEST_F(CurveCache, ANameLongerThanTheRecordOpensNothing) {
  const std::string path = File("w.vok");
  // The data library keeps 15 bytes of a name: the file has the 15-byte curve.
  ASSERT_TRUE(CVokFixture(path).Curve("ABCDEFGHIJKLMNO", "-", 1000, 1001, 0.125, Ramp(9)).Build());
  CTrackObj* track = NewTrack(1000, 1001);
  CCurveObj* longer = AddCurve(track, path, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(longer->m_bNoData, 1);
  EXPECT_EQ(longer->m_bObjFound, 0);
  CCurveObj* exact = AddCurve(track, path, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(exact->m_bNoData, 0);
  EXPECT_EQ(exact->m_bObjFound, 1);
}

TEST_F(CurveCache, GridCurvesAreShortNumbersUpToAHundred) {
  CCurveObj curve;
  curve.SetRect(CRect(100, 100, 300, 200));
  struct Case {
    const char* name;
    int grid;
    int x;
  };
  for (const Case& c : {Case{"25", 1, 150}, Case{"0", 1, 100}, Case{"100", 1, 300}, Case{"050", 1, 200},
                        Case{"250", 0, 0}, Case{"101", 0, 0}, Case{"2A", 0, 0}, Case{"0025", 0, 0}, Case{"", 0, 0}}) {
    SCOPED_TRACE(c.name);
    curve.m_VokObjName = c.name;
    EXPECT_EQ(curve.IsGridCurve(), c.grid);
    if (c.grid) {
      EXPECT_EQ(curve.GetGridValue(), c.x);
    }
  }
}

TEST_F(CurveCache, StretchingAlignsTheEndsAndKeepsGaps) {
  CCurveObj* curve = CurveOf({1, 2, 3, 4, VOK_NULL_VALUE, 6, 7, 8});
  curve->ReadValues(1000, 1000.375);
  ASSERT_EQ(curve->m_nOrgValues, 4);
  EXPECT_DOUBLE_EQ(curve->m_SegStep, 0.125);
  struct Case {
    double bottom;  // of the dragged segment
    std::vector<float> values;
  };
  const Case cases[] = {
      {1000.375, {1, 2, 3, 4}},  // onto the same count: the identity
      {1000.875, {1, 1 + 3.0f / 7, 1 + 6.0f / 7, 1 + 9.0f / 7, 1 + 12.0f / 7, 1 + 15.0f / 7, 1 + 18.0f / 7, 4}},
      {1000.125, {1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    curve->m_SelectRect = CRect(100, YOf(curve, 1000), 300, YOf(curve, c.bottom));
    curve->StretchValues();
    ASSERT_EQ(curve->m_nSegValues, static_cast<int>(c.values.size()));
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_FLOAT_EQ(curve->m_pSegValues[i], c.values[i]) << i;
    EXPECT_DOUBLE_EQ(curve->m_SegBottom, c.bottom);
  }
  // A missing base value: missing next to it, kept where a value falls on a sample.
  curve->ReadValues(1000.375, 1000.75);
  ASSERT_EQ(curve->m_nOrgValues, 4);  // 4, missing, 6, 7
  curve->m_SelectRect = CRect(100, YOf(curve, 1000), 300, YOf(curve, 1000.875));
  curve->StretchValues();
  ASSERT_EQ(curve->m_nSegValues, 8);
  EXPECT_FLOAT_EQ(curve->m_pSegValues[0], 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(curve->m_pSegValues[static_cast<size_t>(i)], VOK_NULL_VALUE) << i;
  EXPECT_FLOAT_EQ(curve->m_pSegValues[7], 7);
}

TEST_F(CurveCache, ADepthUnitOtherThanTheDocumentsDrawsNothing) {
  CCurveObj* curve = CurveOf(Ramp(9), 1001);
  doc.m_nDepthUnit = DEPTH_UNIT_FEET;
  curve->InitVokObject();
  double top = 1000, bottom = 1001;
  CPoint* points = nullptr;
  EXPECT_EQ(curve->GetPoint(top, bottom, points), 0);
  EXPECT_EQ(curve->m_bNoData, 1);
}

}  // namespace
