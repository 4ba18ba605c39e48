// Values and X of a curve's column as hit testing and hand drawing map them:
// linear and logarithmic scales, wrap-around folds that shift the scale,
// the hole's offset and a scale that maps nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "module/curves/ColumnScale.h"
#include "suite/datalib/VokRecords.h"

namespace {

using namespace corvane::curves;

// The column is 200 units wide, from X 100 to 300, so on a scale of 0 to 100 a value v lies at 100
// + 2v: 10 at 120 and 90 at 280.
ColumnScale Column(double left, double right, bool log = false, int second = 0) {
  ColumnScale s;
  s.left = 100;
  s.right = 300;
  s.drawLeft = left;
  s.drawRight = right;
  s.log = log;
  s.secondScale = second;
  return s;
}

TEST(ColumnScaleTest, HitSamplesArePlacedAsTheLineIsDrawn) {
  struct Case {
    const char* name;
    ColumnScale scale;
    float values[3];
    int x[3];
    double hitLeft, hitRight;
  };
  // The hit ends are in the scale's own units, so a logarithmic column of 1 to 100 gives the
  // exponents 0 and 2. In the fold rows they are the ends that fit the middle sample: in the right
  // fold 150 lies at X 150 on 100 to 300, while the 50s beside it stay at 200 as on 0 to 100.
  const Case cases[] = {
      {"linear", Column(0, 100), {10, 50, 90}, {120, 200, 280}, 0, 100},
      {"clamped into the column", Column(0, 100), {-50, 150, 100}, {100, 300, 300}, 0, 100},
      {"reversed", Column(100, 0), {10, 50, 90}, {280, 200, 120}, 100, 0},
      {"logarithmic", Column(1, 100, true), {1, 10, 0}, {100, 200, 100}, 0, 2},
      {"log ends below 1e-9 become 0.1 to 100", Column(0, 100, true), {0.1f, 100, 10}, {100, 300, 233}, -1, 2},
      // 150 on 0..100 with n = 2 folds to the right at 1/2: X 400 becomes (400 - 300) / 2 + 100.
      {"a right fold shifts the scale", Column(0, 100, false, 2), {50, 150, 50}, {200, 150, 200}, 100, 300},
      {"a left fold", Column(0, 100, false, 2), {-100, -100, 50}, {200, 200, 200}, -200, 0},
      {"two folds", Column(0, 100, false, 1), {250, 250, 50}, {200, 200, 200}, 200, 300},
      {"a missing sample has no X", Column(0, 100), {VOK_NULL_VALUE, 50, -999.25f}, {kNoX, 200, kNoX}, 0, 100},
  };
  for (const Case& c : cases) {
    HitSamples hits;
    ASSERT_TRUE(MapHitSamples(c.scale, c.values, hits)) << c.name;
    for (int j = 0; j < 3; ++j) EXPECT_EQ(hits.x[j], c.x[j]) << c.name << " sample " << j;
    EXPECT_NEAR(hits.hitLeft, c.hitLeft, 1e-9) << c.name;
    EXPECT_NEAR(hits.hitRight, c.hitRight, 1e-9) << c.name;
  }
}

TEST(ColumnScaleTest, AScaleThatMapsNothingHitsNothing) {
  const float values[3] = {1, 2, 3};
  HitSamples hits;
  EXPECT_FALSE(MapHitSamples(Column(50, 50), values, hits)) << "zero span";
  ColumnScale narrow = Column(0, 100);
  // The value span is still 0 to 100 here; only the equal X ends make the mapping impossible.
  narrow.right = narrow.left;
  EXPECT_FALSE(MapHitSamples(narrow, values, hits)) << "no width";
  EXPECT_TRUE(HandDrawnValues({{1000, 150}}, 1000, 0.125, 3, Column(50, 50), nullptr).empty());
}

TEST(ColumnScaleTest, AHandDrawnPathCoversItsSamplesFromTheFirstToOneStepPastTheLast) {
  struct Case {
    double first, last;
    double top, bottom;
    int count;
  };
  // Both ends go to the nearest step, then one step is added below. In the last row 1010.07
  // becomes 1010.125 and 1010.2 becomes 1010.25, so the bottom is 1010.375. The count takes in
  // both ends: two steps of 0.125 make three samples.
  const Case cases[] = {
      {1010, 1010, 1010, 1010.125, 2},
      {1009.875, 1011.06, 1009.875, 1011.125, 11},
      {1010.07, 1010.2, 1010.125, 1010.375, 3},
  };
  for (const Case& c : cases) {
    const HandRange r = HandDrawnRange(c.first, c.last, 0.125);
    EXPECT_DOUBLE_EQ(r.top, c.top) << c.first;
    EXPECT_DOUBLE_EQ(r.bottom, c.bottom) << c.first;
    EXPECT_EQ(r.count, c.count) << c.first;
  }
  // A step of zero must give no samples rather than a division by zero.
  EXPECT_EQ(HandDrawnRange(1000, 1001, 0).count, 0);
}

TEST(ColumnScaleTest, PathValuesInterpolateByDepthAndLoseTheOffsetAtEachDepth) {
  const std::vector<PathPoint> path = {{1000, 100}, {1000.5, 200}, {1000.5, 260}, {1001, 300}};
  struct Case {
    const char* name;
    ColumnScale scale;
    int offsetPerMetre;
    std::vector<float> values;
  };
  const Case cases[] = {
      // 1000.25 lies half way to x 200; at 1000.5 the first point of that depth
      // counts, after it the last (x 260 on to 300 at 1001 m).
      {"linear", Column(0, 100), 0, {0, 25, 50, 90, 100, 100}},
      {"reversed", Column(100, 0), 0, {100, 75, 50, 10, 0, 0}},
      {"logarithmic", Column(1, 100, true), 0, {1, std::pow(10.0f, 0.5f), 10, std::pow(10.0f, 1.8f), 100, 100}},
      // The hole moves the line 40 units right per metre.
      {"offset", Column(0, 100), 40, {0, 20, 40, 75, 80, 80}},
  };
  for (const Case& c : cases) {
    // Six samples at 0.25 m reach 1001.25, one step past the path. In the offset case X 150 at
    // 1000.25 loses 10 and gives 20. The last sample repeats the 80 found at 1001: the value is
    // held, not the X, for with the offset of 50 at 1001.25 it would be 75.
    const std::vector<float> values = HandDrawnValues(
        path, 1000, 0.25, 6, c.scale, [&](double d) { return static_cast<int>(std::lround((d - 1000) * c.offsetPerMetre)); });
    ASSERT_EQ(values.size(), c.values.size()) << c.name;
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-3) << c.name << " " << i;
  }
}

TEST(ColumnScaleTest, BeyondTheLastPointTheLastValueHoldsAndAnOverflowIsMissing) {
  const std::vector<float> flat = HandDrawnValues({{1000, 150}, {1000.125, 200}}, 1000, 0.125, 4, Column(0, 100),
                                                  nullptr);
  // Comparing exactly works because 25 and 50 have exact float forms.
  EXPECT_EQ(flat, (std::vector<float>{25, 50, 50, 50}));
  // Far outside a logarithmic column the value is no float.
  const std::vector<float> far =
      HandDrawnValues({{1000, 100000}, {1000.125, 100000}}, 1000, 0.125, 1, Column(1, 10, true), nullptr);
  // X 100000 lies 499.5 column widths from the left edge, and one width is one decade here, so the
  // value would be 10 to the power 499.5, far above the largest float of about 3.4e38. The sample
  // becomes the missing value instead of infinity.
  EXPECT_EQ(far, (std::vector<float>{VOK_NULL_VALUE}));
}

}  // namespace
