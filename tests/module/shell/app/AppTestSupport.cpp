#include "tests/module/shell/app/AppTestSupport.h"

#include "module/objects/well/WellObj.h"
#include "module/shell/app/AppIds.h"
#include "module/shell/app/CorvaneMDIChildWnd.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/DocTemplate.h"
#include "suite/wellbase/WellBase.h"

AppTest::AppTest() : DocumentTest(RUNTIME_CLASS(CCorvaneDoc), RUNTIME_CLASS(CCorvaneMDIChildWnd)) {}

CCorvaneDoc* AppTest::NewPlot() {
  POSITION pos = app.GetFirstDocTemplatePosition();
  return dynamic_cast<CCorvaneDoc*>(app.GetNextDocTemplate(pos)->OpenDocumentFile(nullptr));
}

CWellObj* AppTest::AddWell(CCorvaneDoc& doc, const CRect& rect) {
  auto* well = new CWellObj;
  well->OnChangeDepC(0.0625, 0);
  well->CreateObj("", rect, nullptr, &doc);
  doc.AddObj(well);
  return well;
}

void AppTest::AddPlugInTool(const std::string& subKey, const std::string& name, int group, int image,
                            const std::string& path) {
  const std::string key = std::string(kOstranProductKey) + "\\" + kPlugInToolsSubPath + "\\" + subKey;
  CSettingsStore& store = CSettingsStore::Instance();
  store.WriteString(key, "ObjName", name);
  store.WriteInt(key, "ToolID", group);
  store.WriteInt(key, "ToolBmpID", image);
  store.WriteString(key, "FilePath", path);
}
