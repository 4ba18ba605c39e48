/*
 * Writes one plug-in tool into the settings store under a key built from the product key, the
 * tools' sub-path and subKey, so using a subKey again overwrites the earlier tool's values.
 */
#include "tests/module/shell/app/AppTestSupport.h"

#include "module/shell/app/AppIds.h"
#include "platform/os/SettingsStore.h"
#include "suite/wellbase/WellBase.h"

void AppTest::AddPlugInTool(const std::string& subKey, const std::string& name, int group, int image,
                            const std::string& path) {
  const std::string key = std::string(kOstranProductKey) + "\\" + kPlugInToolsSubPath + "\\" + subKey;
  CSettingsStore& store = CSettingsStore::Instance();
  store.WriteString(key, "ObjName", name);
  store.WriteInt(key, "ToolID", group);
  store.WriteInt(key, "ToolBmpID", image);
  store.WriteString(key, "FilePath", path);
}
