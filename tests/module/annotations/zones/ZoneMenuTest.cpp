// The zone list's context menus, the enabling of their commands, and the
// zones they hand to the cross-plot and script tools.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelView.h"

namespace {

// Zones [10, 20], [20, 30] and [40, 45] (y 1100 to 2100, 2100 to 3100, 4100
// to 4600), a cross-plot template and a script on disk.
class ZoneMenuTest : public ZoneListTest {
 protected:
  ZoneMenuTest() {
    MakeZoneToolFiles(temp);
    list = AddList<CDepthZoneObj>(0, 50);
    AddZone(list, 10, 20);
    AddZone(list, 20, 30);
    AddZone(list, 40, 45);
    view->SelectObj(list, FALSE);
  }
  // The menu a right-click at y shows; nullptr when none.
  const ShownMenu* RightClick(int y, UINT flags = 0, int x = 350) {
    AfxScriptedPopupMenu().Clear();
    CDrawObj::ResetGesture();
    list->OnRButtonDown(view, flags, CPoint(x, y));
    CDrawObj::ResetGesture();
    const auto& shown = AfxScriptedPopupMenu().Shown();
    return shown.empty() ? nullptr : &shown.back();
  }
  static bool Enabled(const ShownMenu& menu, UINT id) {
    for (const MenuItemInfo& item : menu.items)
      if (item.id == id) return !(item.flags & MF_GRAYED);
    return false;
  }
  CDepthZoneObj* list = nullptr;
};

TEST_F(ZoneMenuTest, TheMenuFollowsTheCodeAndTheCurrentZone) {
  // On no zone only the insert.
  const ShownMenu* shown = RightClick(3500);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Texts(shown->items), std::vector<std::string>{"增加(&A)"});
  EXPECT_EQ(list->m_nClickY, 3500);
  // On a zone the zone menu, its tools as submenus of the files on disk; the zone becomes the selection.
  shown = RightClick(1500);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Texts(shown->items),
            (std::vector<std::string>{"删除层段(&D)", "切分层段(&S)", "修改层段深度(&H)", "命名层段(&N)",
                                      "连接当前层段(&L)", "交绘图分析(&C)...", "处理脚本(&S)..."}));
  ASSERT_EQ(shown->popups.size(), 2u);
  EXPECT_EQ(Texts(shown->popups[0]), std::vector<std::string>{"Poro"});
  EXPECT_EQ(Texts(shown->popups[1]), std::vector<std::string>{"sum"});
  EXPECT_EQ(Selection(list->m_SelZoneIndex), std::vector<int>{0});
  EXPECT_TRUE(Enabled(*shown, ID_ZONE_SPLIT));
  EXPECT_FALSE(Enabled(*shown, ID_ZONE_CONNECT)) << "no object handles it";
  // On an edge nothing.
  EXPECT_EQ(RightClick(2100), nullptr);
  EXPECT_EQ(RightClick(4600), nullptr);
  // In the head while graphics editing is off: the data menu.
  doc->m_bEditEnable = 0;
  shown = RightClick(80);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->items.front().text, "复制(&C)");
  EXPECT_EQ(shown->popups.size(), 2u);
}

TEST_F(ZoneMenuTest, ZoneToolsGetEachSelectedZoneUnderItsOwnId) {
  RightClick(1500);
  RightClick(4300, MK_SHIFT);
  ASSERT_EQ(Selection(list->m_SelZoneIndex), (std::vector<int>{0, 2}));
  ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_CROSS_FIRST));
  ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_SCRIPT_FIRST));
  ASSERT_EQ(doc->m_tools.size(), 2u);
  const RecordedZoneTool& cross = doc->m_tools[0];
  EXPECT_TRUE(cross.cross);
  EXPECT_EQ(cross.file, dataFile);
  EXPECT_EQ(cross.target, corvane::JoinPath(temp.File("template/cross"), "Poro.sbt"));
  EXPECT_EQ(cross.ids, (std::vector<int>{0, 1}));
  EXPECT_EQ(cross.keys, (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ(cross.ranges, (std::vector<std::pair<double, double>>{{10, 20}, {40, 45}}));
  EXPECT_EQ(doc->m_tools[1].target, "sum.cvb");
  EXPECT_EQ(doc->m_tools[1].ids, (std::vector<int>{0, 1}));
  // After a click in the head there is no zone to hand over.
  doc->m_bEditEnable = 0;
  RightClick(80);
  ASSERT_TRUE(AfxDispatchCommand(list, ID_ZONE_CROSS_FIRST));
  EXPECT_TRUE(doc->m_tools.back().ids.empty());
  EXPECT_TRUE(doc->m_tools.back().keys.empty());
}

TEST_F(ZoneMenuTest, NamingNeedsALayersZoneSelectedInTheDocument) {
  EXPECT_FALSE(AfxQueryCommandState(list, ID_ZONE_SET_NAME).enabled);
  RightClick(1500);
  EXPECT_FALSE(AfxQueryCommandState(list, ID_ZONE_SET_NAME).enabled) << "a bare list reports under no layer";
  list->m_nLayerSystem = 8;
  const ShownMenu* shown = RightClick(2500);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(Enabled(*shown, ID_ZONE_SET_NAME));
  EXPECT_EQ(doc->m_nSelZoneLayer, 8);
}

}  // namespace
