/*
 * Runs the data table properties dialog with a script and checks both the controls as it opened
 * and the members it filled on OK.
 */
#include <gtest/gtest.h>

#include "TableEditTestSupport.h"
#include "module/objects/tableedit/DataTablePropDlg.h"
#include "module/res/ModuleResources.h"
#include "module/res/ResourceIds.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

TEST_F(TableEditTest, DataTableDialogListsMultiplesOfItsInterval) {
  CDataTablePropDlg dialog(0);
  dialog.m_StartDepth = 1000;
  dialog.m_EndDepth = 1002;
  dialog.m_nRowCount = 30;
  AfxScriptedDialogRunner().Script(
      IDD_DATA_TABLE_PROP, DialogScript().ChooseText(IDC_TABLE_INTERVAL, "0.500000").Text(IDC_TABLE_ROW_COUNT, "50").Ok());
  // The dialog and its texts come from the module's resources, so the scope has to be open before
  // DoModal and last until it returns.
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_DATA_TABLE_PROP);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "数据表特性");
  const ControlSnapshot* combo = shown->Control(IDC_TABLE_INTERVAL);
  ASSERT_NE(combo, nullptr);
  // The list holds the multiples 1 to 19 of 0.1, from 0.1 to 1.9.
  ASSERT_EQ(combo->items.size(), 19u);
  EXPECT_EQ(combo->items.front(), "0.100000");
  EXPECT_EQ(combo->items.back(), "1.900000");
  // Entry 9 is 10 * 0.1. The snapshot shows the dialog as it opened, before the script chose 0.5,
  // while m_Interval below holds the choice.
  EXPECT_EQ(combo->selection, 9) << "1.0 selected";
  EXPECT_EQ(shown->Control(IDC_TABLE_START_DEPTH)->text, "1000");
  EXPECT_EQ(dialog.m_Interval, "0.500000");
  EXPECT_EQ(dialog.m_nRowCount, 50);
  EXPECT_EQ(dialog.m_EndDepth, 1002);
}

}  // namespace
