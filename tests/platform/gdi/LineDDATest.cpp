/*
 * Checks which points LineDDA hands to its callback, and in what order. A helper collects the
 * points into a vector, and a table of lines compares the whole sequence for flat, steep,
 * diagonal, reversed and empty lines. Further tests check the number of points and a missing
 * callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Point.h"
#include "platform/gdi/LineDDA.h"

namespace {

std::vector<CPoint> DdaPoints(int x1, int y1, int x2, int y2) {
  std::vector<CPoint> points;
  // A lambda without captures converts to a plain function pointer, so the vector has to travel
  // through the LPARAM.
  LineDDA(x1, y1, x2, y2, [](int x, int y, LPARAM data) {
    reinterpret_cast<std::vector<CPoint>*>(data)->push_back(CPoint(x, y));
  }, reinterpret_cast<LPARAM>(&points));
  return points;
}

struct DdaCase {
  const char* name;
  CPoint from, to;
  std::vector<CPoint> expected;
};

class LineDDASequence : public ::testing::TestWithParam<DdaCase> {};

TEST_P(LineDDASequence, VisitsEveryPointUpToButExcludingTheEnd) {
  const DdaCase& c = GetParam();
  EXPECT_EQ(DdaPoints(c.from.x, c.from.y, c.to.x, c.to.y), c.expected);
}

// The shorter axis is rounded to the nearest unit, and an exact half stays on the side of the
// start: in shallowHalfTies x = 1 gives 0.5 and y = 0, x = 3 gives 1.5 and y = 1. shallowReverse
// mirrors this.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineDDASequence,
    ::testing::Values(
        DdaCase{"horizontal", {0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        DdaCase{"horizontalLeft", {3, 7}, {0, 7}, {{3, 7}, {2, 7}, {1, 7}}},
        DdaCase{"verticalUp", {0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
        DdaCase{"diagonal", {2, 2}, {5, 5}, {{2, 2}, {3, 3}, {4, 4}}},
        DdaCase{"antiDiagonal", {0, 0}, {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}}},
        DdaCase{"shallowHalfTies", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        DdaCase{"shallowReverse", {0, 0}, {-4, -2}, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}}},
        DdaCase{"shallowRounding", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        DdaCase{"steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        DdaCase{"singleStep", {10, 10}, {11, 10}, {{10, 10}}},
        DdaCase{"emptyLine", {3, 3}, {3, 3}, {}}),
    [](const ::testing::TestParamInfo<DdaCase>& info) { return info.param.name; });

TEST(LineDDA, CountsOnePointPerUnitOfTheLongerAxis) {
  // A pattern bit of width 3 over 8 bits repeats every 24 points.
  EXPECT_EQ(DdaPoints(0, 0, 24, 0).size(), 24u);
  EXPECT_EQ(DdaPoints(0, 0, 7, 24).size(), 24u);
  EXPECT_EQ(DdaPoints(100, 50, 100 - 24, 50 + 13).size(), 24u);
}

TEST(LineDDA, RejectsAMissingProcedure) { EXPECT_EQ(LineDDA(0, 0, 5, 5, nullptr, 0), FALSE); }

}  // namespace
