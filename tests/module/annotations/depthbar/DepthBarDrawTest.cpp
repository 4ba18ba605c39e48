// Drawing a depth bar on the recording context: its head again below the
// body, its straight frame, and its scale at the body's edges with no
// offset, in vertical depth where the file's "TVD" is usable.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "module/annotations/depthbar/DepthBarObj.h"
#include "platform/gdi/RecordingDC.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/module/annotations/zones/ZonesTestSupport.h"

namespace {

class DepthBarDrawTest : public ZoneListTest {
 protected:
  // A bar from 0 to 30 m in the well: its body from y 100 to 3100, x 300 to 400.
  CDepthBarObj* BarIn(CWellObj* owner, const std::string& path) {
    auto* bar = new CDepthBarObj;
    bar->CreateObj(path.c_str(), "", CRect(300, 60, 340, 100), owner, doc);
    bar->SetHeadRect(CRect(300, 60, 400, 100));
    bar->SetRect(CRect(300, 100, 400, 100));
    bar->m_TopDepth = 0;
    bar->m_BottomDepth = 30;
    bar->OnChangeDepC(kDepC, 0);
    owner->GetObjList().AddTail(bar);
    return bar;
  }
  // The Ys of the thick ticks (12 units long) and the x where each starts.
  static void ThickTicks(const CRecordingDC& dc, std::set<int>& ys, std::set<int>& starts) {
    CPoint from;
    for (const RecordedOp& op : dc.Ops()) {
      if (op.kind == DrawKind::MoveTo) from = op.point;
      if (op.kind != DrawKind::LineTo || op.points[1].y != from.y || std::abs(op.points[1].x - from.x) != 12) continue;
      ys.insert(from.y);
      starts.insert(from.x);
    }
  }
};

TEST_F(DepthBarDrawTest, TheHeadIsDrawnAgainBelowTheBodyWithoutASidewaysShift) {
  const std::string path = temp.File("Bent.vok");
  ASSERT_TRUE(CVokFixture(path).Curve("XE", "M", 0, 60, 0.5, [](double d) { return float(0.5 * d); }).Build());
  CWellObj* bent = AddBentWell(path, kDepC);
  CDepthBarObj* bar = BarIn(bent, path);
  ASSERT_NE(bent->GetOffsetX(30), bent->GetOffsetX(0)) << "the hole drifts";
  doc->m_bSymmetricHead = 1;
  CRecordingDC dc;
  bar->Draw(view, &dc);
  std::vector<CPoint> heads;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::TextOut))
    if (op->text == "深度棒") heads.push_back(op->point);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[1].x, heads[0].x);
  EXPECT_EQ(heads[1].y - heads[0].y, 100 + 3100 - 60 - 100);
  // The frame is straight: the body's outline and both heads' at their own places.
  std::vector<std::vector<CPoint>> outlines;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::Polyline)) outlines.push_back(op->points);
  const std::vector<CPoint> head{{300, 60}, {400, 60}, {400, 100}, {300, 100}, {300, 60}};
  const std::vector<CPoint> below{{300, 3100}, {400, 3100}, {400, 3140}, {300, 3140}, {300, 3100}};
  EXPECT_NE(std::find(outlines.begin(), outlines.end(), head), outlines.end());
  EXPECT_NE(std::find(outlines.begin(), outlines.end(), below), outlines.end());
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::LineTo)) {
    const CPoint a = op->points[0], b = op->points[1];
    if (a.x != b.x) continue;
    EXPECT_TRUE(a.x == 300 || a.x == 400) << "a side off the body: " << op->Describe();
  }
}

TEST_F(DepthBarDrawTest, TheScaleStandsAtTheBodysEdgesInVerticalDepthWhereTheFileHasIt) {
  struct Case {
    const char* what;
    bool tvd;        // the file holds "TVD" (in metres)
    bool feetPlot;   // the plot measures depth in feet
    int tickOf10m;   // the Y of the thick tick of 10 m
    double step;     // the bar's step afterwards
  };
  const Case cases[] = {
      {"a usable TVD", true, false, 100 + 900, 0.5},  // 10 m lies at 9 m vertical depth
      {"no TVD", false, false, 100 + 1000, 0.125},
      {"a TVD in metres in a plot in feet", true, true, 100 + 1000, 0.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = temp.File(std::string("Scale") + (c.tvd ? "T" : "") + (c.feetPlot ? "F" : "") + ".vok");
    CVokFixture fixture(path);
    fixture.Curve("XE", "M", 0, 60, 0.5, [](double d) { return float(0.5 * d); });
    if (c.tvd) fixture.Curve("TVD", "M", 0, 60, 0.5, [](double d) { return float(0.9 * d); });
    ASSERT_TRUE(fixture.Build());
    doc->m_nDepthUnit = c.feetPlot ? DEPTH_UNIT_FEET : DEPTH_UNIT_METRE;
    CWellObj* bent = AddBentWell(path, kDepC);
    CDepthBarObj* bar = BarIn(bent, path);
    bar->m_Step = 0.125;
    bar->m_DepthScale.nDepthType = DEPTH_TYPE_VERTICAL;
    ASSERT_NE(bent->GetOffsetX(10), 0);
    CRecordingDC dc;
    bar->DrawClient(&dc);
    std::set<int> ys, starts;
    ThickTicks(dc, ys, starts);
    EXPECT_EQ(starts, (std::set<int>{300, 400})) << "ticks from both edges, not bent along the hole";
    EXPECT_TRUE(ys.count(c.tickOf10m)) << c.tickOf10m;
    EXPECT_EQ(bar->m_Step, c.step);
  }
}

TEST_F(DepthBarDrawTest, TheBarIsHitAsAWholeNeverAsZones) {
  CDepthBarObj* bar = AddList<CDepthBarObj>(0, 50);
  bar->SetParentType(PARENT_TYPE_PROPORTIONAL);
  AddZone(bar, 10, 20);  // a zone list would offer its edges and its band
  for (int y : {1100, 1500, 3000}) EXPECT_EQ(bar->HitTest(view, CPoint(350, y)), 0) << y;
  bar->SetParentType(PARENT_TYPE_LAYOUT);
  EXPECT_EQ(bar->HitTest(view, CPoint(350, 1100)), -1) << "laid out by its track, only the head is a handle";
  EXPECT_EQ(bar->HitTest(view, CPoint(350, 70)), 0);
}

}  // namespace
