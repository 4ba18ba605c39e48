// Mouse work on a result: hit codes with interlayers, edge and interlayer
// drags, group moves that carry interlayers, the context menus, tool tips,
// and the curve-value pick-up on the scripted view with its capture, clip,
// tip and records.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/curves/CurveObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/Wnd.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelView.h"

namespace {

// Records what the pick-up does with the cursor.
class CRecordingCursorHost : public ICursorHost {
 public:
  // Installs itself for its own lifetime. As a member of the fixture it goes before the ResultTest
  // base does, so the base's destructor no longer finds it installed.
  CRecordingCursorHost() { AfxSetCursorHost(this); }
  ~CRecordingCursorHost() override { AfxSetCursorHost(nullptr); }
  void SetCursor(HCURSOR) override {}
  void BeginWaitCursor() override { ++waits; }
  void EndWaitCursor() override {}
  void RestoreWaitCursor() override {}
  // A null rectangle lifts the clip and is kept as an empty optional, so a test can tell a release
  // from a clip. The rectangle is copied, as the pointer is only good during the call.
  void ClipCursor(const CRect* rect) override { clips.push_back(rect ? std::optional<CRect>(*rect) : std::nullopt); }
  void SetCursorPos(int x, int y) override { positions.emplace_back(x, y); }
  CPoint GetCursorPos() override { return CPoint(); }

  std::vector<std::optional<CRect>> clips;
  std::vector<CPoint> positions;
  int waits = 0;
};

class ResultInputTest : public ResultTest {
 protected:
  ResultInputTest() {
    // The values follow from the depth, GR equal to it and SP twice it, so a reading at 11.5 m has
    // to give 11.5 and 23.
    EXPECT_TRUE(CVokFixture(dataFile)
                    .Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); })
                    .Curve("SP", "MV", 0, 60, 0.125, [](double d) { return float(2 * d); })
                    .Build());
  }
  // Makes a curve 60 units wide whose body, y 100 to 6100, covers the file's 60 m at 100 units a
  // metre. By default its value is picked by hand; method 0 leaves it to the pick-up at a depth.
  CCurveObj* AddCurve(const char* name, int left, int method = CCurveObj::kPickValueMethod) {
    auto* curve = new CCurveObj;
    curve->CreateObj(dataFile.c_str(), name, CRect(left, 60, left + 60, 100), well, doc);
    curve->SetRect(CRect(left, 100, left + 60, 6100));
    curve->m_VokObjName = name;
    curve->m_ValueMethod = method;
    // A colour other than black, so that both the black highlight of a pick-up and the return to
    // the old look can be seen.
    curve->m_LineColor = 0xFF0000;
    // The order of adding is the order in which a pick-up goes through the curves.
    well->GetObjList().AddTail(curve);
    return curve;
  }
  // Presses, moves and releases go through the view as the window sends them.
  CPoint Client(const CPoint& plot) { return view->PlotToClient(CRect(plot, plot)).TopLeft(); }
  // Goes through the view, not the result, so the press reaches whichever object holds the
  // capture.
  void Click(const CPoint& plot) {
    view->OnLButtonDown(MK_LBUTTON, Client(plot));
    view->OnLButtonUp(0, Client(plot));
  }
  void MoveTo(const CPoint& plot) { view->OnMouseMove(0, Client(plot)); }
  // Stored "ATTRIBUTE" records: key, then the first two values (GR, SP).
  std::vector<std::tuple<std::string, float, float>> Stored() const {
    std::vector<std::tuple<std::string, float, float>> stored;
    CVokIO file(dataFile.c_str());
    if (!file.Open(VOK_OPEN_READ)) return stored;
    const int table = file.OpenTable("ATTRIBUTE");
    if (table <= 0) return stored;
    const int count = file.GetTableRecordCount(table);
    std::vector<unsigned char> bytes(static_cast<size_t>(100 * count));
    if (count > 0) file.ReadTableRecord(table, 0, count, bytes.data());
    for (int i = 0; i < count; ++i) {
      const unsigned char* r = bytes.data() + i * 100;
      float values[2];
      // Copied out because the bytes have no float alignment guaranteed at that place.
      std::memcpy(values, r + 68, 8);
      stored.emplace_back(std::string(reinterpret_cast<const char*>(r)), values[0], values[1]);
    }
    return stored;
  }
  // The picks held in memory, in the order of the zone's list, to be compared with what Stored
  // finds in the file.
  static std::vector<std::pair<std::string, double>> Picks(const RESULT_DATA* zone) {
    std::vector<std::pair<std::string, double>> picks;
    for (void* p : zone->PickValues)
      picks.emplace_back(static_cast<PICKUP_VALUE*>(p)->strCurveName.str(), static_cast<PICKUP_VALUE*>(p)->dValue);
    return picks;
  }

  CRecordingCursorHost cursor;
};

