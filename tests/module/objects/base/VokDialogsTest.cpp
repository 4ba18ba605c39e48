/*
 * Checks that the depth dialog changes an object's range only when it is confirmed, and that the
 * module's resources can be registered again after the registry was emptied. A dialog's answers
 * are scripted before the call that opens it.
 */
#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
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

// The new bottom depth has to move the body's lower edge too: 63.5 at 0.127 per unit is 500 units
// below the body top.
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

// A second registration must return the same handle. Finding a dialog, a menu and a string shows
// that the contents are back, not just the module's name.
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
