// The one depth-scale rule: tick levels, label places by position and
// escapement, the vertical-depth curve of the data file, the real-depth
// flag and intervals that would divide by zero; and what it costs: only
// the ticks around the clip box are drawn, and ticks that share a device
// row are drawn once a level with the same pixels as one by one.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "TrackTestSupport.h"
#include "module/objects/track/DepthScale.h"
#include "platform/gdi/SelectGuard.h"
#include "render/ImageDC.h"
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

TEST_F(DepthScaleCurve, VerticalTicksAreCutToTheClipToo) {
  const std::string path = File("clip.vok", 0, 400);
  CRecordingDC whole, clipped;
  Draw(whole, path, DEPTH_TYPE_VERTICAL, 0, 400);
  clipped.IntersectClipRect(0, 2000, 40, 2400);
  Draw(clipped, path, DEPTH_TYPE_VERTICAL, 0, 400);
  std::set<int> inClip;
  for (int y : TickYs(whole)) {
    if (y >= 2000 && y <= 2400) inClip.insert(y);
  }
  ASSERT_EQ(inClip.size(), 44u);  // depths 223 to 266, 0.9 of them 9 units apart
  std::set<int> drawn = TickYs(clipped);
  EXPECT_LT(drawn.size(), TickYs(whole).size() / 4);
  for (int y : drawn) EXPECT_NEAR(y, 2200, 300);
  std::erase_if(drawn, [](int y) { return y < 2000 || y > 2400; });
  EXPECT_EQ(drawn, inClip);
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

// Horizontal lines of the depth column at [left, right]: its ticks.
std::vector<Tick> ColumnTicks(const CRecordingDC& dc, int left, int right) {
  std::vector<Tick> ticks;
  for (const Tick& t : Ticks(dc)) {
    if (t.x1 >= left && t.x1 <= right && t.x2 >= left && t.x2 <= right) ticks.push_back(t);
  }
  return ticks;
}

TEST_F(DepthScale, MiddlePageOfALongWellDrawsTheTicksAroundItsClipOnly) {
  // 20,000 m at 1:500: about 157,000 plot units, some 135 printed pages.
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 0, 20000);
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  // A page that begins 20 units (2.5 m) below the tick of 10000 m, whose
  // label (50 units long, centred on its tick) reaches into the page.
  track->m_DepthLabelFont.lfHeight = -20;
  const CSize page(827, 1169);
  const int labelY = track->DepthToYCoor(10000);
  CRecordingDC printed(DcKind::Printer, page);
  printed.SetWindowOrg(0, labelY + 20);
  track->DrawDepth(nullptr, &printed);
  CRect clip;
  printed.GetClipBox(&clip);
  ASSERT_EQ(clip, CRect(0, labelY + 20, page.cx, labelY + 20 + page.cy));

  // The whole column on one tall context, cut to the page afterwards.
  CRecordingDC whole(DcKind::Printer, CSize(page.cx, track->GetRect().bottom + page.cy));
  track->DrawDepth(nullptr, &whole);
  auto onPage = [&](const std::vector<Tick>& ticks) {
    std::vector<std::pair<int, COLORREF>> kept;
    for (const Tick& t : ticks) {
      if (t.y >= clip.top && t.y <= clip.bottom) kept.emplace_back(t.y, t.colour);
    }
    return kept;
  };
  const std::vector<Tick> pageTicks = ColumnTicks(printed, 0, 40);
  const std::vector<Tick> allTicks = ColumnTicks(whole, 0, 40);
  ASSERT_GT(allTicks.size(), 19000u);
  EXPECT_EQ(onPage(pageTicks), onPage(allTicks));
  // Beyond the page only the ticks whose labels may reach into it: the
  // length of the longest label (12 characters of 10 units) and a little.
  const int margin = 150;
  for (const Tick& t : pageTicks) {
    EXPECT_GE(t.y, clip.top - margin);
    EXPECT_LE(t.y, clip.bottom + margin);
  }
  EXPECT_LT(pageTicks.size(), onPage(pageTicks).size() + 2 * margin);
  // Labels that straddle the page's edges are drawn too, and no others beyond them.
  auto labels = [](const CRecordingDC& dc, int from, int to) {
    std::set<std::string> texts;
    for (const RecordedOp* op : Texts(dc)) {
      if (op->point.y >= from && op->point.y <= to && op->text != "DEPTH") texts.insert(op->text);
    }
    return texts;
  };
  const std::set<std::string> pageLabels = labels(printed, clip.top - margin, clip.bottom + margin);
  const std::set<std::string> straddling = labels(whole, clip.top - 20, clip.bottom + 20);
  const std::set<std::string> near = labels(whole, clip.top - margin, clip.bottom + margin);
  EXPECT_TRUE(pageLabels.count("10000"));
  EXPECT_TRUE(std::includes(pageLabels.begin(), pageLabels.end(), straddling.begin(), straddling.end()));
  EXPECT_TRUE(std::includes(near.begin(), near.end(), pageLabels.begin(), pageLabels.end()));
  EXPECT_EQ(labels(printed, -2147483647, 2147483647), pageLabels);
}