// An edge is hit up to 1 unit away: 141 still takes the interlayer's top at 140, while 142 is
// neither edge nor inside and gives the zone's body with no interlayer. The inside is found at
// 145.
TEST_F(ResultInputTest, HitsFindInterlayerEdgesAndInsides) {
  // 0.1 m a unit: the zone 100-110 lies at y 100 to 200, its interlayer 104-105 at 140 to 150.
  CResultObj* result = AddResult(100, 120, 0.1);
  AddResultZone(result, 100, 110, {{104, 105}});
  const struct {
    int y;
    int code;
    int interline;
  } cases[] = {{140, ZONE_HIT_TOP, 0},  {101, ZONE_HIT_TOP, -1},   {150, ZONE_HIT_BOTTOM, 0},
               {145, ZONE_HIT_BODY, 0}, {141, ZONE_HIT_TOP, 0},    {142, ZONE_HIT_BODY, -1},
               {170, ZONE_HIT_BODY, -1}, {199, ZONE_HIT_BOTTOM, -1}, {250, ZONE_HIT_BODY, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(result->HitTest(view, CPoint(350, c.y)), c.code) << c.y;
    EXPECT_EQ(result->m_nCurInterline, c.interline) << c.y;
  }
  // Rests on 250 being the last case: the code is still that of a body, and the missing zone shows
  // only in the index.
  EXPECT_EQ(result->m_nCurZone, -1) << "below the zone";
  // While a pick-up runs, HitTest finds nothing and also drops the current interlayer.
  result->m_nPickLeft = 1;
  EXPECT_EQ(result->HitTest(view, CPoint(350, 140)), 0);
  EXPECT_EQ(result->m_nCurInterline, -1);
  result->m_nPickLeft = 0;
}

TEST_F(ResultInputTest, ADraggedTopClipsTheInterlayersAndInterlayerEdgesKeepBetweenNeighbours) {
  CResultObj* result = AddResult(90, 130);
  AddResultZone(result, 100, 110, {{101, 102}, {104, 106}, {107, 108}});
  const int y0 = result->DepthToYCoor(100);
  // The new top at 104.5 passes the first interlayer, 101 to 102, which goes; it cuts the second
  // to 104.5 to 106 and leaves the third. The ids then count from 0 again.
  Gesture(result, y0, {result->DepthToYCoor(104.5)});
  EXPECT_EQ(Zones(result), (std::vector<std::pair<float, float>>{{104.5f, 110}}));
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{104.5f, 106}, {107, 108}}));
  EXPECT_EQ(InterlineIds(result->ResultZone(0)), (std::vector<int>{0, 1}));
  ASSERT_EQ(ReadResultTable().size(), 1u);
  EXPECT_FLOAT_EQ(ReadResultTable()[0].fTop, 104.5f);

  // The zone's top may reach its bottom's Y, no margin kept.
  result->HitTest(view, CPoint(350, result->DepthToYCoor(104.5)));
  result->OnLButtonDown(view, MK_LBUTTON, CPoint(350, result->DepthToYCoor(104.5)));
  // The limit is set by the press and is static, so it is read before the release.
  EXPECT_EQ(CDrawObj::m_yMax, result->DepthToYCoor(110));
  result->OnLButtonUp(view, 0, CPoint(350, result->DepthToYCoor(104.5)));

  // The second interlayer's bottom stops at the next one's top; its top at the first one's bottom.
  Gesture(result, result->DepthToYCoor(106), {result->DepthToYCoor(109)});
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{104.5f, 107}, {107, 108}}))
      << "the first is hit at 106 as its bottom and stops at 107";
  // Both interlayers now have an edge at 107, and the first one's bottom is found before the
  // second one's top. Once it has moved to 106.5, the next press at 107 takes the second one's
  // top, which stops at 106.5 when dragged towards 105.
  Gesture(result, result->DepthToYCoor(107), {result->DepthToYCoor(106.5)});
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{104.5f, 106.5f}, {107, 108}}));
  Gesture(result, result->DepthToYCoor(107), {result->DepthToYCoor(105)});
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{104.5f, 106.5f}, {106.5f, 108}}));

  // Held inside, an interlayer does not move and the selection stays.
  Select(result->m_SelZoneIndex, {});
  // 107.2 lies inside the second interlayer, now 106.5 to 108. The same press on the zone's body
  // would start a move.
  Gesture(result, result->DepthToYCoor(107.2), {result->DepthToYCoor(109)});
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{104.5f, 106.5f}, {106.5f, 108}}));
  EXPECT_TRUE(result->m_SelZoneIndex.IsEmpty());
}

