/*
 * Sets up a headless application for document tests and takes it down again. The fixture first
 * points the shared settings and resources at a clean state, then starts the application, loads a
 * main frame and adds a template that creates CHintDoc, which notes each change hint before
 * passing it on. The helpers build data files in the temporary folder, put wells into a document
 * and open documents through the application. ObjectImages turns a document's objects into bytes
 * that can be compared.
 */
#include "DocumentTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/chartframe/SembrinMDIChildWnd.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/drawres/res/DrawResResources.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNCREATE(CHintDoc, CCorvaneDoc)

void CHintDoc::OnObjectChange(CDrawObj* obj, int hint) {
  m_hints.push_back(hint);
  CCorvaneDoc::OnObjectChange(obj, hint);
}

DocTempDir::DocTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-doc-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

DocTempDir::~DocTempDir() {
  std::error_code ec;
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(m_path, ec);
}

std::string DocTempDir::Folder(const std::string& relative) const {
  const std::string path = File(relative);
  std::filesystem::create_directories(path);
  return path;
}

namespace {
constexpr UINT kDocTemplateId = 3610;

// Settings and resources must be in place before the application is built.
struct Environment {
  // These stores are shared by the whole process, so what an earlier test left is cleared before
  // anything is registered. It has to run before InitInstance.
  explicit Environment(const DocTempDir& temp) {
    CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
    ResourceRegistry::Instance().Reset();
    AfxResetHeadlessUi();
    RegisterPlotBaseResources();
    RegisterDrawResResources();
    RegisterModuleResources();
    CDrawObj::ResetGesture();
    WNT = 1;
  }
};
}  // namespace

DocumentTest::DocumentTest() {
  Environment environment(temp);
  EXPECT_TRUE(app.InitInstance(0));
  main = new CCorvaneFrm;
  EXPECT_TRUE(main->LoadFrame(kDocTemplateId));
  app.m_pMainWnd = main;
  app.AddDocTemplate(new CMultiDocTemplate(kDocTemplateId, RUNTIME_CLASS(CHintDoc), RUNTIME_CLASS(CSembrinMDIChildWnd),
                                           RUNTIME_CLASS(CCorvaneView)));
}

// Documents close while the main frame still exists. Messages posted during the closing are pumped
// before the headless state and resources are reset, and the settings store is moved off this
// test's file last.
DocumentTest::~DocumentTest() {
  app.CloseAllDocuments(TRUE);
  main->DestroyWindow();
  delete main;
  app.m_pMainWnd = nullptr;
  AfxPumpPostedMessages();
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}

// Each GR sample equals its depth, so a test can tell from a value where it was read. A NaN egl
// leaves the EGL constant out of the file.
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

// The store gets the root folder, while the caller gets the logplot folder below it, where the
// templates go.
std::string DocumentTest::TemplateFolder() {
  const std::string root = temp.Folder("template");
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey,
                                         "TemplateDir", root);
  return temp.Folder("template/logplot");
}

CCorvaneDoc* DocumentTest::Open(const std::string& path) {
  // Gives null when nothing was opened or the document is of another class.
  return dynamic_cast<CCorvaneDoc*>(app.OpenDocumentFile(path.c_str()));
}

CCorvaneView* DocumentTest::FirstView(CCorvaneDoc* doc) {
  POSITION pos = doc->GetFirstViewPosition();
  return pos ? dynamic_cast<CCorvaneView*>(doc->GetNextView(pos)) : nullptr;
}

// Each object gets an archive and a memory file of its own, so its bytes don't depend on the
// objects before it.
std::vector<std::vector<BYTE>> ObjectImages(CCorvaneDoc& doc) {
  std::vector<std::vector<BYTE>> images;
  POSITION pos = doc.GetObjList().GetHeadPosition();
  while (pos) {
    CDrawObj* obj = doc.GetObjList().GetNextObj(pos);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      // Set before writing, so that an object can reach its document while it is stored.
      ar.m_pDocument = &doc;
      ar.WriteObject(obj);
      // Closing flushes the archive's buffer; the bytes are detached from the file only after
      // that.
      ar.Close();
    }
    images.push_back(file.Detach());
  }
  return images;
}
