#include "WellTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MemFile.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/drawres/res/DrawResResources.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

WellTempDir::WellTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-well-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

WellTempDir::~WellTempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string WellTempDir::Folder(const std::string& relative) const {
  const std::string path = File(relative);
  std::filesystem::create_directories(path);
  return path;
}

void WellTempDir::Touch(const std::string& relative) const { std::ofstream(File(relative)) << ""; }

void CZoneHookDoc::OnZoneChanged(const char*, const char*, CWordArray& selected, CPtrArray&) {
  ++m_zoneHooks;
  m_lastSelection.clear();
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) m_lastSelection.push_back(selected[i]);
}

namespace {
// Settings and resources must be in place before the document is built.
struct Environment {
  explicit Environment(const WellTempDir& temp) {
    CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
    ResourceRegistry::Instance().Reset();
    AfxResetHeadlessUi();
    RegisterPlotBaseResources();
    RegisterDrawResResources();
    RegisterModuleResources();
    CDrawObj::ResetGesture();
    CDrawObj::c_ToolShape = TOOL_SELECT;
    CDrawObj::c_down = CDrawObj::c_last = CPoint(0, 0);
    WNT = 1;
  }
};
}  // namespace

WellTest::WellTest() {
  Environment environment(temp);
  doc.SetRect(CRect(0, 0, 2000, 3000));
}

WellTest::~WellTest() {
  doc.DeleteContents();
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}

std::string WellTest::GrFile(const std::string& name) {
  const std::string path = temp.File(name);
  EXPECT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d - 1000); }).Build());
  return path;
}

CWellObj* WellTest::NewWell(const std::string& path, const CRect& rect) {
  auto* well = new CWellObj;
  well->OnChangeDepC(kDepC, 0);
  well->CreateObj(path.c_str(), rect, nullptr, &doc);
  doc.AddObj(well);
  return well;
}

void WellTest::SetSuiteFolder(const char* valueName, const std::string& path) {
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey, valueName,
                                         path);
}

std::vector<BYTE> StoreRecord(CObject& obj, CCorvaneDoc& doc) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    obj.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

void LoadRecord(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  ar.m_pDocument = &doc;
  obj.Serialize(ar);
  ar.Close();
}

bool LoadFails(CObject& obj, const std::vector<BYTE>& bytes, CCorvaneDoc& doc) {
  try {
    LoadRecord(obj, bytes, doc);
  } catch (const CException&) {
    return true;
  }
  return false;
}

std::vector<const RecordedOp*> OpsOf(const CRecordingDC& dc, DrawKind kind) { return dc.OpsOfKind(kind); }
