// The corrections of curve samples as pure tables: a x X + b, the baseline
// offset (also with the start equal to the end), the three filters with
// their centres and windows, and gaps that stay gaps.
#include <gtest/gtest.h>

#include <vector>

#include "module/curves/CurveCorrections.h"
#include "suite/datalib/VokRecords.h"

namespace {

using namespace corvane::curves;
using Values = std::vector<float>;
constexpr float kGap = VOK_NULL_VALUE;

Values Linear(Values v, double a, double b) {
  LinearCorrection(v.data(), static_cast<int>(v.size()), a, b);
  return v;
}

Values Baseline(Values v, double start, double end, double step, double top, double bottom) {
  BaselineCorrection(v.data(), static_cast<int>(v.size()), start, end, step, top, bottom);
  return v;
}

Values Filter(Values v, int method, int window) {
  FilterValues(v.data(), static_cast<int>(v.size()), method, window);
  return v;
}

Values Squares(int n) {
  Values v;
  for (int k = 0; k < n; ++k) v.push_back(static_cast<float>(k * k));
  return v;
}

TEST(CurveCorrectionsTest, LinearCorrectionKeepsGaps) {
  EXPECT_EQ(Linear({1, 2, 3}, 2, 1), (Values{3, 5, 7}));
  EXPECT_EQ(Linear({1, 2, 3}, 1, 0), (Values{1, 2, 3}));
  EXPECT_EQ(Linear({1, kGap, -999.25f, 3}, 2, 1), (Values{3, kGap, -999.25f, 7}));
}

TEST(CurveCorrectionsTest, BaselineOffsetRunsFromTheTopToTheBottomOffset) {
  struct Case {
    const char* name;
    Values in;
    double start, end, step, top, bottom;
    Values out;
  };
  const Case cases[] = {
      // Value k lies at start + (k + 1) steps.
      {"slope", {10, 10, 10, 10}, 1000, 1004, 1, 0, 4, {9, 8, 7, 6}},
      {"equal offsets subtract them", {10, 10, 10}, 1000, 1004, 1, 2.5, 2.5, {7.5f, 7.5f, 7.5f}},
      // Without a span there is no slope, and nothing divides by zero.
      {"start at the end", {10, 10, 10}, 1000, 1000, 0.125, 3, 7, {7, 7, 7}},
      {"a gap stays", {10, kGap, 10}, 1000, 1003, 1, 0, 3, {9, kGap, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(Baseline(c.in, c.start, c.end, c.step, c.top, c.bottom), c.out) << c.name;
}

TEST(CurveCorrectionsTest, FiltersChangeTheCentresOnlyFromUnfilteredValues) {
  // Window 4: h = 2, M = 5; with 10 values the centres are 2 .. 6.
  const Values ramp = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  struct Case {
    const char* name;
    Values in;
    int method, window;
    Values out;
  };
  const Case cases[] = {
      {"mean keeps a straight line", ramp, kFilterMean, 4, ramp},
      {"mean", {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}, kFilterMean, 4, {1, 2, 3, 2.8f, 2.4f, 1.8f, 1, 0, 0, 0}},
      // The median of N = 4 at centre i takes x[i - 1] .. x[i + 2], the third largest.
      {"median", {9, 1, 5, 7, 2, 8, 3, 6, 4, 0}, kFilterMedian, 4, {9, 1, 2, 5, 3, 3, 4, 6, 4, 0}},
      {"smoothing keeps a quadratic", Squares(10), kFilterSmooth, 4, Squares(10)},
      {"another method smooths", Squares(8), 7, 4, Squares(8)},
      {"too few values", {1, 9, 1, 9, 1}, kFilterMean, 4, {1, 9, 1, 9, 1}},
      {"a window below 2", {1, 9, 1, 9, 1, 9}, kFilterSmooth, 1, {1, 9, 1, 9, 1, 9}},
      {"a window longer than the values", {1, 9, 1, 9}, kFilterMedian, 1000000, {1, 9, 1, 9}},
      // Centres whose window holds the gap keep their values.
      {"a gap", {0, 10, 20, kGap, 40, 50, 60, 70, 80, 90}, kFilterMean, 2, {0, 10, 20, kGap, 40, 50, 60, 70, 80, 90}},
      {"a gap is not smeared", {5, 5, 5, 5, kGap, 5, 5, 5, 5, 5, 5, 5}, kFilterMean, 4,
       {5, 5, 5, 5, kGap, 5, 5, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    const Values out = Filter(c.in, c.method, c.window);
    ASSERT_EQ(out.size(), c.out.size()) << c.name;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.out[i], 1e-4) << c.name << " " << i;
  }
}

TEST(CurveCorrectionsTest, AGapHoldsOnlyTheCentresWhoseWindowReachesIt) {
  Values v = {10, 10, 10, 40, 10, 10, 10, 10, 10, kGap, 10, 10, 10};
  FilterValues(v.data(), static_cast<int>(v.size()), kFilterMean, 2);
  // Window 2 (h 1): centre 2 takes the mean of 10, 10, 40; centres 8 and 10 touch the gap.
  EXPECT_FLOAT_EQ(v[2], 20);
  EXPECT_FLOAT_EQ(v[3], 20);
  EXPECT_FLOAT_EQ(v[8], 10);
  EXPECT_FLOAT_EQ(v[9], kGap);
  EXPECT_FLOAT_EQ(v[10], 10);
}

}  // namespace
