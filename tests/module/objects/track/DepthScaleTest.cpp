// The one depth-scale rule: tick levels, label places by position and
// escapement, the vertical-depth curve of the data file, the real-depth
// flag and intervals that would divide by zero.
#include <cmath>
#include <set>

#include "TrackTestSupport.h"
#include "module/objects/track/DepthScale.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

using DepthScale = TrackTest;

// Ten plot units per metre, depth 0 at Y 0, a column from x 0 to 40.
DepthScaleArea Column(double top, double bottom, const std::string& well = "") {
  DepthScaleArea area;
  area.left = 0;
  area.right = 40;
  area.yToDepth = [](int y) { return y / 10.0; };
  area.depthToY = [](double d) { return static_cast<int>(std::floor(d * 10 + 0.5)); };
  area.rangeTop = static_cast<int>(std::lround(top * 10));
  area.rangeBottom = static_cast<int>(std::lround(bottom * 10));
  area.labelTop = -100000;
  area.labelBottom = 100000;
  area.wellName = well;
  return area;
}

struct Tick {
  int y;
  int x1;
  int x2;
  COLORREF colour;
};

std::vector<Tick> Ticks(const CRecordingDC& dc) {
  std::vector<Tick> ticks;
  for (const RecordedOp* op : Lines(dc))
    ticks.push_back({op->points[0].y, op->points[0].x, op->points[1].x, op->state.pen.color});
  return ticks;
}

std::set<int> TickYs(const CRecordingDC& dc) {
  std::set<int> ys;
  for (const Tick& t : Ticks(dc)) ys.insert(t.y);
  return ys;
}

std::vector<std::string> LabelTexts(const CRecordingDC& dc) {
  std::vector<std::string> texts;
  for (const RecordedOp* op : Texts(dc)) texts.push_back(op->text);
  return texts;
}

TEST_F(DepthScale, ThreeLevelsOverTheVisibleRange) {
  CRecordingDC dc;
  DrawDepthScale(&dc, DEPTH_SCALE(), Column(3.4, 47.9));
  const std::set<int> ys = TickYs(dc);
  ASSERT_FALSE(ys.empty());
  EXPECT_EQ(*ys.begin(), 40);
  EXPECT_EQ(*ys.rbegin(), 470);
  EXPECT_EQ(ys.size(), 44u);
  for (const Tick& t : Ticks(dc)) {
    const int d = t.y / 10;
    const COLORREF expected = d % 10 == 0 ? 0x000000 : d % 5 == 0 ? 0x808080 : 0xC0C0C0;
    EXPECT_EQ(t.colour, expected) << d;
    const int length = d % 10 == 0 ? 12 : d % 5 == 0 ? 8 : 5;
    EXPECT_EQ(std::abs(t.x2 - t.x1), length) << d;
  }
  EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"10", "20", "30", "40"}));
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(DepthScale, LabelPositionAndEscapementPlaceTicksAndLabels) {
  struct Case {
    int position;
    int escapement;
    UINT align;
    CPoint at;        // of the label at depth 10 (Y 100)
    bool leftTicks;
    bool rightTicks;
  };
  // Label font height 10: half of it is 5.
  const Case cases[] = {
      {1, 2700, TA_CENTER | TA_BOTTOM, {2, 100}, false, true},
      {1, 0, TA_LEFT | TA_BOTTOM, {2, 105}, false, true},
      {2, 2700, TA_CENTER | TA_TOP, {38, 100}, true, false},
      {2, 0, TA_RIGHT | TA_BOTTOM, {38, 105}, true, false},
      {3, 2700, TA_CENTER | TA_BOTTOM, {15, 100}, true, true},
      {3, 0, TA_CENTER | TA_BOTTOM, {20, 105}, true, true},
      {0, 2700, 0, {0, 0}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " escapement " << c.escapement);
    DEPTH_SCALE scale;
    scale.nLabelPos = c.position;
    scale.lfLabelFont.lfEscapement = c.escapement;
    CRecordingDC dc;
    DrawDepthScale(&dc, scale, Column(5, 15));
    const auto texts = Texts(dc);
    if (c.position == 0) {
      EXPECT_TRUE(texts.empty());
    } else {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0]->text, "10");
      EXPECT_EQ(texts[0]->point, c.at);
      EXPECT_EQ(texts[0]->state.textAlign, c.align);
    }
    bool left = false, right = false;
    for (const Tick& t : Ticks(dc)) {
      left |= t.x1 == 0;
      right |= t.x1 == 40;
    }
    EXPECT_EQ(left, c.leftTicks);
    EXPECT_EQ(right, c.rightTicks);
  }
}

