// Mouse work on a zone list: hit codes, edge drags with their limits and
// snapping, clicks and bands that select zones (reported to the document),
// group moves, the band drawn in the view, tool tips and status texts.
#include <algorithm>
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WinMessages.h"

namespace {

// Zones [10, 20] and [20, 30] of a list from 0 to 50 m: their edges lie at
// y 1100, 2100 and 3100.
class ZoneGestureTest : public ZoneListTest {
 protected:
  ZoneGestureTest() {
    list = AddList<CDepthZoneObj>(0, 50);
    AddZone(list, 10, 20);
    AddZone(list, 20, 30);
  }
  std::vector<int> Selected() const { return Selection(list->m_SelZoneIndex); }
  CDepthZoneObj* list = nullptr;
};

TEST_F(ZoneGestureTest, HitCodesFindTheCurrentZone) {
  struct Case {
    std::vector<int> selected;
    bool band;  // m_DragRect not empty
    CPoint point;
    int code;
    int zone;
  };
  const Case cases[] = {
      {{}, false, {350, 1100}, 5, 0},     {{}, false, {350, 1101}, 5, 0},    {{}, false, {350, 1102}, 7, 0},
      {{}, false, {350, 2100}, 6, 0},     {{}, false, {350, 2101}, 6, 0},    {{}, false, {350, 2102}, 7, 1},
      {{}, false, {350, 1099}, 5, 0},     {{}, false, {350, 1098}, 7, -1},   {{}, false, {350, 4000}, 7, -1},
      // The selected zones answer first: the shared edge is zone 1's top.
      {{1}, false, {350, 2100}, 5, 1},    {{1}, true, {350, 2100}, 8, 1},    {{0, 1}, false, {350, 1500}, 8, 0},
      // Outside the body nothing; the head is the object base's.
      {{}, false, {350, 5200}, -1, 99},   {{}, false, {350, 70}, 0, 99},     {{}, false, {399, 80}, 1, 99},
  };
  for (const Case& c : cases) {
    Select(list->m_SelZoneIndex, c.selected);
    list->m_DragRect = c.band ? CRect(300, 2000, 400, 2200) : CRect();
    list->m_nCurZone = 99;
    EXPECT_EQ(list->HitTest(view, c.point), c.code) << c.point;
    EXPECT_EQ(list->m_nCurZone, c.zone) << c.point;
  }
}

TEST_F(ZoneGestureTest, EdgeDragsStopAtTheirLimitsAndSnapOnRelease) {
  struct Case {
    int from;
    std::vector<int> moves;
    int yMin, yMax;  // the limits the press set
    std::pair<float, float> zone1;
  };
  const Case cases[] = {
      // Zone 1's top: not above zone 0's bottom, not below 29.95 (y 3095).
      {2100, {2000, 1000}, 2100, 3095, {20, 30}},
      // 29.95 snaps to the bottom itself, as the well's zones do.
      {2100, {2800, 3500}, 2100, 3095, {30, 30}},
      // Released at y 2506, depth 24.06: the nearest eighth is 24.0.
      {2100, {2506}, 2100, 3095, {24.0f, 30}},
      // Its bottom: not above 20.05 (y 2105), not below the body's bottom (y 5100).
      {3100, {2000}, 2105, 5100, {20, 20.0f}},
      {3100, {6000}, 2105, 5100, {20, 50}},
  };
  for (const Case& c : cases) {
    list->RemoveData();
    AddZone(list, 10, 20);
    AddZone(list, 20, 30);
    Select(list->m_SelZoneIndex, {1});
    const CPoint press(350, c.from);
    CDrawObj::ResetGesture();
    CDrawObj::c_down = CDrawObj::c_last = press;
    list->OnLButtonDown(view, MK_LBUTTON, press);
    EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_HAND_DRAW) << c.from;
    EXPECT_EQ(CDrawObj::m_yMin, c.yMin) << c.from;
    EXPECT_EQ(CDrawObj::m_yMax, c.yMax) << c.from;
    CPoint point = press;
    for (int y : c.moves) {
      point = CPoint(350, y);
      list->OnMouseMove(view, MK_LBUTTON, point);
      CDrawObj::c_last = point;
    }
    list->OnLButtonUp(view, 0, point);
    EXPECT_EQ(Zones(list)[1], c.zone1) << c.from << " to " << point.y;
    EXPECT_TRUE(list->m_DragRect.IsRectEmpty());
  }
}