TEST_F(ResultInputTest, AGroupMoveCarriesTheInterlayers) {
  CResultObj* result = AddResult(90, 130);
  AddResultZone(result, 100, 104, {{101, 102}});
  AddResultZone(result, 105, 108, {{106, 107}});
  Select(result->m_SelZoneIndex, {0, 1});
  // Pressed at 103, outside the interlayer at 101 to 102, because one held inside would not move.
  // The drag of 2 m shifts both selected zones and their interlayers by the same 2 m.
  Gesture(result, result->DepthToYCoor(103), {result->DepthToYCoor(105)});
  EXPECT_EQ(Zones(result), (std::vector<std::pair<float, float>>{{102, 106}, {107, 110}}));
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{103, 104}}));
  EXPECT_EQ(Interlines(result->ResultZone(1)), (std::vector<std::pair<float, float>>{{108, 109}}));
}

TEST_F(ResultInputTest, MenusToolTipsAndZoneNames) {
  CResultObj* result = AddResult(90, 130);
  AddResultZone(result, 100, 110, {{104, 105}}, "A1");
  AddResultZone(result, 112, 114);
  const struct {
    double depth;
    const char* first;
  } cases[] = {{100, "删除层段(&D)"}, {107, "删除层段(&D)"}, {120, "增加(&A)"}};
  // An edge and the inside of a zone open the same menu; 120 m is below both zones and offers to
  // add one.
  for (const auto& c : cases) {
    AfxScriptedPopupMenu().Clear();
    result->OnRButtonDown(view, 0, CPoint(350, result->DepthToYCoor(c.depth)));
    ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u) << c.depth;
    EXPECT_EQ(Texts(AfxScriptedPopupMenu().Shown()[0].items).front(), c.first) << c.depth;
  }
  // Menu 3612 carries the pick-up, table and card items; splitting needs no interlayer selected.
  result->OnRButtonDown(view, 0, CPoint(350, result->DepthToYCoor(104.5)));
  const std::vector<MenuItemInfo>& items = AfxScriptedPopupMenu().Shown().back().items;
  std::vector<UINT> ids;
  for (const MenuItemInfo& item : items) ids.push_back(item.id);
  for (UINT id : {ID_RESULT_PICKUP_CURVE, ID_RESULT_PICKUP_CURVES, ID_RESULT_COPY_ZONE_DATA, ID_RESULT_CREATE_CARD,
                  ID_RESULT_ZONE_PROPERTIES, ID_ZONE_SET_NAME})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  // The command's state depends on what the last HitTest left: inside the interlayer at 104.5
  // splitting is off, and at 107, in the zone but in no interlayer, it is on.
  result->HitTest(view, CPoint(350, result->DepthToYCoor(104.5)));
  EXPECT_FALSE(AfxQueryCommandState(result, ID_ZONE_SPLIT).enabled);
  result->HitTest(view, CPoint(350, result->DepthToYCoor(107)));
  EXPECT_TRUE(AfxQueryCommandState(result, ID_ZONE_SPLIT).enabled);

  // A point is passed as a rectangle of no size. An interlayer's tip gives both its depths, an
  // edge's tip just the one.
  CRect at(CPoint(350, result->DepthToYCoor(104.5)), CSize(0, 0));
  CString text;
  ASSERT_TRUE(result->OnToolTip(view, at, text));
  EXPECT_EQ(text, CString("夹层 深度:104-105"));
  at = CRect(CPoint(350, result->DepthToYCoor(110)), CSize(0, 0));
  ASSERT_TRUE(result->OnToolTip(view, at, text));
  EXPECT_EQ(text, CString("深度:110"));

  CString name;
  result->GetZoneName(0, name);
  EXPECT_EQ(name, CString("A1"));
  // A zone without a name is called by its index, counted from 0, so the second zone is 1.
  result->GetZoneName(1, name);
  EXPECT_EQ(name, CString("1"));
}

