// The plot document's menu carries the view's creation and editing commands
// under "图形对象(&P)" and "编辑(&E)", and the items follow the view's state.
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "module/shell/document/DocumentIds.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "suite/plotbase/DraxelView.h"

namespace {

// Loads the document's menu, finds two of its popups by caption and checks them from two sides:
// the text and id of the items, and the enabled state the view gives them. The fixture's
// constructor looks both popups up once, and a caption it doesn't find leaves a null pointer
// behind. The state test changes the selection or a document flag and then asks Enabled, which
// runs the update handlers again on each call, so a query sees the state set just before it.
CMenu* PopupOf(const CMenu* menu, const std::string& text) {
  // The whole caption has to match, mnemonic included; an item of that text without a popup is
  // passed over.
  for (const MenuItemInfo& item : menu->Items())
    if (item.text == text && item.popup) return CMenu::FromHandle(item.popup);
  return nullptr;
}

// Text and id of each item of a popup, separators as "-".
std::vector<std::string> Lines(const CMenu* menu) {
  std::vector<std::string> lines;
  for (const MenuItemInfo& item : menu->Items())
    lines.push_back(item.flags & MF_SEPARATOR ? "-" : item.text + " " + std::to_string(item.id));
  return lines;
}

class MenuTest : public ViewTest {
 protected:
  MenuTest() {
    EXPECT_TRUE(menu.LoadMenu(IDR_CORVANE_DOC));
    objects = PopupOf(&menu, "图形对象(&P)");
    edit = PopupOf(&menu, "编辑(&E)");
  }
  bool Enabled(CMenu* popup, UINT id) const {
    // The gray flag read below is only as fresh as the last update pass, so the pass comes first.
    AfxUpdateMenu(popup, view);
    return !(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED);
  }

  CMenu menu;
  CMenu* objects = nullptr;
  CMenu* edit = nullptr;
};

TEST_F(MenuTest, TheObjectAndEditMenusHoldTheViewsCommands) {
  ASSERT_NE(objects, nullptr);
  ASSERT_NE(edit, nullptr);
  const std::vector<std::string> objectLines = Lines(objects);
  const std::vector<std::string> expectedObjects = {
      "井对象(&W) 42600",  "道(T) 42638",     "常规曲线(C) 42639", "井壁取心(S) 42636",
      "解释结论(R) 42635", "深度棒(D) 42637", "-",                 "深度单位(&U) 0"};
  EXPECT_EQ(objectLines, expectedObjects);
  const std::vector<std::string> expectedEdit = {
      "撤消(&U)\tCtrl+Z 57643", "重做(&R)\tCtrl+Y 57644", "-",
      "剪切(&T)\tCtrl+X 57635", "复制(&C)\tCtrl+C 57634", "粘贴(&P)\tCtrl+V 57637", "删除(&D)\tDel 57632", "-",
      "指定父对象(&K) 42521",   "-",                      "能够编辑图形(&E) 42539", "能够编辑模板(&L) 42694"};
  EXPECT_EQ(Lines(edit), expectedEdit);
}

TEST_F(MenuTest, TheItemsFollowTheSelectionAndTheEditingSwitches) {
  ASSERT_NE(objects, nullptr);
  ASSERT_NE(well, nullptr);
  view->SelectObj(nullptr, FALSE);
  EXPECT_TRUE(Enabled(objects, ID_ADD_WELL));
  for (UINT id : {ID_ADD_TRACK, ID_ADD_CURVE, ID_ADD_SWALL_CORE, ID_ADD_RESULT, ID_ADD_DEPTH_BAR})
    EXPECT_FALSE(Enabled(objects, id)) << id;
  EXPECT_FALSE(Enabled(edit, ID_EDIT_CLEAR)) << "nothing to delete";

  view->SelectObj(well, FALSE);
  // Adding a track depends on this switch, so it goes on before the whole list is expected
  // enabled.
  doc->m_bEditTemplate = 1;
  for (UINT id : {ID_ADD_WELL, ID_ADD_TRACK, ID_ADD_CURVE, ID_ADD_SWALL_CORE, ID_ADD_RESULT, ID_ADD_DEPTH_BAR})
    EXPECT_TRUE(Enabled(objects, id)) << id;
  EXPECT_TRUE(Enabled(edit, ID_EDIT_CLEAR));
  doc->m_bEditTemplate = 0;
  EXPECT_FALSE(Enabled(objects, ID_ADD_TRACK)) << "tracks only while the template is edited";

  doc->m_bEditEnable = 0;
  // ID_ADD_TRACK is not in this list: the template switch, 0 since the step above, already
  // disables it, so it would say nothing about m_bEditEnable.
  for (UINT id : {ID_ADD_WELL, ID_ADD_CURVE, ID_ADD_SWALL_CORE, ID_ADD_RESULT, ID_ADD_DEPTH_BAR})
    EXPECT_FALSE(Enabled(objects, id)) << id;
}

}  // namespace
