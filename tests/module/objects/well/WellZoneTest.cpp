// The well's depth zones: hit codes, edge drags with snapping, selection,
// tooltips, drawing and the insert, split, delete and change-depth commands.
// The zones and their places are those of ZonedWellTest.
#include <memory>
#include <string>

#include "WellTestSupport.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/paracard/ParaCardBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {
class WellZoneTest : public ZonedWellTest {
 protected:
  // A press on y, moves to each y in turn, and the release at the last one.
  void Drag(int from, std::vector<int> moves, UINT flags = 0) {
    CPoint point(20, from);
    CDrawObj::c_down = CDrawObj::c_last = point;
    well->OnLButtonDown(nullptr, MK_LBUTTON | flags, point);
    for (int y : moves) {
      point = CPoint(20, y);
      well->OnMouseMove(nullptr, MK_LBUTTON | flags, point);
      CDrawObj::c_last = point;
    }
    well->OnLButtonUp(nullptr, flags, point);
  }
};

TEST_F(WellZoneTest, HitCodesOfEdgesAndInsides) {
  struct Case {
    CPoint point;
    int code;
    int zone;
  };
  for (const Case& c : {Case{{20, 260}, 7, 0}, Case{{20, 261}, 7, 0}, Case{{20, 262}, WELL_HIT_ZONE_BAND, -1},
                        Case{{20, 300}, 9, 0}, Case{{20, 419}, 8, 0}, Case{{20, 420}, 8, 0},
                        Case{{20, 600}, WELL_HIT_ZONE_BAND, -1}, Case{{20, 741}, 7, 2}, Case{{4, 300}, -1, 0}}) {
    well->m_nCurZone = 0;
    EXPECT_EQ(well->HitTest(nullptr, c.point), c.code) << c.point;
    EXPECT_EQ(well->m_nCurZone, c.zone) << c.point;
  }
  // Selected zones answer first: the shared edge at 420 is zone 1's top.
  Select({1});
  EXPECT_EQ(well->HitTest(nullptr, CPoint(20, 420)), 7);
  EXPECT_EQ(well->m_nCurZone, 1);
  // A zone less than 6 units tall has no inside.
  AddZone(1060, 1060.25);
  EXPECT_EQ(well->HitTest(nullptr, CPoint(20, 1062)), WELL_HIT_ZONE_BAND);
  EXPECT_EQ(well->HitTest(nullptr, CPoint(20, 1061)), 7);
}

TEST_F(WellZoneTest, EdgeReleaseSnapsToTheZoneStep) {
  EXPECT_NEAR(well->SnapToZoneStep(1012.34), 1012.375, 1e-9);
  Drag(260, {280, 297});
  EXPECT_EQ(Zone(0), std::make_pair(1012.375, 1020.0));
  EXPECT_TRUE(well->m_ParaCard.IsModified());
  EXPECT_EQ(Selection(), std::vector<int>{0});
  EXPECT_EQ(doc.m_zoneHooks, 1);
}

TEST_F(WellZoneTest, EdgesStopAtTheirLimits) {
  // Upward, zone 1's top stops at zone 0's bottom; the first zone's at the client top.
  Select({1});
  Drag(420, {400, 300});
  EXPECT_EQ(Zone(1).first, 1020.0);
  Drag(260, {200, 50});
  EXPECT_EQ(Zone(0).first, 1000.0);
  // Downward, a bottom edge stops at the next zone's top.
  Drag(580, {740});
  EXPECT_EQ(Zone(1).second, 1040.0);
  // A top edge stops 0.05 above the zone's bottom (y 899, 1049.9375), and
  // snapping may still take it to the bottom.
  Select({2});
  Drag(741, {800, 950});
  EXPECT_EQ(Zone(2).first, 1050.0);
}

TEST_F(WellZoneTest, ShiftAddsToTheSelectionAndNeverRemoves) {
  Drag(300, {300});
  EXPECT_EQ(Selection(), std::vector<int>{0});
  Drag(800, {800}, MK_SHIFT);
  EXPECT_EQ(Selection(), (std::vector<int>{0, 2}));
  const int hooks = doc.m_zoneHooks;
  Drag(300, {300}, MK_SHIFT);
  EXPECT_EQ(Selection(), (std::vector<int>{0, 2}));
  EXPECT_EQ(doc.m_zoneHooks, hooks);
  Drag(500, {500});
  EXPECT_EQ(Selection(), std::vector<int>{1});
  // An inside press moves nothing.
  EXPECT_EQ(Zone(1), std::make_pair(1020.0, 1030.0));
}