TEST_F(DepthScale, LabelsMustFitTheLabelBandAndPensOfWidthZeroDrawNoTicks) {
  DEPTH_SCALE scale;
  scale.TickPen[0].lopnWidth.x = 0;
  scale.TickPen[2].lopnWidth.x = 0;
  DepthScaleArea area = Column(5, 35);
  // Half the label extent is 10 / 2 + 2 = 7: the label at Y 100 needs 93..107.
  area.labelTop = 94;
  CRecordingDC dc;
  DrawDepthScale(&dc, scale, area);
  EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"20", "30"}));
  for (const Tick& t : Ticks(dc)) EXPECT_EQ(t.colour, 0x808080u);
  EXPECT_EQ(TickYs(dc), (std::set<int>{150, 250, 350}));
}

TEST_F(DepthScale, RealDepthFlagMasksTheFirstCharacter) {
  EXPECT_EQ(DepthLabelText(120, 0, false, 0), "X20");
  EXPECT_EQ(DepthLabelText(120, 0, false, 1), "120");
  EXPECT_EQ(DepthLabelText(120, 108.25, true, 1), "108.2500");
  EXPECT_EQ(DepthLabelText(-5, 0, false, 1), "-5");
  DEPTH_SCALE scale;
  scale.bRealDepth = 0;
  CRecordingDC dc;
  DrawDepthScale(&dc, scale, Column(115, 125));
  EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"X20"}));
}

TEST_F(DepthScale, IntervalsBelowOneCountAsOne) {
  DEPTH_SCALE scale;
  scale.nTick[0] = 0;
  scale.nTick[1] = -3;
  scale.nTick[2] = 0;
  CRecordingDC dc;
  DrawDepthScale(&dc, scale, Column(10, 13));
  // Every whole depth is a multiple of 1: level 2 and labelled.
  EXPECT_EQ(TickYs(dc), (std::set<int>{110, 120, 130}));
  EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"11", "12", "13"}));
}

// A data file with a vertical-depth curve TVD = 0.9 x depth over [top, bottom].
class DepthScaleCurve : public DepthScale {
 protected:
  std::string File(const std::string& name, double top, double bottom, bool badTop = false) {
    const std::string path = temp.File(name);
    CVokFixture fixture(path);
    fixture.Curve(kVerticalDepthCurve, "M", top, bottom, 0.125, [=](double d) {
      return badTop && d < top + 0.01 ? -99999.0f : static_cast<float>(0.9 * d);
    });
    fixture.Curve("GR", "API", 0, 500, 0.125, [](double) { return 50.0f; });
    EXPECT_TRUE(fixture.Build());
    return path;
  }

  static CRecordingDC* Draw(CRecordingDC& dc, const std::string& path, int type, double top, double bottom) {
    DEPTH_SCALE scale;
    scale.nDepthType = type;
    DrawDepthScale(&dc, scale, Column(top, bottom, path));
    return &dc;
  }
};

