/*
 * Tests the context menu that OnRButtonDown builds from the files in the template and script
 * folders, and the commands it sends. Each test fills temporary folders, right-clicks the head,
 * inspects the menu recorded by the scripted menu host and may then dispatch a command id. Ids are
 * given out by position in the sorted list, and the object remembers the file behind each id until
 * the next right-click. The test document records the resulting calls in m_calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ObjectsTestSupport.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PopupMenuHost.h"

namespace {

class VokMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    templateDir = env.temp.Folder("template");
    binDir = env.temp.Folder("bin");
    crossDir = env.temp.Folder("template/cross");
    scriptDir = env.temp.Folder("bin/Script/CalForm");
    // The folders are looked up through these settings, so they must point to the temporary tree
    // before the first right-click.
    SetSuiteFolder("TemplateDir", templateDir);
    SetSuiteFolder("BinDir", binDir);
    // With editing off, a click in the head yields hit code 10, which the last test relies on.
    doc.m_bEditEnable = 0;
    obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
    obj->m_WellName = "/data/w1.vok";
  }
  // The object refers to doc, so it goes before the members are destroyed.
  void TearDown() override { delete obj; }
  // The data submenu as the last right-click showed it.
  const ShownMenu& LastShown() const { return AfxScriptedPopupMenu().Shown().back(); }
  static std::vector<std::string> Texts(const std::vector<MenuItemInfo>& items) {
    std::vector<std::string> texts;
    for (const MenuItemInfo& item : items) texts.push_back(item.text);
    return texts;
  }
  static const MenuItemInfo* Item(const std::vector<MenuItemInfo>& items, const std::string& text) {
    for (const MenuItemInfo& item : items)
      if (item.text == text) return &item;
    return nullptr;
  }
  // The items of the popup captioned text in the shown menu.
  std::vector<MenuItemInfo> PopupItems(const std::string& text) const {
    const ShownMenu& shown = LastShown();
    // The popups are stored in a list of their own, in menu order. The index therefore counts
    // popup items alone and skips plain ones: the second popup is popups[1] wherever it stands in
    // the menu.
    int popupIndex = 0;
    for (const MenuItemInfo& item : shown.items) {
      if (!item.popup) continue;
      if (item.text == text) return shown.popups.at(static_cast<size_t>(popupIndex));
      ++popupIndex;
    }
    // Marks the test as failed but does not stop it, so an empty list is returned and the caller
    // can go on.
    ADD_FAILURE() << "no popup " << text;
    return {};
  }

  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
  std::string templateDir, binDir, crossDir, scriptDir;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokMenuTest, CrossPlotTemplatesAreListedByNameAndRunByTheirCapturedPath) {
  for (const char* name : {"B.sbt", "A.sbt", "C.sbt", ".hidden.sbt", "notes.txt"}) env.temp.Touch(std::string("template/cross/") + name);
  // A folder with the right extension must not be listed, just like the hidden file and the one
  // with another extension above.
  env.temp.Folder("template/cross/D.sbt");
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));

  ASSERT_EQ(AfxScriptedPopupMenu().Shown().size(), 1u);
  EXPECT_NE(Item(LastShown().items, "产生数据表(&C)"), nullptr);
  const std::vector<MenuItemInfo> cross = PopupItems("交绘图分析(&C)...");
  ASSERT_EQ(cross.size(), 3u);
  EXPECT_EQ(Texts(cross), (std::vector<std::string>{"A", "B", "C"}));
  // Numbered from 41500 in name order, although B was created before A.
  EXPECT_EQ(cross[0].id, 41500u);
  EXPECT_EQ(cross[1].id, 41501u);
  EXPECT_EQ(cross[2].id, 41502u);
  EXPECT_TRUE(IsMenu(obj->m_CrossMenu.Handle())) << "the popup outlives the context menu";

  // The folder changes after the menu was shown: a command runs the file it
  // named, not the one now at its place, and nothing for a file gone since.
  std::filesystem::remove(env.temp.File("template/cross/A.sbt"));
  env.temp.Touch("template/cross/AA.sbt");
  EXPECT_TRUE(AfxDispatchCommand(obj, 41501));
  // This id stood for A.sbt, now removed. Listing the folder afresh would put AA.sbt first and run
  // that, so the single recorded call shows that the path was captured when the menu was built.
  AfxDispatchCommand(obj, 41500);
  ASSERT_EQ(doc.m_calls.size(), 1u);
  EXPECT_TRUE(doc.m_calls[0].cross);
  EXPECT_EQ(doc.m_calls[0].file, "/data/w1.vok");
  EXPECT_EQ(doc.m_calls[0].target, corvane::JoinPath(crossDir, "B.sbt"));

  // An id past the listed files does nothing.
  AfxDispatchCommand(obj, 41503);
  EXPECT_EQ(doc.m_calls.size(), 1u);
}

TEST_F(VokMenuTest, ScriptsPassTheirNameAlone) {
  env.temp.Touch("bin/Script/CalForm/calc1.cvb");
  env.temp.Touch("bin/Script/CalForm/calc2.cvb");
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  EXPECT_EQ(Texts(PopupItems("处理脚本(&S)...")), (std::vector<std::string>{"calc1", "calc2"}));
  EXPECT_TRUE(AfxDispatchCommand(obj, 41700));
  ASSERT_EQ(doc.m_calls.size(), 1u);
  EXPECT_FALSE(doc.m_calls[0].cross);
  // Scripts hand over the bare file name with its extension, whereas cross-plot templates hand
  // over the full path.
  EXPECT_EQ(doc.m_calls[0].target, "calc1.cvb");
}

TEST_F(VokMenuTest, NoTemplatesGiveAnEmptyPopupAndNoFolderKeepsThePlainItems) {
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  EXPECT_TRUE(PopupItems("交绘图分析(&C)...").empty());

  // An existing but empty folder gives an empty popup; a missing one leaves an ordinary command
  // with its own caption and id.
  SetSuiteFolder("TemplateDir", env.temp.File("missing"));
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  const MenuItemInfo* plain = Item(LastShown().items, "交会图分析(&C)...");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->popup, nullptr);
  EXPECT_EQ(plain->id, ID_OBJECT_ZONE_CROSS);
}

TEST_F(VokMenuTest, EachSubmenuStopsAtTwoHundredEntries) {
  // Starting at 1000 keeps the names equally long, so that name order is also number order.
  for (int i = 0; i < 205; ++i) env.temp.Touch("template/cross/t" + std::to_string(1000 + i) + ".sbt");
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  const std::vector<MenuItemInfo> cross = PopupItems("交绘图分析(&C)...");
  ASSERT_EQ(cross.size(), 200u);
  // Counting from 41500, the 200th entry has id 41699. One more would run into 41700, where the
  // script ids begin.
  EXPECT_EQ(cross.back().id, ID_ZONE_CROSS_LAST);
}

TEST_F(VokMenuTest, RightClickRebuildsTheSubmenusEachTime) {
  env.temp.Touch("template/cross/A.sbt");
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  env.temp.Touch("template/cross/B.sbt");
  obj->OnRButtonDown(nullptr, 0, CPoint(130, 220));
  // A appears once, so the new listing replaces the former one and is not appended to it.
  EXPECT_EQ(Texts(PopupItems("交绘图分析(&C)...")), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(CDrawObj::nDragHandle, 10) << "the hit code of the click: the head while editing is off";
}

}  // namespace
