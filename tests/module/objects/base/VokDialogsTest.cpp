#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
#include "module/objects/tableedit/DataTablePropDlg.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/DrawResIds.h"

namespace {

class VokDialogsTest : public ::testing::Test {
 protected:
  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
};

TEST_F(VokDialogsTest, DataTableDialogListsMultiplesOfItsInterval) {
  CDataTablePropDlg dialog(0);
  dialog.m_StartDepth = 1000;
  dialog.m_EndDepth = 1002;
  dialog.m_nRowCount = 30;
  AfxScriptedDialogRunner().Script(
      IDD_DATA_TABLE_PROP, DialogScript().ChooseText(IDC_TABLE_INTERVAL, "0.500000").Text(IDC_TABLE_ROW_COUNT, "50").Ok());
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_DATA_TABLE_PROP);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "数据表特性");
  const ControlSnapshot* combo = shown->Control(IDC_TABLE_INTERVAL);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->items.size(), 19u);
  EXPECT_EQ(combo->items.front(), "0.100000");
  EXPECT_EQ(combo->items.back(), "1.900000");
  EXPECT_EQ(combo->selection, 9) << "1.0 selected";
  EXPECT_EQ(shown->Control(IDC_TABLE_START_DEPTH)->text, "1000");
  EXPECT_EQ(dialog.m_Interval, "0.500000");
  EXPECT_EQ(dialog.m_nRowCount, 50);
  EXPECT_EQ(dialog.m_EndDepth, 1002);
}

TEST_F(VokDialogsTest, DepthDialogSetsTheRange) {
  CVokDrawObj* obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
  AfxScriptedDialogRunner().Script(IDD_PLOT_DEPTH, DialogScript().Text(IDC_DEPTH_BOTTOM, "1063.5").Ok());
  obj->OnSetDepth();
  EXPECT_EQ(obj->m_BottomDepth, 1063.5);
  EXPECT_EQ(obj->GetRect().bottom, obj->DepthToYCoor(1063.5));
  AfxScriptedDialogRunner().Script(IDD_PLOT_DEPTH, DialogScript().Text(IDC_DEPTH_BOTTOM, "2000").Cancel());
  obj->OnSetDepth();
  EXPECT_EQ(obj->m_BottomDepth, 1063.5);
  delete obj;
}

TEST_F(VokDialogsTest, ModuleResourcesComeBackAfterAReset) {
  ResourceRegistry::Instance().Reset();
  EXPECT_EQ(ResourceRegistry::Instance().FindModule(kModuleResourceName), -1);
  const HINSTANCE module = RegisterModuleResources();
  EXPECT_EQ(ResourceRegistry::Instance().FindModule(kModuleResourceName), module);
  EXPECT_EQ(RegisterModuleResources(), module) << "once";
  EXPECT_NE(AfxFindDialogTemplate(IDD_VOK_BASE_PAGE), nullptr);
  EXPECT_EQ(AfxFindResourceHandle(IDR_OBJECT_DATA_MENU, ResourceType::Menu), module);
  CString title;
  EXPECT_TRUE(title.LoadString(IDS_VOK_PROPERTIES_TITLE));
  EXPECT_EQ(title, "%1特性设置");
}

}  // namespace
