// What a curve tells the user: its hit codes (segment handles, the line, a
// grid curve's line, nothing without data or scale), tool tips, the status
// texts of its gestures, and the segment's popup menu.
#include <string>
#include <vector>

#include "CurveEditTestSupport.h"
#include "module/curves/CurveIds.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"

namespace {

// Asks a selected curve for its hit codes, tool tips, status texts and popup menu at chosen
// points. Depth gives a point its y through YOf, and the curve's value d - 1000 puts its line at x
// 100 + 2 (d - 1000), so the expected codes and texts can be worked out by hand. The gesture tests
// carry one segment through several steps, each starting where the last one left it. Selection
// mode and drag handle are static members of CDrawObj, shared by all objects.
class CurveStatusTest : public SelectedCurveTest {
 protected:
  CString TipAt(CPoint point) {
    // The rectangle starts empty at the mouse position; OnToolTip may widen it to the area the tip
    // is valid for.
    CRect rect(point, point);
    CString text;
    return curve->OnToolTip(view, rect, text) ? text : CString("(none)");
  }
};

TEST_F(CurveStatusTest, HitCodesOfTheSegmentAndTheLine) {
  ChooseSegment(curve, 1010, 1020);
  const int top = YOf(1010), bottom = YOf(1020);
  struct Case {
    CPoint point;
    int code;
  };
  // A handle takes in its left and top border but not its right one: around x 200, 197 still hits
  // and 203 already falls through to the segment. Below the bottom handle only the line can be
  // hit.
  const Case cases[] = {
      {{200, top}, CURVE_HIT_SEGMENT_TOP},      {{197, top - 3}, CURVE_HIT_SEGMENT_TOP},
      {{203, top}, CURVE_HIT_SEGMENT},          {{200, bottom + 2}, CURVE_HIT_SEGMENT_BOTTOM},
      {{120, top + 20}, CURVE_HIT_SEGMENT},     {{138, YOf(1020.5)}, -1},
      // The line lies at 100 + 2 (d - 1000), x 141 at 1020.5 m: from 2 units left to 1 unit right.
      {{139, YOf(1020.5)}, CURVE_HIT_LINE},     {{142, YOf(1020.5)}, CURVE_HIT_LINE},
      {{143, YOf(1020.5)}, -1},
      {{160, YOf(1030)}, CURVE_HIT_LINE},       {{400, YOf(1030)}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(curve->HitTest(view, c.point), c.code) << c.point;
  // The last two points both lie at 1030 m, where the curve's value is 30.
  EXPECT_FLOAT_EQ(curve->m_HitValues[1], 30);
}

TEST_F(CurveStatusTest, NothingIsHitWithoutDataOrScale) {
  const CPoint onLine(160, YOf(1030));
  // The same point is hit first, so the misses below come from the changed scale and the absent
  // file, not from the position.
  ASSERT_EQ(curve->HitTest(view, onLine), CURVE_HIT_LINE);
  curve->m_DrawLeft = curve->m_DrawRight = 50;
  EXPECT_EQ(curve->HitTest(view, onLine), -1) << "a zero-span scale";
  curve->InitVokObject();
  curve->m_WellName = temp.File("missing.vok").c_str();
  EXPECT_EQ(curve->HitTest(view, onLine), -1) << "a file that does not open";
}

TEST_F(CurveStatusTest, AGridCurveIsHitAtItsLine) {
  // A curve with a number for its name needs no data: 25 places a straight line at 100 + 0.25 *
  // 200 = 150. It is hit over the same reach as a data line, from 148 to 151.
  CCurveObj* grid = AddCurve(track, "25");
  // A quarter of the column's width: x 150.
  EXPECT_EQ(grid->HitTest(view, CPoint(148, YOf(1050))), CURVE_HIT_LINE);
  EXPECT_EQ(grid->HitTest(view, CPoint(151, YOf(1050))), CURVE_HIT_LINE);
  EXPECT_EQ(grid->HitTest(view, CPoint(152, YOf(1050))), -1);
  EXPECT_EQ(grid->HitTest(view, CPoint(147, YOf(1050))), -1);
  CRect rect(CPoint(150, YOf(1050)), CPoint(150, YOf(1050)));
  CString text;
  ASSERT_TRUE(grid->OnToolTip(view, rect, text));
  // The tip has the same form as for a data curve, with GridCurve where the value would be.
  EXPECT_EQ(text, CString("选择一段曲线/按SHIFT键拖动曲线值\n深度 1050 25 GridCurve"));
}

TEST_F(CurveStatusTest, ToolTipsNameTheHandleAndTheDepth) {
  EXPECT_EQ(TipAt(CPoint(160, YOf(1030))), CString("选择一段曲线/按SHIFT键拖动曲线值\n深度 1030 GR 30"));
  curve->m_bHandEdit = 1;
  EXPECT_EQ(TipAt(CPoint(160, YOf(1030))), CString("修改曲线值/按CTRL键画线/按SHIFT键拖动曲线值\n深度 1030 GR 30"));
  // With the absolute operation only the SHIFT hint remains, although hand editing is still
  // switched on.
  curve->m_CurveOperation = CURVE_OP_ABSOLUTE;
  EXPECT_EQ(TipAt(CPoint(160, YOf(1030))), CString("按SHIFT键拖动曲线值\n深度 1030 GR 30"));
  curve->m_CurveOperation = CURVE_OP_NORMAL;
  curve->m_bHandEdit = 0;
  ChooseSegment(curve, 1010.5, 1020);
  // On a handle the tip gives the depth of the edge without a name or value; inside the segment it
  // gives no depth at all.
  EXPECT_EQ(TipAt(CPoint(200, YOf(1010.5))), CString("拉压曲线/按CTRL键重选/按右键打开编辑菜单\n深度 1010.5"));
  EXPECT_EQ(TipAt(CPoint(150, YOf(1015))), CString("移动选择曲线/按右键打开编辑菜单\n或点击取消头选择修改曲线"));
  CRect rect(CPoint(160, YOf(1030)), CPoint(160, YOf(1030)));
  CString text;
  curve->OnToolTip(view, rect, text);
  EXPECT_EQ(rect, CRect(156, YOf(1030) - 4, 164, YOf(1030) + 4)) << "widened by 4 for the line";
}

TEST_F(CurveStatusTest, StatusTextsFollowTheGesture) {
  Press(curve, CPoint(140, YOf(1020)));
  EXPECT_EQ(Pane(0), CString("拖动鼠标选择一段曲线GR"));
  // 1025.3 lies between two samples, and the text shows 1025.25, a depth on the 0.125 grid.
  Move(curve, CPoint(140, YOf(1025.3)));
  EXPECT_EQ(Pane(2), CString("深度: 1025.2500"));
  EXPECT_EQ(Pane(3), CString(""));
  Release(curve, CPoint(140, YOf(1025.3)));
  EXPECT_EQ(Pane(0), CString(""));
  // Moving the segment: the copy shows how far it went.
  Press(curve, CPoint(200, YOf(1022)));
  EXPECT_EQ(Pane(0), CString("移动选中对象: GR"));
  Move(curve, CPoint(200, YOf(1024)));
  // For a move the pane shows the distance covered, 1024 - 1022 = 2, and not a depth.
  EXPECT_EQ(Pane(2), CString("深度:    2.0000"));
  // The segment now starts at 1020 + 2 = 1022, which is why the next press at 1022 takes its top
  // edge, where the one before landed inside.
  Release(curve, CPoint(200, YOf(1024)));
  // Stretching: the depth of the edge under the mouse.
  Press(curve, CPoint(200, YOf(1022)));
  Move(curve, CPoint(200, YOf(1030)));
  EXPECT_EQ(Pane(2), CString("深度: 1030.0000"));
  Release(curve, CPoint(200, YOf(1030)));
  // Hand-drawing: the value under the mouse.
  curve->m_bHandEdit = 1;
  // At 1040 the line is at x 100 + 2 * 40 = 180, so the press lands on the curve, outside the
  // segment.
  Press(curve, CPoint(180, YOf(1040)));
  EXPECT_EQ(Pane(0), CString("画线修改曲线GR"));
  Move(curve, CPoint(230, YOf(1040)));
  EXPECT_EQ(Pane(2), CString("深度1040.0000"));
  // The value follows from the mouse's x through the scale: (230 - 100) / 2 = 65.
  EXPECT_EQ(Pane(3), CString("曲线值: 65"));
  Release(curve, CPoint(230, YOf(1040)));
}

TEST_F(CurveStatusTest, TheSegmentsMenuOpensAtThePointForTheFrame) {
  ChooseSegment(curve, 1010, 1020);
  AfxScriptedPopupMenu().Clear();
  // Drops the gesture state left by choosing the segment, so the drag handle checked below was set
  // by the right click.
  CDrawObj::ResetGesture();
  curve->OnRButtonDown(view, MK_RBUTTON, CPoint(150, YOf(1015)));
  const auto& shown = AfxScriptedPopupMenu().Shown();
  ASSERT_EQ(shown.size(), 1u);
  std::vector<UINT> ids;
  for (const MenuItemInfo& item : shown[0].items) ids.push_back(item.id);
  // The zeros are separators and count as items, so index 4 is the copy command and index 6 the
  // reset.
  EXPECT_EQ(ids, (std::vector<UINT>{ID_CURVE_PASTE, 0, ID_CURVE_WHOLE, 0, ID_OBJECT_DATA_COPY, 0, ID_CURVE_DATA_RESET,
                                    ID_OBJECT_DATA_PASTE, ID_CURVE_EDIT, ID_CURVE_BASE_SHIFT, ID_CURVE_FILT,
                                    ID_CURVE_PLUS}));
  EXPECT_EQ(shown[0].items[4].text, "复制数据(&A)\tCtrl+C");
  // The menu's point is in screen coordinates, so the expected one goes from plot to client units
  // and then to the screen.
  CPoint screen = view->PlotToClient(CRect(CPoint(150, YOf(1015)), CPoint(150, YOf(1015)))).TopLeft();
  view->ClientToScreen(&screen);
  EXPECT_EQ(shown[0].point, screen);
  EXPECT_EQ(shown[0].owner, main) << "the first window that is no child window";
  EXPECT_TRUE(shown[0].items[6].flags & MF_GRAYED) << "nothing corrected yet";
  EXPECT_FALSE(shown[0].items[4].flags & MF_GRAYED) << "the segment's copy";
  EXPECT_EQ(CDrawObj::nDragHandle, CURVE_HIT_SEGMENT);
  // Off the segment the object's own menu.
  doc->m_bEditEnable = FALSE;
  AfxScriptedPopupMenu().Clear();
  // Depth 1030 lies below the segment, which ends at 1020, so the click is on the curve but not on
  // its segment.
  curve->OnRButtonDown(view, MK_RBUTTON, CPoint(160, YOf(1030)));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_NE(AfxScriptedPopupMenu().Shown()[0].items.front().id, ID_CURVE_PASTE);
}

}  // namespace
