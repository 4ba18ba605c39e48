#include "DocumentTestSupport.h"

#include <cmath>

#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"
#include "suite/datalib/fixture/VokFixture.h"

IMPLEMENT_DYNCREATE(CHintDoc, CCorvaneDoc)

void CHintDoc::OnObjectChange(CDrawObj* obj, int hint) {
  m_hints.push_back(hint);
  CCorvaneDoc::OnObjectChange(obj, hint);
}

namespace {
constexpr UINT kDocTemplateId = 3610;
}  // namespace

DocumentTest::DocumentTest() : DocumentTest(RUNTIME_CLASS(CHintDoc), RUNTIME_CLASS(CSembrinMDIChildWnd)) {}

DocumentTest::DocumentTest(const CRuntimeClass* docClass, const CRuntimeClass* childFrameClass) {
  // Settings and resources must be in place before the application starts.
  SetUpModuleTest(temp);
  initialised = app.InitInstance(0);
  EXPECT_TRUE(initialised);
  main = new CCorvaneFrm;
  EXPECT_TRUE(main->LoadFrame(kDocTemplateId));
  app.m_pMainWnd = main;
  app.AddDocTemplate(new CMultiDocTemplate(kDocTemplateId, docClass, childFrameClass, RUNTIME_CLASS(CCorvaneView)));
}

DocumentTest::~DocumentTest() {
  app.CloseAllDocuments(TRUE);
  main->DestroyWindow();
  delete main;
  app.m_pMainWnd = nullptr;
  AfxPumpPostedMessages();
  TearDownModuleTest(temp);
}

std::string DocumentTest::DataFile(const std::string& name, double top, double bottom, float egl) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  fixture.Curve("GR", "API", top, bottom, 0.125, [](double d) { return float(d); });
  if (!std::isnan(egl)) fixture.Const("EGL", egl);
  EXPECT_TRUE(fixture.Build());
  return path;
}

CWellObj* DocumentTest::AddWell(CCorvaneDoc& doc, const std::string& file, const CRect& rect) {
  auto* well = new CWellObj;
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(file.c_str(), rect, nullptr, &doc);
  doc.AddObj(well);
  return well;
}

std::string DocumentTest::TemplateFolder() {
  SetSuiteFolder("TemplateDir", temp.Folder("template"));
  return temp.Folder("template/logplot");
}

CCorvaneDoc* DocumentTest::Open(const std::string& path) {
  return dynamic_cast<CCorvaneDoc*>(app.OpenDocumentFile(path.c_str()));
}

CCorvaneView* DocumentTest::FirstView(CCorvaneDoc* doc) {
  POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
  return pos ? dynamic_cast<CCorvaneView*>(doc->GetNextView(pos)) : nullptr;
}

std::vector<std::vector<BYTE>> ObjectImages(CCorvaneDoc& doc) {
  std::vector<std::vector<BYTE>> images;
  POSITION pos = doc.GetObjList().GetHeadPosition();
  while (pos) {
    CDrawObj* obj = doc.GetObjList().GetNextObj(pos);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar.m_pDocument = &doc;
      ar.WriteObject(obj);
      ar.Close();
    }
    images.push_back(file.Detach());
  }
  return images;
}
