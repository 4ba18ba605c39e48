/*
 * Fixes the edge rules of CRect: left and top belong to the rectangle, right and bottom do not,
 * and one without width or height counts as empty.
 */
#include "platform/core/Rect.h"

#include <gtest/gtest.h>

TEST(Rect, PtInRectIncludesLeftTopExcludesRightBottom) {
  const CRect r(10, 20, 30, 40);
  struct Case { CPoint p; bool inside; } cases[] = {
      {{10, 20}, true}, {{29, 39}, true}, {{30, 20}, false}, {{10, 40}, false}, {{9, 25}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, UnionLeavesEmptyOut) {
  CRect u;
  // The first rectangle has zero width; had it counted, the union would be (1, 2, 5, 100).
  EXPECT_TRUE(u.UnionRect(CRect(5, 5, 5, 100), CRect(1, 2, 3, 4)));
  EXPECT_EQ(u, CRect(1, 2, 3, 4));
  // Two empty inputs clear the earlier result.
  EXPECT_FALSE(u.UnionRect(CRect(), CRect(3, 3, 3, 9)));
  EXPECT_TRUE(u.IsRectNull());
}

TEST(Rect, IntersectWithoutOverlapIsNull) {
  CRect r;
  // Sharing the edge x = 10 is no overlap.
  EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
  EXPECT_TRUE(r.IsRectNull());
  EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, -5, 20, 5)));
  EXPECT_EQ(r, CRect(5, 0, 10, 5));
}

TEST(Rect, NormalizeSwapsReversedEdges) {
  CRect r(30, 40, 10, 20);
  EXPECT_TRUE(r.IsRectEmpty());
  r.NormalizeRect();
  EXPECT_EQ(r, CRect(10, 20, 30, 40));
}
