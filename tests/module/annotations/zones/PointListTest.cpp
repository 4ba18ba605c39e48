// The point list: its order, hit codes, clicks, bands and moves, the
// selection kept on its points, deletes, menus, enabling and the record.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"
#include "tests/support/RecordImage.h"

namespace {

// Points at 10, 20 and 30 m of a list from 0 to 50 m: y 1100, 2100 and 3100.
class PointListTest : public ZoneListTest {
 protected:
  // A depth d lies at y = 100 + 100 * d here, which gives the y values used in the tests.
  PointListTest() {
    list = AddList<CDepthPointObj>(0, 50);
    for (float depth : {10.0f, 20.0f, 30.0f}) AddPoint(list, depth);
  }
  std::vector<int> Selected() const { return Selection(list->m_SelPointIndex); }
  CDepthPointObj* list = nullptr;
};

// With 1.0 as the third argument one y unit is one depth unit: y 2100 gives 10000 + (2100 - 100) =
// 12000, and y 1100 gives 11000. The deeper point goes in first, so a plain append would fail.
TEST_F(PointListTest, NewPointsTakeTheirPlaceByDepth) {
  CDepthPointObj* points = AddList<CDepthPointObj>(10000, 13000, 1.0);
  points->m_nClickY = 2100;
  points->OnInsertZone();
  points->m_nClickY = 1100;
  points->OnInsertZone();
  EXPECT_EQ(Depths(points), (std::vector<float>{11000, 12000}));
  EXPECT_EQ(points->m_Points[0]->nOrder, 1);
  EXPECT_EQ(points->m_Points[1]->nOrder, 2);
  EXPECT_EQ(AnnouncedTables(), (std::vector<std::string>{"VokObj", "VokObj"}));
  // Two points at one depth keep the order they were added in.
  const DEPTH_POINT* first = points->m_Points[0];
  // m_nClickY is still 1100, so this adds a second point at 11000. Depths alone cannot tell the
  // two apart, so the pointer shows which one comes first.
  points->OnInsertZone();
  ASSERT_EQ(Depths(points), (std::vector<float>{11000, 11000, 12000}));
  EXPECT_EQ(points->m_Points[0], first);
  EXPECT_EQ(points->m_Points[1]->nOrder, 2);
}

TEST_F(PointListTest, AnInsertKeepsTheSelectionOnItsPoints) {
  Select(list->m_SelPointIndex, {2});
  // A right-click on the body opens the add menu and leaves the selection alone.
  list->OnRButtonDown(view, 0, CPoint(350, 1600));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(Texts(AfxScriptedPopupMenu().Shown()[0].items), std::vector<std::string>{"增加(&A)"});
  EXPECT_EQ(Selected(), std::vector<int>{2});
  // The command takes its depth from the right-click: y 1600 is (1600 - 100) / 100 = 15 m. The new
  // point lands at index 1, so the selected index has to go from 2 to 3.
  ASSERT_TRUE(AfxDispatchCommand(list, ID_POINT_INSERT));
  EXPECT_EQ(Depths(list), (std::vector<float>{10, 15, 20, 30}));
  EXPECT_EQ(Selected(), std::vector<int>{3}) << "still the point at 30 m";
  // Had the selection stayed at index 2, this would delete the point at 20 m.
  ASSERT_TRUE(AfxDispatchCommand(list, ID_POINT_DELETE));
  EXPECT_EQ(Depths(list), (std::vector<float>{10, 15, 20}));
}

// The cases show 5 for a point outside the selected group, 6 for the group's band, 7 for the rest
// of a selected list's body and -1 for no hit. A point answers one unit off, at y 1101, but not
// two units off, at y 1102.
TEST_F(PointListTest, HitCodes) {
  struct Case {
    bool selectedList;
    std::vector<int> selected;
    bool band;
    int y;
    int code;
    int point;
  };
  // One unit beyond the points at y 1100 and 2100. The hit area reaches a little further than the
  // rectangle: y 2102 still gives 6, y 2103 gives 7.
  const CRect band(300, 1099, 400, 2101);
  const Case cases[] = {
      {false, {}, false, 1100, 5, 0},   {false, {}, false, 1500, -1, -1}, {true, {}, false, 1101, 5, 0},
      {true, {}, false, 1102, 7, -1},   {true, {0}, false, 1100, 5, 0},  {true, {0}, true, 1100, 6, 0},
      {true, {0, 1}, true, 2100, 6, 1}, {true, {0, 1}, true, 3100, 5, 2}, {true, {0, 1}, true, 1500, 6, -1},
      {true, {0, 1}, true, 2102, 6, -1}, {true, {0, 1}, true, 2103, 7, -1}, {true, {}, false, 5200, -1, 99},
  };
  for (const Case& c : cases) {
    list->SetSelect(nullptr, c.selectedList);
    Select(list->m_SelPointIndex, c.selected);
    list->m_DragRect = c.band ? band : CRect();
    // 99 is no valid index, so it shows whether HitTest wrote the member. Inside the body a miss
    // sets -1; at y 5200, below the list's end at y 5100, the 99 stays.
    list->m_nCurPoint = 99;
    EXPECT_EQ(list->HitTest(view, CPoint(350, c.y)), c.code) << c.y;
    EXPECT_EQ(list->m_nCurPoint, c.point) << c.y;
  }
}

// The band runs from the first selected point to the last, one unit beyond each. With points 0 and
// 2 chosen it also covers point 1 at y 2100, which stays unselected.
TEST_F(PointListTest, ClicksSelectAndShiftClicksToggle) {
  Gesture(list, 1100, {});
  EXPECT_EQ(Selected(), std::vector<int>{0});
  EXPECT_TRUE(list->m_DragRect.IsRectEmpty()) << "one point clicked: no band";
  Gesture(list, 3100, {}, MK_SHIFT);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2}));
  EXPECT_EQ(list->m_DragRect, CRect(300, 1099, 400, 3101));
  // A Shift-click on a selected point of the group takes it out.
  Gesture(list, 1100, {}, MK_SHIFT);
  EXPECT_EQ(Selected(), std::vector<int>{2});
  Gesture(list, 2100, {});
  EXPECT_EQ(Selected(), std::vector<int>{1});
}

