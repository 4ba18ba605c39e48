#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/headless/HeadlessWindowHost.h"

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

// A static's own context (a preview drawn outside WM_PAINT): a control
// context until released, when its drawing reaches the host.
TEST(WindowContext, GetDcOfAChildIsAControlContextUntilReleased) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  CWnd preview;
  ASSERT_TRUE(preview.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &parent, 4));
  CHeadlessWindowHost* host = AfxHeadlessWindowHost();
  ASSERT_NE(host, nullptr);
  CDC* dc = preview.GetDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetKind(), DcKind::Control);
  CRect clip;
  dc->GetClipBox(&clip);
  EXPECT_EQ(clip, CRect(0, 0, 100, 50));
  dc->MoveTo(0, 0);
  dc->LineTo(5, 5);
  EXPECT_TRUE(host->LastClientDrawing(&preview).empty());
  EXPECT_EQ(preview.ReleaseDC(dc), 1);
  EXPECT_EQ(host->LastClientDrawing(&preview), (std::vector<std::string>{"MoveTo (0,0)", "LineTo (0,0)-(5,5)"}));
  EXPECT_EQ(preview.ReleaseDC(dc), 0);  // not one of its contexts any more
  CDC* top = parent.GetDC();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetKind(), DcKind::Screen);
  EXPECT_EQ(parent.ReleaseDC(top), 1);
  CWnd never;
  EXPECT_EQ(never.GetDC(), nullptr);
}

}  // namespace