// Depths of 10^12 m on a column 2,000 units high: a whole depth per tick
// would never end; one device row after another it is 2,000 steps.
TEST_F(DepthScale, TicksCloserThanADevicePixelAreDrawnOnceALevelPerRow) {
  DepthScaleArea area = Column(0, 1);
  const double perUnit = 5e8;
  area.yToDepth = [=](int y) { return y * perUnit; };
  area.depthToY = [=](double d) { return static_cast<int>(std::floor(d / perUnit + 0.5)); };
  area.rangeTop = 0;
  area.rangeBottom = 2000;
  CRecordingDC dc;
  DrawDepthScale(&dc, DEPTH_SCALE(), area);
  std::map<int, std::multiset<COLORREF>> rows;
  for (const Tick& t : Ticks(dc)) {
    if (t.x1 == 0) rows[t.y].insert(t.colour);
  }
  ASSERT_EQ(rows.size(), 2001u);
  for (const auto& [y, colours] : rows) {
    EXPECT_EQ(colours, (std::multiset<COLORREF>{0xC0C0C0, 0x808080, 0x000000})) << y;
  }
  EXPECT_LE(Texts(dc).size(), 2001u);
}

// Ticks a few to a pixel: the rows drawn once a level look as the ticks
// drawn one by one, in depth order, would.
TEST_F(DepthScale, SharedRowsShowTheSamePixelsAsEveryTick) {
  const double perUnit = 7;
  DepthScaleArea area = Column(0, 1);
  area.yToDepth = [=](int y) { return y * perUnit; };
  area.depthToY = [=](double d) { return static_cast<int>(std::floor(d / perUnit + 0.5)); };
  area.rangeTop = 0;
  area.rangeBottom = 300;
  DEPTH_SCALE scale;
  scale.nLabelPos = DEPTH_LABEL_NONE;
  // Longer fine ticks than coarse ones, so that no level hides another.
  scale.nTickLen[0] = 14;
  scale.nTickLen[1] = 9;
  scale.nTickLen[2] = 4;
  CImageDC thinned(60, 320, 96);
  thinned.SetAntialias(false);
  DrawDepthScale(&thinned, scale, area);

  CImageDC oneByOne(60, 320, 96);
  oneByOne.SetAntialias(false);
  CPen pens[3];
  for (int i = 0; i < 3; ++i) pens[i].CreatePenIndirect(&scale.TickPen[i]);
  CSelectGuard<CPen> keep(oneByOne, &pens[0]);
  for (long d = 1; d <= 2100; ++d) {
    const int level = d % 10 == 0 ? 2 : d % 5 == 0 ? 1 : 0;
    const int y = area.depthToY(static_cast<double>(d));
    oneByOne.SelectObject(&pens[level]);
    oneByOne.MoveTo(0, y);
    oneByOne.LineTo(scale.nTickLen[level], y);
    oneByOne.MoveTo(40, y);
    oneByOne.LineTo(40 - scale.nTickLen[level], y);
  }
  int differing = 0;
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 60; ++x) differing += thinned.GetPixel(x, y) != oneByOne.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
