// The plot document's menu carries the track sub-object commands under
// "排列(&A)" / "子对象(&T)", in the same tree as the objects' context
// submenu, and its items reach the view's handlers.
#include <cmath>
#include <string>
#include <vector>

#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/shell/view/TrackCommandIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Menu.h"
#include "tests/module/shell/document/DocumentTestSupport.h"

namespace {

// One line per item, depth first: its path of texts, then its id (0 for a popup).
std::vector<std::string> Tree(const CMenu* menu, const std::string& path = "") {
  std::vector<std::string> lines;
  for (const MenuItemInfo& item : menu->Items()) {
    const std::string here = path + "/" + item.text;
    lines.push_back(here + " " + std::to_string(item.id));
    if (item.popup) {
      for (const std::string& line : Tree(CMenu::FromHandle(item.popup), here)) lines.push_back(line);
    }
  }
  return lines;
}

// The popup of menu with this text, nullptr when there is none.
CMenu* Popup(const CMenu* menu, const std::string& text) {
  for (const MenuItemInfo& item : menu->Items())
    if (item.text == text && item.popup) return CMenu::FromHandle(item.popup);
  return nullptr;
}

const std::vector<std::string> kSubObjectTree = {
    "/横向曲线(&H) 0",
    "/横向曲线(&H)/对齐(&L) 0",
    "/横向曲线(&H)/对齐(&L)/左边(&L) 42652",
    "/横向曲线(&H)/对齐(&L)/右边(&R) 42653",
    "/横向曲线(&H)/对齐(&L)/左右(&J) 42654",
    "/横向曲线(&H)/对齐(&L)/不对(&N) 42655",
    "/横向曲线(&H)/对齐(&L)/顶部(&T) 42656",
    "/横向曲线(&H)/对齐(&L)/底部(&B) 42657",
    "/横向曲线(&H)/对齐(&L)/顶底(&M) 42658",
    "/横向曲线(&H)/对齐(&L)/不对(&O) 42659",
    "/横向曲线(&H)/排列(&R) 0",
    "/横向曲线(&H)/排列(&R)/左边(&L) 42660",
    "/横向曲线(&H)/排列(&R)/右边(&R) 42661",
    "/横向曲线(&H)/排列(&R)/左右(&J) 42662",
    "/横向曲线(&H)/排列(&R)/不排(&N) 42663",
    "/横向曲线(&H)/排列(&R)/顶部(&T) 42664",
    "/横向曲线(&H)/排列(&R)/底部(&B) 42665",
    "/横向曲线(&H)/排列(&R)/顶底(&M) 42666",
    "/横向曲线(&H)/排列(&R)/不排(&O) 42667",
    "/横向曲线(&H)/宽度(&W) 42668",
    "/横向曲线(&H)/高度(&H) 42669",
    "/纵向曲线(&V) 0",
    "/纵向曲线(&V)/对齐(&L) 0",
    "/纵向曲线(&V)/对齐(&L)/顶部(&T) 42670",
    "/纵向曲线(&V)/对齐(&L)/底部(&B) 42671",
    "/纵向曲线(&V)/对齐(&L)/顶底(&J) 42672",
    "/纵向曲线(&V)/对齐(&L)/不对(&N) 42673",
    "/纵向曲线(&V)/排列(&R) 0",
    "/纵向曲线(&V)/排列(&R)/左边(&L) 42674",
    "/纵向曲线(&V)/排列(&R)/右边(&R) 42675",
    "/纵向曲线(&V)/排列(&R)/左右(&J) 42676",
    "/纵向曲线(&V)/排列(&R)/不排(&N) 42677",
    "/纵向曲线(&V)/宽度(&W) 42678",
    "/纵向曲线(&V)/高度(&H) 42679",
    "/子道(&C) 0",
    "/子道(&C)/排列(&R) 0",
    "/子道(&C)/排列(&R)/左边(&L) 42680",
    "/子道(&C)/排列(&R)/右边(&R) 42681",
    "/子道(&C)/排列(&R)/左右(&J) 42682",
    "/子道(&C)/排列(&R)/不排(&N) 42683",
    "/子道(&C)/宽度(&W) 42684",
    "/子道(&C)/抬头高度(&T) 0",
    "/子道(&C)/抬头高度(&T)/隐含所有(&H) 42686",
    "/子道(&C)/抬头高度(&T)/显示所有(&D) 42687",
    "/子道(&C)/抬头高度(&T)/设置高度(&S) 42685",
    "/子道(&C)/刻度头高度(&H) 0",
    "/子道(&C)/刻度头高度(&H)/对齐最大(&M) 42688",
    "/子道(&C)/刻度头高度(&H)/自动调整(&A) 42689",
    "/自动缺省排列(&A) 42649",
    "/缺省排列设置(&S) 42650",
    "/缺省排列(&F) 42651",
};

class TrackSubObjectMenuTest : public DocumentTest {
 protected:
  TrackSubObjectMenuTest() {
    // The plot document's menu, 3610, is named by its document template.
    POSITION pos = app.GetFirstDocTemplatePosition();
    plots = app.GetNextDocTemplate(pos);
    EXPECT_EQ(plots->GetResourceId(), 3610u);
    EXPECT_TRUE(menu.LoadMenu(plots->GetResourceId()));
    CMenu* arrange = Popup(&menu, "排列(&A)");
    subObjects = arrange ? Popup(arrange, "子对象(&T)") : nullptr;
  }

