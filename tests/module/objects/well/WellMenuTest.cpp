// The well's context menus: which menu a right-click opens, their items and
// enabling, and the zone tools they hand the well's zones to.
#include <filesystem>
#include <string>
#include <vector>

#include "WellTestSupport.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"

namespace {

// Separators have no text and appear as empty strings, so the expected lists fix their places too.
std::vector<std::string> Texts(const std::vector<MenuItemInfo>& items) {
  std::vector<std::string> texts;
  for (const MenuItemInfo& item : items) texts.push_back(item.text);
  return texts;
}

// Opens menus on a well with three zones, 1010 to 1020, 1020 to 1030 and 1040 to 1050. The menus
// are recorded by the scripted host, and commands are then sent to the well as if an item had been
// chosen.
class WellMenuTest : public ZonedWellTest {
 protected:
  WellMenuTest() {
    // The cross-plot template and the script must exist before a menu is opened, because the
    // submenus are filled from the files found.
    MakeZoneToolFiles(temp);
    AfxScriptedPopupMenu().Clear();
  }
  ~WellMenuTest() override { AfxScriptedPopupMenu().Clear(); }
  // The latest menu; at least one must have been opened since the last Clear.
  const ShownMenu& Shown() const { return AfxScriptedPopupMenu().Shown().back(); }
  CPoint InTitle() const { return well->GetTitleRect().CenterPoint(); }
  // Asks the well itself through command routing, so no menu needs to be open.
  bool Enabled(UINT id) { return AfxQueryCommandState(well, id).enabled; }
};

TEST_F(WellMenuTest, TheZoneBandBetweenZonesOffersOnlyTheInsertAtTheClick) {
  well->OnRButtonDown(nullptr, 0, CPoint(20, 600));
  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_EQ(Texts(Shown().items), std::vector<std::string>{"增加(&A)"});
  EXPECT_EQ(Shown().items[0].id, ID_WELL_ZONE_INSERT);
  // The command carries no position, so the depth comes from the right-click before it.
  EXPECT_TRUE(AfxDispatchCommand(well, ID_WELL_ZONE_INSERT));
  ASSERT_EQ(well->GetZoneCount(), 4);
  // There are 16 units to a metre and the depths start at y 100, so 600 is 500 units or 31.25 m
  // down. The new zone is 1 m thick and takes index 2, in the gap between 1030 and 1040.
  EXPECT_EQ(Zone(2), (std::pair{1031.25, 1032.25})) << "y 600 is 1031.25 m";
}

TEST_F(WellMenuTest, AZoneOpensTheZoneMenuWithTheZoneToolSubmenus) {
  // y 300 is 200 units below the top, or 1012.5 m, inside the first zone.
  well->OnRButtonDown(nullptr, 0, CPoint(20, 300));
  EXPECT_EQ(Texts(Shown().items), (std::vector<std::string>{"删除层段(&D)", "切分层段(&S)", "层段深度(&H)", "",
                                                            "分层精细解释(&F)...", "交绘图分析(&C)...", "处理脚本(&S)..."}));
  ASSERT_EQ(Shown().popups.size(), 2u);
  EXPECT_EQ(Texts(Shown().popups[0]), std::vector<std::string>{"Poro"});
  EXPECT_EQ(Texts(Shown().popups[1]), std::vector<std::string>{"sum"});
}

TEST_F(WellMenuTest, GraphicsEditingChoosesBetweenTheEditMenuAndTheDataMenu) {
  doc.m_bEditEnable = 1;
  // At x 100 the click is off the zone band, so the editing switch of the document decides which
  // menu opens.
  well->OnRButtonDown(nullptr, 0, CPoint(100, 500));
  EXPECT_EQ(Texts(Shown().items),
            (std::vector<std::string>{"剪切(&T)\tCtrl+X", "复制(&C)\tCtrl+C", "粘贴(&P)\tCtrl+V", "数据操作(&D)",
                                      "对象操作(&O)", "子对象排列(&T)", "宽度设置(&S)", "设置抬头高度(&T)", "",
                                      "保存为绘图模板(&E)...", "选择绘图模板(&L)...", "", "特性(&P)...",
                                      "对象信息(&I)"}));
  EXPECT_EQ(Texts(Shown().popups[0]), (std::vector<std::string>{"产生数据表(&C)", "数据编辑(&E)...", "数据输出(&O)"}));

  // The same point is clicked again; only the switch has changed.
  doc.m_bEditEnable = 0;
  well->OnRButtonDown(nullptr, 0, CPoint(100, 500));
  const std::vector<std::string> data = Texts(Shown().items);
  // Stops the test before front is called on an empty list.
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(data.front(), "复制(&C)");
  ASSERT_EQ(Shown().popups.size(), 2u) << "cross-plot templates and scripts";
  EXPECT_EQ(Texts(Shown().popups[0]), std::vector<std::string>{"Poro"});
}

TEST_F(WellMenuTest, ZoneCommandsFollowTheZoneBarAndTheSelection) {
  struct Case {
    int zoneBar;
    std::vector<int> selected;
    bool insert, oneZone, visualEdit;
  };
  // Insert depends on the bar alone. Delete, split and depth need the bar and exactly one selected
  // zone. The visual edit looks at the selection alone, so it stays on in the second case, where
  // the bar is hidden.
  for (const Case& c : {Case{1, {1}, true, true, true}, Case{0, {1}, false, false, true},
                        Case{1, {0, 2}, true, false, false}, Case{1, {}, true, false, false}}) {
    well->m_bShowZoneBar = c.zoneBar;
    Select(c.selected);
    const std::string label = "zone bar " + std::to_string(c.zoneBar) + ", " + std::to_string(c.selected.size()) + " selected";
    EXPECT_EQ(Enabled(ID_WELL_ZONE_INSERT), c.insert) << label;
    for (UINT id : {ID_WELL_ZONE_DELETE, ID_WELL_ZONE_SPLIT, ID_WELL_ZONE_DEPTH}) EXPECT_EQ(Enabled(id), c.oneZone) << label;
    EXPECT_EQ(Enabled(ID_WELL_PARA_VISUAL_EDIT), c.visualEdit) << label;
  }
}

TEST_F(WellMenuTest, DataCommandsAreAlwaysOnAndEditingTheInputNeedsACardName) {
  EXPECT_TRUE(Enabled(ID_OBJECT_DATA_EDIT));
  EXPECT_TRUE(Enabled(ID_OBJECT_DATA_OUTPUT));
  EXPECT_FALSE(Enabled(ID_METHOD_EDIT_INPUT));
  // The name is set in the document's method data, not in the well's own card, and it alone
  // switches the command on.
  doc.GetMethodInfor().m_CardName = "PARA";
  EXPECT_TRUE(Enabled(ID_METHOD_EDIT_INPUT));
}

TEST_F(WellMenuTest, ZoneToolsGetEveryZoneAndTheSelection) {
  // y 750 is 1040.625 m, inside the third zone. The click selects that zone and also builds the
  // tool lists that the two commands below pick from.
  well->OnRButtonDown(nullptr, 0, CPoint(20, 750));
  ASSERT_EQ(Selection(), std::vector<int>{2});
  EXPECT_TRUE(AfxDispatchCommand(well, ID_ZONE_CROSS_FIRST));
  EXPECT_TRUE(AfxDispatchCommand(well, ID_ZONE_SCRIPT_FIRST));
  ASSERT_EQ(doc.m_zoneTools.size(), 2u);
  const CZoneHookDoc::ZoneToolCall& cross = doc.m_zoneTools[0];
  EXPECT_TRUE(cross.cross);
  EXPECT_EQ(cross.file, well->m_WellName.str());
  EXPECT_EQ(cross.target, corvane::JoinPath(temp.File("template/cross"), "Poro.sbt"));
  // The selection travels as ids, while keys and ranges list all three zones, so a tool can tell
  // the chosen zone from the rest. The keys are the zero-based zone indexes as text.
  EXPECT_EQ(cross.ids, std::vector<int>{2});
  EXPECT_EQ(cross.keys, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(cross.ranges, (std::vector<std::pair<double, double>>{{1010, 1020}, {1020, 1030}, {1040, 1050}}));
  EXPECT_FALSE(doc.m_zoneTools[1].cross);
  EXPECT_EQ(doc.m_zoneTools[1].target, "sum.cvb") << "a script goes by its file name alone";
  EXPECT_EQ(doc.m_zoneTools[1].keys.size(), 3u);
}

TEST_F(WellMenuTest, FromTheTitleBandTheZoneToolsGetNoZones) {
  doc.m_bEditEnable = 0;
  // A zone is selected on purpose: the empty lists below must come from the click on the title,
  // not from a missing selection.
  Select({1});
  well->OnRButtonDown(nullptr, 0, InTitle());
  // The handle left by the right-click tells the commands where the menu was opened.
  EXPECT_EQ(CDrawObj::nDragHandle, TRACK_HIT_TITLE_VIEW);
  EXPECT_TRUE(AfxDispatchCommand(well, ID_ZONE_CROSS_FIRST));
  ASSERT_EQ(doc.m_zoneTools.size(), 1u);
  EXPECT_TRUE(doc.m_zoneTools[0].ids.empty());
  EXPECT_TRUE(doc.m_zoneTools[0].keys.empty());
  // A template gone since the menu was built runs nothing.
  well->OnRButtonDown(nullptr, 0, InTitle());
  std::filesystem::remove(temp.File("template/cross/Poro.sbt"));
  AfxDispatchCommand(well, ID_ZONE_CROSS_FIRST);
  // The command still runs from the old list, but the file is looked for again and no second call
  // is made.
  EXPECT_EQ(doc.m_zoneTools.size(), 1u);
}

}  // namespace
