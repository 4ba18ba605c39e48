// The group buttons' drop-down menus from the plug-in tools in the settings
// store, and the descriptors the toolbar keeps for the tool commands.
#include <string>
#include <vector>

#include "module/shell/app/AppIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/PopupMenuHost.h"
#include "tests/module/shell/app/AppTestSupport.h"

namespace {

// The parts of a shown menu entry that the tests compare; image is the number given as the fourth
// argument of AddPlugInTool, or the built-in item's own.
struct Item {
  UINT id;
  std::string text;
  int image;
};

class ToolbarTest : public AppTest {
 protected:
  // The items of the menu that dropping down the button showed.
  std::vector<Item> DropDown(UINT button) {
    // Forgets the menus of earlier calls, so that an empty record below means this button showed
    // none.
    AfxScriptedPopupMenu().Clear();
    main->m_wndObjToolbar.DropDown(button);
    std::vector<Item> items;
    // No menu at all and a menu without entries both come back as an empty list, so an expected {}
    // accepts either.
    if (AfxScriptedPopupMenu().Shown().empty()) return items;
    for (const MenuItemInfo& info : AfxScriptedPopupMenu().Shown().back().items)
      items.push_back(Item{info.id, info.text, info.image});
    return items;
  }
  CCorvaneToolbar& Bar() { return main->m_wndObjToolbar; }
};

// The size assertion returns from this helper only: it keeps the loop from indexing past a shorter
// list, while the calling test runs on.
void ExpectItems(const std::vector<Item>& actual, const std::vector<Item>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id) << what << " item " << i;
    EXPECT_EQ(actual[i].text, expected[i].text) << what << " item " << i;
    EXPECT_EQ(actual[i].image, expected[i].image) << what << " item " << i;
  }
}

TEST_F(ToolbarTest, WithoutPlugInsEachGroupShowsItsBuiltInItemOnly) {
  ExpectItems(DropDown(ID_GROUP_LOG_DATA), {{ID_ADD_CURVE, "常规测井曲线", 8}}, "log data");
  ExpectItems(DropDown(ID_GROUP_RESULTS), {{ID_ADD_RESULT, "解释结论", 9}}, "results");
  ExpectItems(DropDown(ID_GROUP_GEOLOGY), {{ID_ADD_SWALL_CORE, "井壁取心", 10}}, "geology");
  ExpectItems(DropDown(ID_GROUP_ENGINEERING), {{ID_ADD_DEPTH_BAR, "深度棒", 11}}, "engineering");
  ExpectItems(DropDown(ID_GROUP_OTHER), {}, "other");
  // Read after the last drop-down, so this count speaks for the other group alone.
  EXPECT_EQ(Bar().GetObjInforCount(), 0);
}

TEST_F(ToolbarTest, PlugInsOfGroups19And8GetTheirCommandsAndDescriptors) {
  AddPlugInTool("Porosity", "孔隙度", 19, 3, "/opt/plugins/porosity.so");
  AddPlugInTool("Marker", "标志层", 8, 4, "/opt/plugins/marker.so");
  AddPlugInTool("Saturation", "饱和度", 19, 5, "/opt/plugins/saturation.so");
  AddPlugInTool("Stray", "无组", 5, 6, "/opt/plugins/stray.so");

  // Ids follow the order within the group: Porosity gets 42302 and Saturation 42303, although
  // Marker of group 8 was added between them.
  ExpectItems(DropDown(ID_GROUP_RESULTS),
              {{ID_ADD_RESULT, "解释结论", 9}, {42302, "孔隙度", 3}, {42303, "饱和度", 5}}, "results");
  ASSERT_EQ(Bar().GetObjInforCount(), 2);
  const QuendarObjInfor* second = Bar().FindObjInfor(42303);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->ObjName, "饱和度");
  EXPECT_EQ(second->ToolID, 19);
  EXPECT_EQ(second->SubKeyName, "Saturation");
  EXPECT_EQ(second->FilePath, "/opt/plugins/saturation.so");
  // GetObjInfor takes a zero-based position and FindObjInfor a command id; both must lead to the
  // same descriptor, not to a copy.
  EXPECT_EQ(Bar().GetObjInfor(0), Bar().FindObjInfor(42302));

  // The other group: no built-in item, and its first tool is 42302 too.
  ExpectItems(DropDown(ID_GROUP_OTHER), {{42302, "标志层", 4}}, "other");
  ASSERT_EQ(Bar().GetObjInforCount(), 1) << "the list holds the last group's tools only";
  ASSERT_NE(Bar().FindObjInfor(42302), nullptr);
  EXPECT_EQ(Bar().FindObjInfor(42302)->SubKeyName, "Marker");
  EXPECT_EQ(Bar().FindObjInfor(42303), nullptr) << "the results group's second tool is gone";
  // With one descriptor left, 1 is just past the end and -1 just before the start; both give null.
  EXPECT_EQ(Bar().GetObjInfor(1), nullptr);
  EXPECT_EQ(Bar().GetObjInfor(-1), nullptr);

  // The tool of no group is in no menu.
  for (UINT button : {ID_GROUP_LOG_DATA, ID_GROUP_GEOLOGY, ID_GROUP_ENGINEERING})
    for (const Item& item : DropDown(button)) EXPECT_NE(item.text, "无组") << button;
}

TEST_F(ToolbarTest, AnotherIdEmptiesTheListAndLeavesItsMenu) {
  AddPlugInTool("Marker", "标志层", 8, 4, "/opt/plugins/marker.so");
  // Fills the list first, so that the zero below shows it emptied and not merely never filled.
  DropDown(ID_GROUP_OTHER);
  ASSERT_EQ(Bar().GetObjInforCount(), 1);
  CPopupMenu menu(ID_ADD_WELL, nullptr);
  Bar().OnDropDownButton(ID_ADD_WELL, &menu);
  EXPECT_EQ(Bar().GetObjInforCount(), 0) << "every drop-down starts with an empty list";
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

}  // namespace