TEST_F(DepthScaleCurve, GoodCurveGivesVerticalTicksOrVerticalLabels) {
  const std::string path = File("good.vok", 0, 400);
  CRecordingDC measured, vertical, both;
  Draw(measured, path, DEPTH_TYPE_MEASURED, 100, 150);
  Draw(vertical, path, DEPTH_TYPE_VERTICAL, 100, 150);
  Draw(both, path, DEPTH_TYPE_BOTH, 100, 150);
  EXPECT_EQ(*TickYs(measured).begin(), 1010);
  EXPECT_EQ(LabelTexts(measured), (std::vector<std::string>{"110", "120", "130", "140", "150"}));
  // Depth type 1: the tick of 120 lies at the curve's 108.
  EXPECT_EQ(*TickYs(vertical).begin(), 909);
  EXPECT_EQ(*TickYs(vertical).rbegin(), 1350);
  EXPECT_EQ(LabelTexts(vertical), (std::vector<std::string>{"110", "120", "130", "140", "150"}));
  // Depth type 2: ticks at measured depth, labelled with the curve's values.
  EXPECT_EQ(TickYs(both), TickYs(measured));
  EXPECT_EQ(LabelTexts(both), (std::vector<std::string>{"99.0000", "108.0000", "117.0000", "126.0000", "135.0000"}));
}

TEST_F(DepthScaleCurve, PartialCurveCutsOnlyVerticalScales) {
  const std::string path = File("partial.vok", 120, 140);
  CRecordingDC measured, both;
  Draw(measured, path, DEPTH_TYPE_MEASURED, 100, 150);
  Draw(both, path, DEPTH_TYPE_BOTH, 100, 150);
  // A measured column covers its whole range whatever the curve spans.
  EXPECT_EQ(*TickYs(measured).begin(), 1010);
  EXPECT_EQ(*TickYs(measured).rbegin(), 1500);
  // A vertical one is cut to the curve's range.
  EXPECT_EQ(*TickYs(both).begin(), 1210);
  EXPECT_EQ(*TickYs(both).rbegin(), 1400);
  EXPECT_EQ(LabelTexts(both), (std::vector<std::string>{"117.0000", "126.0000"}));
}

TEST_F(DepthScaleCurve, UnusableOrMissingCurveShowsMeasuredDepthOverTheWholeRange) {
  const std::string bad = File("bad.vok", 100, 140, true);
  const std::string none = temp.File("none.vok");
  ASSERT_TRUE(CVokFixture(none).Curve("GR", "API", 0, 500, 0.125, [](double) { return 1.0f; }).Build());
  struct Case {
    const std::string* path;
    int type;
  };
  const std::string missing = temp.File("missing.vok");
  for (const Case& c : {Case{&bad, 1}, Case{&bad, 2}, Case{&none, 1}, Case{&none, 2}, Case{&missing, 2}}) {
    SCOPED_TRACE(*c.path + " type " + std::to_string(c.type));
    CRecordingDC dc;
    Draw(dc, *c.path, c.type, 100, 150);
    EXPECT_EQ(*TickYs(dc).begin(), 1010);
    EXPECT_EQ(*TickYs(dc).rbegin(), 1500);
    EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"110", "120", "130", "140", "150"}));
  }
}

TEST_F(DepthScaleCurve, DepthBarTakesTheCurveStepAndTestsItsUnit) {
  const std::string path = File("bar.vok", 0, 400);
  DEPTH_SCALE scale;
  scale.nDepthType = DEPTH_TYPE_BOTH;
  double step = 0;
  DepthScaleArea area = Column(100, 120, path);
  area.curveStep = &step;
  area.unitOk = [](const char* unit) { return std::string(unit) == "FEET"; };
  CRecordingDC dc;
  DrawDepthScale(&dc, scale, area);
  EXPECT_EQ(LabelTexts(dc), (std::vector<std::string>{"110", "120"}));
  area.unitOk = [](const char* unit) { return std::string(unit) == "M"; };
  CRecordingDC accepted;
  DrawDepthScale(&accepted, scale, area);
  EXPECT_EQ(step, 0.125);
  EXPECT_EQ(LabelTexts(accepted), (std::vector<std::string>{"99.0000", "108.0000"}));
}

}  // namespace