TEST_F(WellZoneTest, ReleaseShowsTheLayerInThePane) {
  WellFrames frames;
  doc.GetMethodInfor().m_CardName = "PARA";
  well->m_nCurZone = 0;
  ASSERT_TRUE(AfxDispatchCommand(well, ID_WELL_PARA_VISUAL_EDIT));
  CParaCardBar* bar = well->GetParaBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(PaneValue(*bar, "A"), "1");
  EXPECT_EQ(PaneValue(*bar, "B"), "-9999") << "no layer up to 0 names B, nor does a configuration";
  Drag(800, {800});
  EXPECT_EQ(bar->GetCurrentLayer(), 2);
  EXPECT_EQ(PaneValue(*bar, "A"), "2") << "layer 1's value, in force at layer 2";
  EXPECT_EQ(PaneValue(*bar, "B"), "3");
  EXPECT_EQ(bar->GetMode(), CParaCardBar::kVisualMode);
  EXPECT_TRUE(bar->IsListShown());
  EXPECT_TRUE(boxes.Shown().empty()) << "a zone chosen asks nothing";
}

TEST_F(WellZoneTest, TooltipsShowTheSteppedDepthOrTheHint) {
  well->GetZone(0)->top = 1010.06;
  CRect at(CPoint(20, 261), CPoint(20, 261));
  CString text;
  EXPECT_TRUE(well->OnToolTip(nullptr, at, text));
  EXPECT_EQ(text, CString("1010.125"));
  at = CRect(CPoint(20, 300), CPoint(20, 300));
  EXPECT_TRUE(well->OnToolTip(nullptr, at, text));
  EXPECT_EQ(text, CString("双击进行参数可视编辑"));
}

TEST_F(WellZoneTest, DeleteRenumbersTheOtherSelectedZones) {
  AddZone(1060, 1070);
  Select({1, 3});
  well->m_nCurZone = 1;
  well->DeleteDepthZone();
  EXPECT_EQ(well->GetZoneCount(), 3);
  EXPECT_EQ(Selection(), std::vector<int>{2});
  EXPECT_EQ(Zone(2), std::make_pair(1060.0, 1070.0));
  EXPECT_TRUE(well->m_ParaCard.IsModified());
  // Without a current zone nothing happens.
  well->DeleteDepthZone();
  EXPECT_EQ(well->GetZoneCount(), 3);
}

TEST_F(WellZoneTest, SplitOnlyStrictlyInsideTheZone) {
  well->m_nCurZone = 0;
  well->m_nMenuY = 340;  // 1015
  well->SplitDepthZone();
  ASSERT_EQ(well->GetZoneCount(), 4);
  EXPECT_EQ(Zone(0), std::make_pair(1010.0, 1015.0));
  EXPECT_EQ(Zone(1), std::make_pair(1015.0, 1020.0));
  EXPECT_EQ(well->GetZone(1)->names.GetSize(), 0);
  // At the zone's bottom edge the new part would have no height.
  well->m_nCurZone = 1;
  well->m_nMenuY = 420;
  well->SplitDepthZone();
  EXPECT_EQ(well->GetZoneCount(), 4);
}

TEST_F(WellZoneTest, InsertFitsBetweenTheNeighbours) {
  struct Case {
    int menuY;
    int count;
    int at;
    double top, bottom;
  };
  // In the gap: one depth unit; below the last zone near the bottom: up to the well's bottom;
  // inside a zone: no room, refused.
  for (const Case& c : {Case{600, 4, 2, 1031.25, 1032.25}, Case{1692, 5, 4, 1099.5, 1100}, Case{300, 5, -1, 0, 0}}) {
    well->m_nMenuY = c.menuY;
    well->InsertDepthZone();
    ASSERT_EQ(well->GetZoneCount(), c.count) << c.menuY;
    if (c.at < 0) continue;
    EXPECT_EQ(well->m_nCurZone, c.at);
    EXPECT_EQ(Zone(c.at), std::make_pair(c.top, c.bottom)) << c.menuY;
  }
  EXPECT_EQ(well->GetZone(2)->nZone, 2);  // the number before zone 1040-1050's
}

TEST_F(WellZoneTest, ChangeDepthTakesTheDialogsRange) {
  well->GetZone(1)->top = 1020.06;
  well->m_nCurZone = 1;
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH,
                                   DialogScript().Text(IDC_CHANGE_DEPTH_START, "1025").Text(IDC_CHANGE_DEPTH_END, "1035").Ok());
  well->ChangeDepthZoneDepth();
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CHANGE_DEPTH);
  ASSERT_NE(shown, nullptr);
  auto shownValue = [&](UINT id) { return std::stod(shown->Control(id)->text); };
  // The start is the top's nearest multiple of the zone step.
  EXPECT_EQ(shownValue(IDC_CHANGE_DEPTH_START), 1020.0);
  EXPECT_EQ(shownValue(IDC_CHANGE_DEPTH_END), 1030.0);
  EXPECT_EQ(shownValue(IDC_CHANGE_DEPTH_MIN), 1020.0);
  EXPECT_EQ(shownValue(IDC_CHANGE_DEPTH_MAX), 1040.0);
  EXPECT_EQ(Zone(1), std::make_pair(1025.0, 1035.0));
  // Beyond the next zone's top the dialog refuses and stays.
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Text(IDC_CHANGE_DEPTH_END, "1045").Ok().Cancel());
  well->ChangeDepthZoneDepth();
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().stringId, IDS_INVALID_DEPTH_RANGE);
  EXPECT_EQ(Zone(1), std::make_pair(1025.0, 1035.0));
}

