/*
 * Puts the process-wide settings, resources, user interface and drawing statics into a known state
 * before a test and clears them after it.
 */
#include "tests/support/ModuleTestSetup.h"

#include "module/shell/app/ModuleEntry.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/wellbase/WellBase.h"

void SetUpModuleTest(const TestTempDir& temp) {
  // The settings path comes first, so a setting touched by the later steps belongs to this test's
  // file.
  CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
  ResourceRegistry::Instance().Reset();
  AfxResetHeadlessUi();
  // Has to follow the Reset above, which would otherwise drop what is registered here.
  CorvaneModuleRegisterResources();
  CDrawObj::ResetGesture();
  CDrawObj::c_ToolShape = TOOL_SELECT;
  CDrawObj::c_down = CDrawObj::c_last = CPoint(0, 0);
  WNT = 1;
}

void TearDownModuleTest(const TestTempDir& temp) {
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}

void SetSuiteFolder(const char* valueName, const std::string& path) {
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey, valueName,
                                         path);
}