TEST_F(ZoneGestureTest, AChangedEdgeIsWrittenAndAnUnchangedOneOnlyRepaints) {
  Select(list->m_SelZoneIndex, {1});
  Gesture(list, 2100, {2506});
  EXPECT_EQ(Zones(list)[1].first, 24.0f);
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"VokObj"});
  doc->m_changeHints.clear();
  Gesture(list, 2500, {2505});
  EXPECT_EQ(Zones(list)[1].first, 24.0f);
  EXPECT_EQ(AnnouncedTables().size(), 1u) << "nothing new to write";
  EXPECT_EQ(doc->m_changeHints, std::vector<int>{HINT_CONTENT_CHANGED});
}

TEST_F(ZoneGestureTest, AClickSelectsTheZoneAndAShiftClickTakesItOut) {
  Gesture(list, 1500, {});
  EXPECT_EQ(Selected(), std::vector<int>{0});
  EXPECT_EQ(doc->Reports("selected"), std::vector<std::string>{"1:1"});
  EXPECT_TRUE(list->m_DragRect.IsRectEmpty()) << "a click leaves a line, not a band";
  EXPECT_EQ(doc->m_nSelZoneLayer, -1);
  EXPECT_TRUE(doc->IsDepthZoneSelected(-1, "1"));
  Gesture(list, 1500, {}, MK_SHIFT);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(doc->Reports("deselected"), std::vector<std::string>{"1"});
  EXPECT_FALSE(doc->IsDepthZoneSelected(-1, "1"));
}

TEST_F(ZoneGestureTest, BandsGrowBeforeTheyToggleAndShrinkAfter) {
  // A click is an empty band: only grown does it meet the zone around it.
  Gesture(list, 2098, {});
  EXPECT_EQ(Selected(), std::vector<int>{0});
  // A band of 4 units selects what it meets and is then kept as a line at its top.
  Gesture(list, 2500, {2504});
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(list->m_DragRect, CRect(350, 2500, 350, 2500));
  EXPECT_EQ(list->HitTest(view, CPoint(350, 2500)), ZONE_HIT_BODY) << "a lone zone without a band";
  // A band of 5 units or more stays, so the zone it selected moves as a group.
  CDrawObj::c_down = CDrawObj::c_last = CPoint(320, 1500);
  list->OnLButtonDown(view, MK_LBUTTON, CPoint(320, 1500));
  list->OnMouseMove(view, MK_LBUTTON, CPoint(380, 1505));
  list->OnLButtonUp(view, 0, CPoint(380, 1505));
  EXPECT_EQ(list->m_DragRect, CRect(320, 1500, 380, 1505));
  EXPECT_EQ(Selected(), std::vector<int>{0});
  EXPECT_EQ(list->HitTest(view, CPoint(350, 1500)), ZONE_HIT_GROUP);
  // With Shift a band toggles: zone 0 leaves, zone 1 joins.
  CDrawObj::ResetGesture();
  list->m_DragRect.SetRectEmpty();
  Gesture(list, 1900, {2300}, MK_SHIFT);
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(doc->Reports("selected"), (std::vector<std::string>{"1:1", "2:1", "1:1", "2:1"}));
}

TEST_F(ZoneGestureTest, GroupMovesGoByWholeStepsAndStopAtTheNeighbours) {
  AddZone(list, 35, 40);  // y 3600 to 4100
  Select(list->m_SelZoneIndex, {0, 1});
  // Less than half a step (0.0625 m is 6.25 units) writes nothing.
  Gesture(list, 1500, {1505});
  EXPECT_EQ(Zones(list)[0], std::make_pair(10.0f, 20.0f));
  EXPECT_TRUE(AnnouncedTables().empty());
  EXPECT_EQ(list->m_DragRect, CRect(300, 1099, 400, 3101)) << "the band is set again around the group";
  // Down by 2.5 m; a fast drag stops at zone 2's top, 5 m below the group.
  Gesture(list, 1500, {1750});
  EXPECT_EQ(Zones(list)[0], std::make_pair(12.5f, 22.5f));
  EXPECT_EQ(Zones(list)[1], std::make_pair(22.5f, 32.5f));
  EXPECT_EQ(AnnouncedTables().size(), 1u);
  Gesture(list, 1500, {1600, 9000});
  EXPECT_EQ(Zones(list)[1], std::make_pair(25.0f, 35.0f)) << "up to zone 2's top, not over it";
  EXPECT_EQ(Numbers(list), (std::vector<int>{1, 2, 3}));
  // Up, a fast drag stops at the body's top.
  Gesture(list, 2000, {-5000});
  EXPECT_EQ(Zones(list)[0].first, 0.0f);
  // A Shift-click on a zone of the group takes it out and moves nothing.
  Gesture(list, 500, {}, MK_SHIFT);
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(Zones(list)[0].first, 0.0f);
}