TEST_F(WellZoneTest, ReplacedLayersClearTheSelection) {
  Select({0, 2});
  well->m_nCurZone = 2;
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(well->m_nCurZone, -1);
  // The zones themselves come back from the card stream.
  EXPECT_EQ(well->GetZoneCount(), 3);
}

TEST_F(WellZoneTest, ZonesAreDrawnInTheBandSelectedOnesInTheirColour) {
  Select({1});
  CRecordingDC dc;
  dc.IntersectClipRect(CRect(0, 0, 2000, 3000));
  well->DrawDepth(nullptr, &dc);
  int selected = 0, plain = 0;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::GradientFill)) {
    EXPECT_TRUE(op->horizontal);
    if (op->color == 0xFFA082 || op->color2 == 0xFFA082) ++selected;
    if (op->color == 0xC0C0C0 || op->color2 == 0xC0C0C0) ++plain;
  }
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(plain, 4);
  bool outlined = false;
  for (const RecordedOp* op : dc.OpsOfKind(DrawKind::Rectangle)) outlined |= op->rect == CRect(8, 420, 32, 580);
  EXPECT_TRUE(outlined);
}
TEST_F(WellZoneTest, RightClickSelectsTheZoneAndOpensTheZoneMenu) {
  Select({0});
  well->OnRButtonDown(nullptr, 0, CPoint(20, 800));
  EXPECT_EQ(Selection(), std::vector<int>{2});
  EXPECT_EQ(well->m_nMenuY, 800);
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(AfxScriptedPopupMenu().Shown()[0].items.front().id, ID_WELL_ZONE_DELETE);
  well->OnRButtonDown(nullptr, MK_SHIFT, CPoint(20, 500));
  EXPECT_EQ(Selection(), (std::vector<int>{2, 1}));
  // A selected zone stays the only change: nothing is added twice.
  well->OnRButtonDown(nullptr, 0, CPoint(20, 800));
  EXPECT_EQ(Selection(), (std::vector<int>{2, 1}));
}
TEST_F(WellZoneTest, DoubleClickInsideAZoneShowsItsLayerInThePane) {
  WellFrames frames;
  well->OnLButtonDblClk(nullptr, 0, CPoint(20, 500));
  ASSERT_NE(well->GetParaBar(), nullptr);
  EXPECT_EQ(well->GetParaBar()->GetCurrentLayer(), 1);
  EXPECT_EQ(PaneValue(*well->GetParaBar(), "A"), "2");
  EXPECT_TRUE(well->GetParaBar()->IsListShown());
  well->SetParaBar(nullptr);
}
}  // namespace

namespace {
TEST_F(WellZoneTest, PressingTheZoneBandBetweenZonesStartsNothing) {
  doc.m_bEditEnable = 1;
  CDrawObj::m_SelectMode = SELECT_NONE;
  CDrawObj::c_down = CDrawObj::c_last = CPoint(20, 600);
  well->OnLButtonDown(nullptr, MK_LBUTTON, CPoint(20, 600));
  EXPECT_EQ(CDrawObj::m_SelectMode, SELECT_NONE);
  EXPECT_EQ(well->GetFocusObj(), nullptr);
}

TEST_F(WellZoneTest, AMovedWellTakesTheCopysPlaceAndStaysAtTheTopLevel) {
  doc.m_bEditEnable = 1;
  const CRect before = well->GetRect();
  const CPoint from = well->GetTitleRect().CenterPoint();
  CDrawObj::c_down = CDrawObj::c_last = from;
  well->OnLButtonDown(nullptr, MK_LBUTTON, from);
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_MOVE);
  const CPoint to(from.x + 50, from.y);
  well->OnMouseMove(nullptr, MK_LBUTTON, to);
  CDrawObj::c_last = to;
  doc.m_posChanges.clear();
  well->OnLButtonUp(nullptr, 0, to);
  CRect moved = before;
  moved.OffsetRect(50, 0);
  EXPECT_EQ(well->GetRect(), moved);
  EXPECT_EQ(well->GetParentObj(), nullptr);
  EXPECT_EQ(doc.m_posChanges, std::vector<CDrawObj*>{well});
  EXPECT_EQ(well->GetFocusObj(), nullptr);
}
}  // namespace
