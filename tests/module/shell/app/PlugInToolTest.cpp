// Plug-in object tools end to end: the tool listed in its group's menu,
// chosen there, its library loaded and its object created in the selected
// track; and the libraries that offer nothing usable.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "module/objects/well/WellObj.h"
#include "module/shell/app/PlugInTools.h"
#include "module/shell/view/ViewIds.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/QuendarObjInfor.h"
#include "tests/module/shell/app/AppTestSupport.h"

namespace {

class PlugInToolTest : public AppTest {
 protected:
  PlugInToolTest() {
    doc = NewPlot();
    view = FirstView(doc);
    if (!view) return;
    well = AddWell(*doc, CRect(100, 100, 400, 900));
    view->SelectObj(well, FALSE);
  }

  // Lists one tool of the "other" group with this library and chooses it from the menu.
  void ChooseTool(const std::string& path) {
    AddPlugInTool("Tool", "测试对象", 8, 0, path);
    AfxScriptedPopupMenu().QueueChoice(ID_PLUGIN_TOOL_FIRST + 1);
    main->m_wndObjToolbar.DropDown(ID_GROUP_OTHER);
  }

  // The well's children of the named class.
  int ChildrenOf(const char* className) {
    int found = 0;
    POSITION pos = well->GetObjList().GetHeadPosition();
    while (pos) {
      CDrawObj* obj = well->GetObjList().GetNextObj(pos);
      if (std::string(obj->GetRuntimeClass()->m_lpszClassName) == className) ++found;
    }
    return found;
  }

  CCorvaneDoc* doc = nullptr;
  CCorvaneView* view = nullptr;
  CWellObj* well = nullptr;
};

TEST_F(PlugInToolTest, AChosenToolCreatesItsObjectInTheSelectedTrack) {
  ASSERT_NE(well, nullptr);
  doc->SetModifiedFlag(FALSE);
  ChooseTool(SHELL_APP_PLUGIN);
  EXPECT_EQ(ChildrenOf("CTestPlugInObj"), 1);
  ASSERT_NE(view->GetDynamicClass(), nullptr);
  EXPECT_STREQ(view->GetDynamicClass()->m_lpszClassName, "CTestPlugInObj");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_NE(CRuntimeClass::FromName("CTestPlugInObj"), nullptr) << "the library stays loaded";
}

TEST_F(PlugInToolTest, ACommandWithoutItsDescriptorCreatesNothing) {
  ASSERT_NE(well, nullptr);
  AddPlugInTool("Tool", "测试对象", 19, 0, SHELL_APP_PLUGIN);
  main->m_wndObjToolbar.DropDown(ID_GROUP_RESULTS);  // lists the tool as 42302
  // 42303 was given to no tool; by list position it would have been the entry after the first.
  main->SendMessage(WM_COMMAND, ID_PLUGIN_TOOL_FIRST + 2);
  main->SendMessage(WM_COMMAND, ID_PLUGIN_TOOL_FIRST);
  EXPECT_EQ(ChildrenOf("CTestPlugInObj"), 0);
  EXPECT_EQ(CorvanePlugInTool(ID_PLUGIN_TOOL_FIRST + 2), nullptr);
  ASSERT_NE(CorvanePlugInTool(ID_PLUGIN_TOOL_FIRST + 1), nullptr);
  main->SendMessage(WM_COMMAND, ID_PLUGIN_TOOL_FIRST + 1);
  EXPECT_EQ(ChildrenOf("CTestPlugInObj"), 1) << "the listed command works";
}

TEST_F(PlugInToolTest, LibrariesThatOfferNoPlotObjectAreSkipped) {
  ASSERT_NE(well, nullptr);
  const int before = well->GetObjList().GetCount();
  struct Case {
    const char* what;
    std::string path;
  };
  const std::string missing = temp.File("missing.so");
  const Case cases[] = {
      {"missing export", SHELL_APP_PLUGIN_NOEXPORT},
      {"not a depth-indexed object", SHELL_APP_PLUGIN_WRONGBASE},
      {"no such file", missing},
      {"not a library", temp.File("settings.ini")},
      {"empty path", ""},
  };
  for (const Case& c : cases) {
    ChooseTool(c.path);
    EXPECT_EQ(well->GetObjList().GetCount(), before) << c.what;
    QuendarObjInfor tool;
    tool.FilePath = c.path;
    EXPECT_EQ(LoadPlugInObjectClass(tool), nullptr) << c.what;
  }
  EXPECT_EQ(CRuntimeClass::FromName("CNotAPlotObj"), nullptr) << "a refused library is unloaded";
  EXPECT_EQ(view->GetDynamicClass(), nullptr);
}

TEST_F(PlugInToolTest, OnlyTheListedPathIsLoadedNeverASearchedOne) {
  const std::filesystem::path plugin(SHELL_APP_PLUGIN);
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(plugin.parent_path());
  for (const std::string& path : {plugin.filename().string(), "./" + plugin.filename().string()}) {
    QuendarObjInfor tool;
    tool.FilePath = path;
    EXPECT_EQ(LoadPlugInObjectClass(tool), nullptr) << path << " would be looked for in folders";
  }
  std::filesystem::current_path(saved);
  QuendarObjInfor listed;
  listed.FilePath = SHELL_APP_PLUGIN;
  EXPECT_NE(LoadPlugInObjectClass(listed), nullptr);
}

}  // namespace
