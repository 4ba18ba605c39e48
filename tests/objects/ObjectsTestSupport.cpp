#include "ObjectsTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "module/res/ModuleResources.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/headless/HeadlessUi.h"
#include "suite/drawres/res/DrawResResources.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/wellbase/WellBase.h"

ObjectsTempDir::ObjectsTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-objects-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

ObjectsTempDir::~ObjectsTempDir() {
  // With an error code remove_all reports failure without throwing a filesystem error, which must
  // not leave a destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string ObjectsTempDir::Folder(const std::string& relative) const {
  const std::string path = File(relative);
  std::filesystem::create_directories(path);
  return path;
}

void ObjectsTempDir::Touch(const std::string& relative) const { std::ofstream(File(relative)) << ""; }

ObjectsTestEnvironment::ObjectsTestEnvironment() {
  CSettingsStore::Instance().SetFilePath(temp.File("settings.ini"));
  // The reset comes before the three registrations, since it would otherwise discard them.
  ResourceRegistry::Instance().Reset();
  AfxResetHeadlessUi();
  RegisterPlotBaseResources();
  RegisterDrawResResources();
  RegisterModuleResources();
  // Gesture, tool and mouse points are static, so values left by one test would reach the next.
  CDrawObj::ResetGesture();
  CDrawObj::c_ToolShape = TOOL_SELECT;
  CDrawObj::c_down = CDrawObj::c_last = CPoint(0, 0);
  WNT = 1;
}

ObjectsTestEnvironment::~ObjectsTestEnvironment() {
  CDrawObj::ResetGesture();
  AfxResetHeadlessUi();
  ResourceRegistry::Instance().Reset();
  CSettingsStore::Instance().SetFilePath(temp.File("gone.ini"));
}

void ObjectsTestEnvironment::SetSuiteFolder(const char* valueName, const std::string& path) {
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey, valueName,
                                         path);
}

IMPLEMENT_DYNCREATE(CTestCorvaneDoc, CCorvaneDoc)

int CTestCorvaneDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(zones.GetSize(), 0);
  // The last field tells the two recorders apart: true for a cross, false for a script.
  m_calls.push_back({file.str(), templateFile.str(), true});
  return 1;
}

BOOL CTestCorvaneDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  EXPECT_EQ(ids.GetSize(), 0);
  EXPECT_EQ(zones.GetSize(), 0);
  m_calls.push_back({file.str(), scriptFile.str(), false});
  return TRUE;
}

void CTestCorvaneDoc::OnChildPosChange(CDrawObj* obj) { m_posChanges.push_back(obj); }

CVokDrawObj* MakeVokObj(CCorvaneDoc* doc, CDrawObj* parent, int left, int top, double topDepth, double bottomDepth,
                        WORD parentType) {
  auto* obj = new CVokDrawObj;
  obj->CreateObj(kNoWellName, "GR", CRect(left, top, left + 60, top + 40), parent, doc);
  obj->m_TopDepth = topDepth;
  obj->m_BottomDepth = bottomDepth;
  // Without a document the object still gets a depth scale, the fixed 0.127.
  obj->OnChangeDepC(doc ? doc->GetDepC() : 0.127, 0);
  // Linked straight in, so the parent's own layout leaves the object where the test put it.
  if (parent) parent->GetObjList().AddTail(obj);
  // AddTail only links the list, so the child's pointer back to its parent is set separately. A
  // null parent skips the link but still gets here.
  obj->SetParentObj(parent, parentType);
  return obj;
}
