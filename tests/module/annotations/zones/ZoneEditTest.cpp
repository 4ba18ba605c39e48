// Editing a zone list: insert, split, delete and typed depths, the
// selection kept on its zones, zones that never come out empty or
// inverted, the name-keyed look-ups and the record.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/RecordImage.h"

namespace {

// DepC at 1:100 in metres: 2 units are 0.0508 m, less than half a step.
constexpr double kDepC100 = 100 * 0.000254;

class ZoneEditTest : public ZoneListTest {
 protected:
  CDepthZoneObj* ListWith(std::vector<std::pair<float, float>> zones, double depC = kDepC, double bottom = 50) {
    CDepthZoneObj* list = AddList<CDepthZoneObj>(0, bottom, depC);
    for (auto [top, bottom] : zones) AddZone(list, top, bottom);
    return list;
  }
};

TEST_F(ZoneEditTest, InsertOnAnEmptyListTakesOneUnitOrTheRestOfTheBody) {
  struct Case {
    int clickY;
    std::pair<float, float> zone;
  };
  // y 1605 is 15.05 m, snapped to 15; near the bottom the zone ends at 50 m.
  for (const Case& c : {Case{1605, {15, 16}}, Case{5050, {49.5f, 50}}}) {
    CDepthZoneObj* list = ListWith({});
    list->m_nClickY = c.clickY;
    list->OnInsertZone();
    EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{c.zone})) << c.clickY;
    EXPECT_EQ(Numbers(list), std::vector<int>{1});
    EXPECT_EQ(list->m_nCurZone, 0);
  }
  EXPECT_EQ(doc->Reports("selected"), (std::vector<std::string>{"1:0", "1:0"})) << "the new zone alone";
  EXPECT_EQ(AnnouncedTables(), (std::vector<std::string>{"VokObj", "VokObj"}));
}

TEST_F(ZoneEditTest, SplittingZoneTwoOfThreeNumbersTheUpperPartTwo) {
  CDepthZoneObj* list = ListWith({{10, 20}, {20, 30}, {30, 40}});
  list->m_nCurZone = 1;
  list->m_nClickY = 2600;
  list->OnSplitZone();
  EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{{10, 20}, {20, 25}, {25, 30}, {30, 40}}));
  EXPECT_EQ(Numbers(list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(AnnouncedTables().size(), 1u);
}

TEST_F(ZoneEditTest, DeletingTheSelectionReportsEachNameLastFirst) {
  CDepthZoneObj* list = ListWith({{10, 20}, {20, 30}, {30, 40}});
  Select(list->m_SelZoneIndex, {0, 2});
  list->OnDeleteZone();
  EXPECT_EQ(doc->Reports("deleted"), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{{20, 30}}));
  EXPECT_EQ(Numbers(list), std::vector<int>{1});
  EXPECT_TRUE(list->m_SelZoneIndex.IsEmpty());
  EXPECT_EQ(list->m_nCurZone, -1);
  // Without a selection the current zone goes; without one of those nothing.
  AddZone(list, 40, 45);
  list->m_nCurZone = 1;
  list->OnDeleteZone();
  EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{{20, 30}}));
  list->OnDeleteZone();
  EXPECT_EQ(Zones(list).size(), 1u);
}

TEST_F(ZoneEditTest, InsertAndSplitKeepTheSelectionOnItsZones) {
  CDepthZoneObj* list = ListWith({{10, 20}, {30, 40}});
  Select(list->m_SelZoneIndex, {1});
  list->m_nClickY = 2600;
  list->OnInsertZone();
  ASSERT_EQ(Zones(list)[1], std::make_pair(25.0f, 26.0f));
  EXPECT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{2});
  // A delete then takes the zone that was selected, not the new one.
  list->OnDeleteZone();
  EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{{10, 20}, {25, 26}}));

  Select(list->m_SelZoneIndex, {1});
  list->m_nCurZone = 0;
  list->m_nClickY = 1500;
  list->OnSplitZone();
  EXPECT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{2});
  EXPECT_EQ(Zones(list)[2], std::make_pair(25.0f, 26.0f));
}

TEST_F(ZoneEditTest, AShiftRightClickCarriesTheSelectionIntoTheInsertMenu) {
  CDepthZoneObj* list = ListWith({{10, 20}, {30, 40}});
  Select(list->m_SelZoneIndex, {1});
  list->OnRButtonDown(view, MK_SHIFT, CPoint(350, 2600));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  ASSERT_EQ(AfxScriptedPopupMenu().Shown()[0].items.size(), 1u);
  EXPECT_EQ(AfxScriptedPopupMenu().Shown()[0].items[0].text, "增加(&A)");
  ASSERT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{1});
  ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_INSERT));
  EXPECT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{2});
  ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_DELETE));
  EXPECT_EQ(Zones(list), (std::vector<std::pair<float, float>>{{10, 20}, {25, 26}}));
}