// The curve runs from x 400 to 460. At 430 it is half way, 50 of 0 to 100; at 415 a quarter of the
// way from 100 down to 0 is 75. On the logarithmic scale 420 is a third of the three decades from
// 1 to 1000, which is 10.
TEST_F(ResultInputTest, ValuesAtXOnLinearAndLogarithmicScales) {
  CCurveObj* gr = AddCurve("GR", 400);
  const struct {
    int scale;
    float left, right;
    int x;
    double value;
  } cases[] = {{0, 0, 100, 430, 50}, {0, 100, 0, 415, 75}, {1, 1, 1000, 420, 10}, {1, 1, 1000, 460, 1000}};
  for (const auto& c : cases) {
    gr->m_ScaleType = static_cast<WORD>(c.scale);
    gr->m_DrawLeft = c.left;
    gr->m_DrawRight = c.right;
    EXPECT_NEAR(CResultObj::ValueAtXForTest(*gr, c.x), c.value, 1e-9) << c.x;
  }
}

TEST_F(ResultInputTest, OneByOnePicksEachCurveAndStoresItsValue) {
  CCurveObj* gr = AddCurve("GR", 400);
  CCurveObj* sp = AddCurve("SP", 480);
  CResultObj* result = AddResult(0, 60);
  AddResultZone(result, 10, 12, {}, "A");
  // PickupCurveData works on the current zone, which a HitTest would otherwise have set.
  result->m_nCurZone = 0;
  result->PickupCurveData(0);
  // Counts the curves still to be picked. While one is being picked it is drawn black and 2 wide,
  // the result holds the capture and the cursor is confined; all of this has to be undone on each
  // way out.
  ASSERT_EQ(result->m_nPickLeft, 2);
  EXPECT_EQ(result->m_pPickCurve, gr);
  EXPECT_EQ(gr->m_LineWidth, 2);
  EXPECT_EQ(gr->m_LineColor, 0u);
  EXPECT_EQ(view->GetCaptureObj(), result);
  EXPECT_NE(doc->GetClipRectObject(), nullptr);
  ASSERT_FALSE(cursor.clips.empty());
  ASSERT_TRUE(cursor.clips.back().has_value());
  EXPECT_EQ(Pane(0), CString("提取曲线特征值..."));
  // The line starts in the middle of the curve's body and the zone.
  EXPECT_EQ(result->m_PickPoint, CPoint(430, result->DepthToYCoor(11)));

  // 445 is three quarters across the body from 400 to 460, hence 75. Moving alone changes the
  // value, the tip and the status pane, and the click then keeps it.
  MoveTo(CPoint(430 + 15, result->DepthToYCoor(11)));
  EXPECT_DOUBLE_EQ(result->m_dPickValue, 75);
  auto* tip = view->GetToolTip();
  EXPECT_TRUE(tip->IsActive());
  EXPECT_EQ(tip->FindTool(view, 42693)->text, CString("GR: 75"));
  EXPECT_EQ(Pane(3), CString("曲线值: 75"));
  // A press elsewhere on the page still goes to the pick-up.
  Click(CPoint(445, result->DepthToYCoor(11)));
  EXPECT_EQ(Picks(result->ResultZone(0)), (std::vector<std::pair<std::string, double>>{{"GR", 75}}));
  EXPECT_EQ(gr->m_LineWidth, 1);
  EXPECT_EQ(gr->m_LineColor, 0xFF0000u);
  // The click gives GR its old look back and goes on to SP at once, with no new command.
  EXPECT_EQ(result->m_pPickCurve, sp);
  EXPECT_EQ(sp->m_LineWidth, 2);

  MoveTo(CPoint(480 + 6, result->DepthToYCoor(11)));
  Click(CPoint(486, result->DepthToYCoor(11)));
  EXPECT_EQ(result->m_nPickLeft, 0);
  EXPECT_EQ(sp->m_LineColor, 0xFF0000u);
  EXPECT_EQ(view->GetCaptureObj(), nullptr);
  EXPECT_EQ(doc->GetClipRectObject(), nullptr);
  EXPECT_FALSE(cursor.clips.back().has_value());
  EXPECT_FALSE(tip->IsActive());
  // Both picks share one record under the zone's name. SP was taken at 486, a tenth of the way
  // from 480 to 540.
  EXPECT_EQ(Stored(), (std::vector<std::tuple<std::string, float, float>>{{"A", 75.f, 10.f}}));

  // A second pick of the same curve replaces the first: no second entry, no second record.
  result->PickupCurveData(0);
  MoveTo(CPoint(400 + 15, result->DepthToYCoor(11)));
  Click(CPoint(415, result->DepthToYCoor(11)));
  // Escape ends the pick-up before SP is picked again: the new GR of 25 is already kept and SP
  // stays at its earlier 10.
  view->OnKeyDown(VK_ESCAPE, 1, 0);
  EXPECT_EQ(result->m_nPickLeft, 0);
  EXPECT_EQ(sp->m_LineWidth, 1) << "the curve being picked gets its look back";
  EXPECT_EQ(view->GetCaptureObj(), nullptr);
  EXPECT_EQ(Picks(result->ResultZone(0)), (std::vector<std::pair<std::string, double>>{{"GR", 25}, {"SP", 10}}));
  EXPECT_EQ(Stored(), (std::vector<std::tuple<std::string, float, float>>{{"A", 25.f, 10.f}}));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ResultInputTest, AllAtADepthReadsTheFileAndUnnamedZonesCountFromOne) {
  AddCurve("GR", 400, 0);
  AddCurve("SP", 480, 0);
  CResultObj* result = AddResult(0, 60);
  AddResultZone(result, 1, 2);
  AddResultZone(result, 5, 6);
  AddResultZone(result, 10, 12);
  result->m_nCurZone = 2;
  EXPECT_FALSE(AfxQueryCommandState(result, ID_RESULT_PICKUP_CURVE).enabled) << "no curve picks by hand";
  EXPECT_TRUE(AfxQueryCommandState(result, ID_RESULT_PICKUP_CURVES).enabled);
  // Neither curve is picked by hand, so there is nothing to go through and no pick-up starts.
  result->PickupCurveData(0);
  EXPECT_EQ(result->m_nPickLeft, 0);
  result->PickupCurveData(1);
  ASSERT_EQ(result->m_nPickLeft, 2);
  MoveTo(CPoint(result->m_PickPoint.x, result->DepthToYCoor(11.5)));
  EXPECT_EQ(Pane(3), CString("深度11.5"));
  // One click takes both curves, at the depth of the last move: the press itself is at the page's
  // corner, yet 11.5 is kept.
  Click(CPoint(0, 0));
  EXPECT_EQ(result->m_nPickLeft, 0);
  EXPECT_EQ(view->GetCaptureObj(), nullptr);
  EXPECT_EQ(Picks(result->ResultZone(2)), (std::vector<std::pair<std::string, double>>{{"GR", 11.5}, {"SP", 23}}));
  EXPECT_EQ(Stored(), (std::vector<std::tuple<std::string, float, float>>{{"3", 11.5f, 23.f}}));
  CString name;
  // The same unnamed zone, index 2, is 2 by its name but 3 as the key of its stored record, which
  // counts from 1. Both numbers change if a zone is put in before it.
  result->GetZoneName(2, name);
  EXPECT_EQ(name, CString("2"));
}