TEST_F(ZoneGestureTest, TheBandIsDrawnInXorAlongTheWellAndErasedOnRelease) {
  Select(list->m_SelZoneIndex, {1});
  const CPoint press(350, 2100);
  CDrawObj::ResetGesture();
  CDrawObj::c_down = CDrawObj::c_last = press;
  list->OnLButtonDown(view, MK_LBUTTON, press);
  const std::vector<std::string> ops = ClientDrawing();
  auto has = [&](const std::string& text) {
    return std::any_of(ops.begin(), ops.end(),
                       [&](const std::string& op) { return op.find(text) != std::string::npos; });
  };
  // The dragged top runs across the page; the sides and the bottom over the band.
  EXPECT_TRUE(has("LineTo (0,2100)-(2000,2100)")) << ::testing::PrintToString(ops);
  EXPECT_TRUE(has("LineTo (300,2100)-(300,3100)"));
  EXPECT_TRUE(has("LineTo (400,2100)-(400,3100)"));
  EXPECT_TRUE(has("LineTo (300,3100)-(400,3100)"));
  const CPoint end(350, 2300);
  list->OnMouseMove(view, MK_LBUTTON, end);
  CDrawObj::c_last = end;
  list->OnLButtonUp(view, 0, end);
  EXPECT_EQ(Zones(list)[1].first, 22.0f);
}

TEST_F(ZoneGestureTest, CursorsToolTipsAndStatusTexts) {
  EXPECT_EQ(list->GetHandleCursor(view, 0, ZONE_HIT_TOP), AfxLoadModuleCursor(IDC_ZONE_EDGE));
  EXPECT_EQ(list->GetHandleCursor(view, 0, ZONE_HIT_GROUP), AfxLoadModuleCursor(IDC_ZONE_GROUP_MOVE));
  EXPECT_EQ(list->GetHandleCursor(view, 0, ZONE_HIT_BODY), AfxLoadSystemCursor(IDC_ARROW));
  list->m_Zones[1]->fTop = 20.07f;
  CRect at(CPoint(350, 2107), CPoint(350, 2107));
  CString text;
  EXPECT_TRUE(list->OnToolTip(view, at, text));
  EXPECT_EQ(text, CString("深度:20.125")) << "the top, rounded to the step";
  list->m_Zones[1]->fTop = 20;
  at = CRect(CPoint(350, 1500), CPoint(350, 1500));
  EXPECT_TRUE(list->OnToolTip(view, at, text));
  EXPECT_EQ(text, CString("层段")) << "inside a zone: the object base's";

  const CPoint press(350, 2100);
  CDrawObj::ResetGesture();
  CDrawObj::c_down = CDrawObj::c_last = press;
  Select(list->m_SelZoneIndex, {1});
  list->OnLButtonDown(view, MK_LBUTTON, press);
  EXPECT_EQ(Pane(0), CString("调整层段层段的顶界"));
  EXPECT_EQ(Pane(2), CString("顶部深度: 20"));
  EXPECT_EQ(Pane(3), CString("底部深度: 30"));
  const CPoint moved(350, 2251);
  list->OnMouseMove(view, MK_LBUTTON, moved);
  CDrawObj::c_last = moved;
  EXPECT_EQ(Pane(2), CString("顶部深度: 21.5")) << "y 2251 is 21.51 m, shown snapped";
  list->OnLButtonUp(view, 0, moved);
  EXPECT_EQ(Pane(0), CString(""));
}

TEST_F(ZoneGestureTest, DeselectingTheListTakesItsZonesOutOfTheDocument) {
  Gesture(list, 1500, {});
  Gesture(list, 2500, {}, MK_SHIFT);
  ASSERT_EQ(doc->m_SelZoneNames.GetSize(), 2);
  list->SetSelect(view, FALSE);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(list->m_nCurZone, -1);
  EXPECT_EQ(doc->m_SelZoneNames.GetSize(), 0);
  // An unselected list starts no zone gesture: the press goes to the object base.
  Gesture(list, 1500, {});
  EXPECT_TRUE(Selected().empty());
}

}  // namespace