// The band's top edge is inclusive and its bottom edge is not: the point at y 100 is taken, the
// one at y 200 is left out. Point 1 is selected beforehand, so the result also shows that a band
// replaces the old selection.
TEST_F(PointListTest, ABandSelectsThePointsFromItsTopToJustAboveItsBottom) {
  list->RemoveData();
  AddPoint(list, 0);  // y 100
  AddPoint(list, 1);  // y 200
  Select(list->m_SelPointIndex, {1});
  CDrawObj::ResetGesture();
  // The press is made at y 150, between the points, because a press at y 100 would hit the first
  // point and start no band. c_down is then moved to y 100 by hand to give the band its top.
  CDrawObj::c_down = CDrawObj::c_last = CPoint(350, 150);
  list->OnLButtonDown(view, MK_LBUTTON, CPoint(350, 150));
  ASSERT_EQ(CDrawObj::nDragHandle, POINT_HIT_BODY);
  // The band from y 100 to y 200.
  CDrawObj::c_down = CPoint(320, 100);
  list->OnMouseMove(view, MK_LBUTTON, CPoint(380, 200));
  list->OnLButtonUp(view, 0, CPoint(380, 200));
  EXPECT_EQ(Selected(), std::vector<int>{0});
  EXPECT_EQ(list->m_DragRect, CRect(300, 99, 400, 101)) << "the band is set again around the point";
}

// The step is 0.125 m. A drag of 3 units is 0.03 m, below the half step of 0.0625 m, and is
// dropped; a drag of 100 units is 1 m, or eight steps.
TEST_F(PointListTest, MovesGoByWholeStepsAndStopAtTheNextPoint) {
  Gesture(list, 1100, {});
  Gesture(list, 2100, {}, MK_SHIFT);
  ASSERT_EQ(list->m_DragRect, CRect(300, 1099, 400, 2101));
  // Less than half a step: nothing changes, nothing is written.
  Gesture(list, 1500, {1503});
  EXPECT_EQ(Depths(list), (std::vector<float>{10, 20, 30}));
  EXPECT_TRUE(AnnouncedTables().empty());
  Gesture(list, 1500, {1600});
  EXPECT_EQ(Depths(list), (std::vector<float>{11, 21, 30}));
  // The one announcement belongs to the second drag; the dropped one added none.
  EXPECT_EQ(AnnouncedTables().size(), 1u);
  // A fast drag stops at the next point; the points keep their order.
  Gesture(list, 1500, {9000});
  // The drag asks for 75 m, but the lower selected point at 21 m has only 9 m to the unselected
  // one at 30 m. The whole group moves by those 9 m, so 11 becomes 20 and the spacing is kept.
  EXPECT_EQ(Depths(list), (std::vector<float>{20, 30, 30}));
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
}