TEST_F(ResultInputTest, PicksNotStoredAreToldOnceAndTheRightButtonEndsThePickup) {
  AddCurve("GR", 400);
  AddCurve("SP", 480);
  CResultObj* result = AddResult(0, 60);
  AddResultZone(result, 10, 12, {}, "A");
  result->m_nCurZone = 0;
  result->PickupCurveData(0);
  // Every write fails: both clicks keep their picks in memory, one message at the end.
  CVokFaults::Arm(VokFault::Write, 0);
  Click(CPoint(430, result->DepthToYCoor(11)));
  // Armed again so that the second click meets a failing write as well.
  CVokFaults::Arm(VokFault::Write, 0);
  Click(CPoint(510, result->DepthToYCoor(11)));
  // The fault is static state and would reach the writes of later pick-ups.
  CVokFaults::Reset();
  EXPECT_EQ(result->m_nPickLeft, 0);
  // Two writes failed but the message comes once, after the last curve, and the picks stay in the
  // zone.
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_ATTRIBUTE_NOT_STORED});
  EXPECT_EQ(Picks(result->ResultZone(0)).size(), 2u);

  // The right button ends a pick-up at once, wherever it is pressed.
  result->PickupCurveData(0);
  view->OnRButtonDown(0, Client(CPoint(10, 10)));
  EXPECT_EQ(result->m_nPickLeft, 0);
  EXPECT_EQ(view->GetCaptureObj(), nullptr);
  EXPECT_FALSE(cursor.clips.back().has_value());
  // The press is used up by ending the pick-up, so no context menu follows.
  EXPECT_TRUE(AfxScriptedPopupMenu().Shown().empty());

  // A capture taken away ends it at the next move.
  result->PickupCurveData(0);
  ASSERT_EQ(result->m_nPickLeft, 2);
  // Takes the capture away without telling the result, which learns of it at the next mouse move
  // and then gives up its clip rectangle too.
  ReleaseCapture();
  MoveTo(CPoint(430, result->DepthToYCoor(11)));
  EXPECT_EQ(result->m_nPickLeft, 0);
  EXPECT_EQ(view->GetCaptureObj(), nullptr);
  EXPECT_EQ(doc->GetClipRectObject(), nullptr);
}

TEST_F(ResultInputTest, TheHeadWhileEditingIsOffOpensTheDataMenu) {
  CResultObj* result = AddResult(90, 130);
  AddResultZone(result, 100, 110);
  doc->m_bEditTemplate = 0;
  // The handle is static, so one left by an earlier gesture could affect the hit test.
  result->nDragHandle = 0;
  AfxScriptedPopupMenu().Clear();
  // y 80 lies in the head, 60 to 100. With template editing off it has a hit code of its own,
  // which the right button turns into the data menu, with copying as its first item.
  ASSERT_EQ(result->HitTest(view, CPoint(350, 80)), ZONE_HIT_HEAD_VIEW);
  result->OnRButtonDown(view, 0, CPoint(350, 80));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(Texts(AfxScriptedPopupMenu().Shown()[0].items).front(), "复制(&C)\tCtrl+C");
}

}  // namespace