  CDocTemplate* plots = nullptr;
  CMenu menu;
  CMenu* subObjects = nullptr;
};

TEST_F(TrackSubObjectMenuTest, TheArrangeMenuHoldsTheWellAndSubObjectMenusInOrder) {
  CMenu* arrange = Popup(&menu, "排列(&A)");
  ASSERT_NE(arrange, nullptr);
  std::vector<std::string> texts;
  for (const MenuItemInfo& item : arrange->Items()) texts.push_back(item.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"井对象(&W)", "子对象(&T)"}));
  ASSERT_NE(subObjects, nullptr);
  EXPECT_EQ(Tree(subObjects), kSubObjectTree);
}

// The track's and the well's editing menus both.
TEST_F(TrackSubObjectMenuTest, TheContextSubmenusHoldTheSameTree) {
  for (const UINT id : {IDR_TRACK_EDIT_MENU, IDR_WELL_EDIT_MENU}) {
    SCOPED_TRACE(id);
    CMenu context;
    ASSERT_TRUE(context.LoadMenu(id));
    CMenu* popup = context.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    CMenu* arrange = Popup(popup, "子对象排列(&T)");
    ASSERT_NE(arrange, nullptr);
    EXPECT_EQ(Tree(arrange), kSubObjectTree);
  }
}

// Without a track selected the view disables every item; with a well (a
// track) selected, the ones without further conditions come on.
TEST_F(TrackSubObjectMenuTest, TheItemsFollowTheViewsSelection) {
  ASSERT_NE(subObjects, nullptr);
  auto* doc = dynamic_cast<CCorvaneDoc*>(plots->OpenDocumentFile(nullptr));
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  ASSERT_NE(view, nullptr);
  CWellObj* well = AddWell(*doc, DataFile("W.vok", 1000, 1100, NAN), CRect(100, 100, 500, 900));
  ASSERT_NE(well, nullptr);

  AfxUpdateMenu(subObjects, view);
  for (UINT id = ID_TRACK_SUB_FIRST; id <= ID_TRACK_SUB_LAST; ++id)
    EXPECT_TRUE(subObjects->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << id;

  view->SelectObj(well, FALSE);
  AfxUpdateMenu(subObjects, view);
  for (UINT id : {ID_TRACK_AUTO_ARRANGE, ID_TRACK_ARRANGE_SETTINGS})
    EXPECT_FALSE(subObjects->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << id;
}

}  // namespace