TEST_F(PointListTest, DeleteTakesTheSelectionOrTheCurrentPoint) {
  Select(list->m_SelPointIndex, {0, 1, 2});
  list->OnDeleteZone();
  EXPECT_TRUE(list->m_Points.empty());
  EXPECT_TRUE(list->m_SelPointIndex.IsEmpty());
  for (float depth : {10.0f, 20.0f, 30.0f}) AddPoint(list, depth);
  // Nothing is selected any more, so the delete falls back on the current point. Afterwards the
  // index is reset to -1 and the points that remain are numbered again from 1.
  list->m_nCurPoint = 1;
  list->OnDeleteZone();
  EXPECT_EQ(Depths(list), (std::vector<float>{10, 30}));
  EXPECT_EQ(list->m_Points[1]->nOrder, 2);
  EXPECT_EQ(list->m_nCurPoint, -1);
  EXPECT_TRUE(doc->Reports("deleted").empty()) << "points are no zones of the document";
}

// Insert and delete stay enabled for each of these selections, even an empty one, since delete can
// work on the current point.
TEST_F(PointListTest, ThePropertiesCommandNeedsExactlyOnePoint) {
  for (int selected = 0; selected <= 2; ++selected) {
    std::vector<int> indices;
    for (int i = 0; i < selected; ++i) indices.push_back(i);
    Select(list->m_SelPointIndex, indices);
    EXPECT_EQ(AfxQueryCommandState(list, ID_POINT_EDIT).enabled, selected == 1) << selected;
    EXPECT_TRUE(AfxQueryCommandState(list, ID_POINT_INSERT).enabled);
    EXPECT_TRUE(AfxQueryCommandState(list, ID_POINT_DELETE).enabled);
  }
}

TEST_F(PointListTest, APointOpensItsMenuAndShowsItsDepth) {
  Select(list->m_SelPointIndex, {0});
  // The click is on the point at 20 m while the one at 10 m is selected: the menu opens for the
  // point under the cursor and the selection is left as it was.
  list->OnRButtonDown(view, 0, CPoint(350, 2100));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(Texts(AfxScriptedPopupMenu().Shown()[0].items), (std::vector<std::string>{"删除(&D)", "特性(&P)"}));
  EXPECT_EQ(list->m_nClickY, 2100);
  EXPECT_EQ(Selected(), std::vector<int>{0});
  // 20.07 is 160.56 steps of 0.125, so the tip shows 161 steps, or 20.125. The depth is set
  // directly because moves and inserts give whole steps.
  list->m_Points[1]->fDepth = 20.07f;
  CRect at(CPoint(350, 2107), CPoint(350, 2107));
  CString text;
  EXPECT_TRUE(list->OnToolTip(view, at, text));
  EXPECT_EQ(text, CString("20.125"));
  // Pressing on the selected group shows what a release would move it by.
  list->m_DragRect = CRect(300, 1099, 400, 1101);
  CDrawObj::ResetGesture();
  CDrawObj::c_down = CDrawObj::c_last = CPoint(350, 1100);
  list->OnLButtonDown(view, MK_LBUTTON, CPoint(350, 1100));
  EXPECT_EQ(Pane(0), CString("移动选中对象"));
  // 250 units are 2.5 m, or 20 whole steps. The pane shows the shift during the drag; the point
  // itself is checked after the release, at 10 + 2.5 = 12.5 m.
  list->OnMouseMove(view, MK_LBUTTON, CPoint(350, 1350));
  EXPECT_EQ(Pane(2), CString("2.5"));
  list->OnLButtonUp(view, 0, CPoint(350, 1350));
  EXPECT_EQ(Depths(list)[0], 12.5f);
}

TEST_F(PointListTest, TheRecordCarriesTheTagTwiceAndNoPoints) {
  // Storing sets the step back to 0.125 on the list itself, and loading does the same to the
  // copy's 0.5, so a step set by hand survives neither.
  list->m_Step = 0.2;
  const std::vector<BYTE> bytes = StoreRecord(*list, *doc);
  EXPECT_EQ(list->m_Step, 0.125);
  const long first = FindBytes(bytes, "3.01  ");
  ASSERT_GE(first, 0);
  // The second tag is six characters long and starts six bytes before the end, so nothing follows
  // it in the record.
  EXPECT_EQ(FindBytes(bytes, "3.01  ", static_cast<size_t>(first) + 1), static_cast<long>(bytes.size()) - 6);
  CDepthPointObj copy;
  copy.m_Step = 0.5;
  LoadRecord(copy, bytes, *doc);
  EXPECT_TRUE(copy.m_Points.empty());
  EXPECT_EQ(copy.m_Step, 0.125);
  EXPECT_EQ(copy.GetObjAliasName(), CString("层段"));
  std::vector<BYTE> newer = bytes;
  // Four bytes from the end is the tag's first decimal: 3.01 becomes 3.91, a newer version that
  // the load must refuse.
  newer[newer.size() - 4] = '9';
  CDepthPointObj other;
  EXPECT_TRUE(LoadFails(other, newer, *doc));
}

}  // namespace