TEST_F(ZoneEditTest, ASplitMustFallStrictlyInsideTheZone) {
  struct Case {
    float top;
    int belowTop;  // units below the zone's top Y
    size_t zones;
  };
  // At 1:100 2 units snap back onto the top; an off-grid top (10.02) snaps
  // above itself. 20 units down is 10.5 m: a proper split.
  for (const Case& c : {Case{10, 2, 1}, Case{10.02f, 2, 1}, Case{10, 20, 2}}) {
    CDepthZoneObj* list = ListWith({{c.top, 20}}, kDepC100);
    list->m_nCurZone = 0;
    list->m_nClickY = list->DepthToYCoor(c.top) + c.belowTop;
    list->OnSplitZone();
    ASSERT_EQ(Zones(list).size(), c.zones) << c.top << " + " << c.belowTop;
    for (auto [top, bottom] : Zones(list)) EXPECT_LT(top, bottom) << c.top;
  }
  EXPECT_EQ(AnnouncedTables().size(), 1u) << "only the proper split is written";
}

TEST_F(ZoneEditTest, AnInsertKeepsBetweenItsNeighboursAndInsideTheBody) {
  struct Case {
    std::vector<std::pair<float, float>> zones;
    double bottom;
    double clickDepth;
    std::vector<std::pair<float, float>> after;
  };
  const Case cases[] = {
      // Just above the next zone: the snap lands on its top, no room.
      {{{10, 20}, {20.5f, 30}}, 50, 20.447, {{10, 20}, {20.5f, 30}}},
      // Just below an off-grid bottom: the snap lands inside the zone above; the new zone starts at its bottom.
      {{{10, 20.02f}}, 50, 20.04, {{10, 20.02f}, {20.02f, 21}}},
      // Near an off-grid bottom of the body: the snap lands past it.
      {{}, 49.97, 49.96, {}},
      {{}, 50, 49.96, {}},
  };
  for (const Case& c : cases) {
    CDepthZoneObj* list = ListWith(c.zones, kDepC100, c.bottom);
    list->m_nClickY = list->DepthToYCoor(c.clickDepth);
    list->OnInsertZone();
    EXPECT_EQ(Zones(list), c.after) << c.clickDepth;
  }
  EXPECT_EQ(doc->Reports("selected"), std::vector<std::string>{"2:0"}) << "only the zone that fitted";
}

TEST_F(ZoneEditTest, TypedDepthsAreTakenWhenChangedAndWithinTheNeighbours) {
  CDepthZoneObj* list = ListWith({{10, 20}, {20.07f, 30}, {35, 40}});
  list->m_nCurZone = 1;
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Text(IDC_CHANGE_DEPTH_END, "33").Ok());
  list->OnChangeZoneDepth();
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CHANGE_DEPTH);
  ASSERT_NE(shown, nullptr);
  auto value = [&](UINT id) { return std::stod(shown->Control(id)->text); };
  EXPECT_EQ(value(IDC_CHANGE_DEPTH_START), 20.125) << "preset on the step";
  EXPECT_EQ(value(IDC_CHANGE_DEPTH_END), 30);
  EXPECT_EQ(value(IDC_CHANGE_DEPTH_MIN), 20);
  EXPECT_EQ(value(IDC_CHANGE_DEPTH_MAX), 35);
  EXPECT_EQ(Zones(list)[1], std::make_pair(20.07f, 33.0f)) << "the untouched start keeps its depth";
  EXPECT_EQ(AnnouncedTables().size(), 1u);
  // OK on the presets changes nothing; beyond the next zone the dialog refuses.
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Ok());
  list->OnChangeZoneDepth();
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Text(IDC_CHANGE_DEPTH_END, "36").Ok().Cancel());
  list->OnChangeZoneDepth();
  EXPECT_EQ(Zones(list)[1], std::make_pair(20.07f, 33.0f));
  EXPECT_EQ(AnnouncedTables().size(), 1u);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().stringId, IDS_INVALID_DEPTH_RANGE);
}

