#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/Wnd.h"

namespace {

// A round control (an elliptic window region) is hit only inside its ellipse,
// keeps its shape after the caller's region is gone, and is square again
// without a region.
TEST(WindowShape, EllipticWindowRegionDecidesWhatHitsTheWindow) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  CWnd knob;
  ASSERT_TRUE(knob.Create(nullptr, "k", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &parent, 3));
  EXPECT_EQ(knob.GetWindowRgn(nullptr), 0);
  {
    CRgn round;
    ASSERT_TRUE(round.CreateEllipticRgn(0, 0, 100, 100));
    EXPECT_NE(knob.SetWindowRgn(&round, FALSE), 0);
  }
  struct Case {
    CPoint pointInParent;
    bool hitsKnob;
  };
  const std::vector<Case> cases = {
      {CPoint(60, 60), true},    // centre
      {CPoint(12, 12), false},   // corner of the rectangle, outside the ellipse
      {CPoint(11, 60), true},    // left edge at mid-height
      {CPoint(108, 108), false}, // the other corner
      {CPoint(150, 60), false},  // beside the rectangle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parent.ChildWindowFromPoint(c.pointInParent) == &knob, c.hitsKnob) << c.pointInParent.x;
    CPoint screen = c.pointInParent;
    parent.ClientToScreen(&screen);
    EXPECT_EQ(CWnd::WindowFromPoint(screen) == &knob, c.hitsKnob) << c.pointInParent.x;
  }
  CRgn copy;
  EXPECT_EQ(knob.GetWindowRgn(&copy), COMPLEXREGION);
  CRect box;
  copy.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 100, 100));

  CRgn uncreated;
  EXPECT_EQ(knob.SetWindowRgn(&uncreated, FALSE), 0);  // the shape stays
  EXPECT_NE(parent.ChildWindowFromPoint(CPoint(12, 12)), &knob);
  EXPECT_NE(knob.SetWindowRgn(nullptr, FALSE), 0);
  EXPECT_EQ(parent.ChildWindowFromPoint(CPoint(12, 12)), &knob);
  EXPECT_EQ(knob.GetWindowRgn(&copy), 0);
}

}  // namespace