TEST_F(ZoneEditTest, CommandsAreEnabledAsTheSelectionAllows) {
  CDepthZoneObj* list = ListWith({{10, 20}, {20, 30}});
  for (int selected = 0; selected <= 2; ++selected) {
    Select(list->m_SelZoneIndex, selected == 0 ? std::vector<int>{} : selected == 1 ? std::vector<int>{0}
                                                                                    : std::vector<int>{0, 1});
    EXPECT_TRUE(AfxQueryCommandState(list, ID_ZONE_INSERT).enabled);
    EXPECT_TRUE(AfxQueryCommandState(list, ID_ZONE_DELETE).enabled);
    EXPECT_EQ(AfxQueryCommandState(list, ID_ZONE_SPLIT).enabled, selected <= 1) << selected;
    EXPECT_EQ(AfxQueryCommandState(list, ID_ZONE_DEPTH).enabled, selected <= 1) << selected;
  }
}

// Zones keyed by letters, as results key theirs by their own names.
class CLetteredZones : public CDepthZoneObj {
 public:
  void GetZoneName(int index, CString& name) override { name.Format("Z%d", index + 1); }
};

TEST_F(ZoneEditTest, LookUpsGoByTheOverriddenKeyIgnoringCase) {
  auto* list = AddList<CLetteredZones>(0, 50);
  list->m_nLayerSystem = 8;
  AddZone(list, -5, 20);
  AddZone(list, 20, 30);
  EXPECT_EQ(list->GetDepthZone(8, "z2"), list);
  EXPECT_EQ(list->GetDepthZone(3, "Z2"), nullptr);
  EXPECT_EQ(list->GetDepthZone(8, "Z9"), nullptr);
  float top = 0, bottom = 0;
  list->GetZoneDepth("z2", top, bottom);
  EXPECT_EQ(std::make_pair(top, bottom), std::make_pair(20.0f, 30.0f));
  LONG topY = 0, bottomY = 0;
  list->GetZoneYCorr("Z1", topY, bottomY);
  EXPECT_EQ(std::make_pair(topY, bottomY), std::make_pair(LONG{100}, LONG{2100})) << "clamped to the body";
  int symbol = -1;
  CString group;
  DWORD fore = 1, back = 1;
  list->GetZoneLith("Z1", symbol, group);
  list->GetZoneColor("Z1", fore, back);
  EXPECT_EQ(symbol, 0);
  EXPECT_EQ(group, CString("LITH"));
  EXPECT_EQ(fore, 0u);
  EXPECT_EQ(back, 0xFFFFFFu);
  // A name of no zone leaves the answers alone.
  list->GetZoneDepth("Z7", top, bottom);
  EXPECT_EQ(top, 20.0f);
}

TEST_F(ZoneEditTest, TheRecordCarriesTheTagTwiceAndNoZones) {
  CDepthZoneObj* list = ListWith({{10, 20}});
  list->m_Step = 0.2;
  list->m_nLayerSystem = 8;
  const std::vector<BYTE> bytes = StoreRecord(*list, *doc);
  EXPECT_EQ(list->m_Step, 0.125) << "storing sets the step back";
  const long first = FindBytes(bytes, "3.01  ");
  ASSERT_GE(first, 0);
  const long second = FindBytes(bytes, "3.01  ", static_cast<size_t>(first) + 1);
  EXPECT_EQ(second, static_cast<long>(bytes.size()) - 6) << "the tag again ends the record";
  CDepthZoneObj copy;
  copy.m_Step = 0.5;
  LoadRecord(copy, bytes, *doc);
  EXPECT_TRUE(copy.m_Zones.empty());
  EXPECT_EQ(copy.m_Step, 0.125);
  EXPECT_EQ(copy.m_nLayerSystem, -1);
  EXPECT_EQ(copy.GetObjAliasName(), CString("层段"));
  EXPECT_EQ(copy.GetDocument(), doc);
  // A result's record carries its own tag in both places: the zone list's
  // part ends with it, and the result's own part begins with it again.
  CResultObj result;
  const std::vector<BYTE> resultBytes = StoreRecord(result, *doc);
  const long zoneTag = FindBytes(resultBytes, "3.05  ", static_cast<size_t>(FindBytes(resultBytes, "3.05  ")) + 1);
  ASSERT_GE(zoneTag, 0);
  EXPECT_EQ(FindBytes(resultBytes, "3.05  ", static_cast<size_t>(zoneTag) + 1), zoneTag + 6);
  // A newer second tag stops the load.
  std::vector<BYTE> newer = bytes;
  newer[newer.size() - 3] = '2';
  CDepthZoneObj other;
  EXPECT_TRUE(LoadFails(other, newer, *doc));
  EXPECT_EQ(boxes.Shown().back().stringId, IDS_NEWER_VERSION);
}

}  // namespace
