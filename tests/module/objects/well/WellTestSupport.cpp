/*
 * Sets up what the well tests run in: a temp folder with the module registered, a page of 2000 by
 * 3000 units, data files from the fixture builder and wells placed on them. ZonedWellTest adds a
 * well whose card stream gives three zones, and its helpers change or read that well's zones and
 * selection. The document's overrides only note what they were given, and the tests read those
 * notes afterwards. WellFrames starts the module and opens a child frame in its main frame, then
 * takes both down in reverse order.
 */
#include "WellTestSupport.h"

#include <memory>

#include "module/paracard/ParaCardBar.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/ModuleEntry.h"
#include "platform/ui/MDIChildWnd.h"
#include "suite/datalib/fixture/VokFixture.h"

// Reports success without running anything. The first flag, true here and false in DoZoneScript,
// tells the two tools apart in m_zoneTools.
int CZoneHookDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  m_zoneTools.push_back(RecordZoneTool(true, file, templateFile, ids, zones));
  return 1;
}

BOOL CZoneHookDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  m_zoneTools.push_back(RecordZoneTool(false, file, scriptFile, ids, zones));
  return TRUE;
}

// A line with a depth range, then a line with its values, closed by "end". The ranges leave 1030
// to 1040 uncovered, so there is a gap between the second and third zone.
const char ZonedWellTest::kCard[] = "1010,1020\r\nA=1\r\n1020,1030\r\nA=2\r\n1040,1050\r\nB=3\r\nend\r\n";

ZonedWellTest::ZonedWellTest() {
  doc.m_bEditTemplate = 0;
  const std::string path = temp.File("W1.vok");
  EXPECT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d - 1000); })
                  .Stream("PARA", kCard)
                  .Build());
  well = NewWell(path);
  well->m_bShowDepth = 1;
  // The zones are the layers of the card in the file's stream.
  well->m_ParaCard.Attach(well, well->m_WellName, "PARA");
  EXPECT_EQ(well->GetZoneCount(), 3);
  well->SetSelect(nullptr, TRUE);
}

// Appends a zone: numbers count from 1 and indexes from 0, so with three zones the new one gets
// number 4 at index 3. The card takes over ownership.
void ZonedWellTest::AddZone(double top, double bottom) {
  auto zone = std::make_unique<DEPTHZONE>();
  zone->nZone = well->GetZoneCount() + 1;
  zone->top = top;
  zone->bottom = bottom;
  well->m_ParaCard.InsertLayer(well->GetZoneCount(), std::move(zone));
}

std::vector<int> ZonedWellTest::Selection() const {
  std::vector<int> s;
  for (INT_PTR i = 0; i < well->m_SelZones.GetSize(); ++i) s.push_back(well->m_SelZones[i]);
  return s;
}

void ZonedWellTest::Select(std::vector<int> zones) {
  well->m_SelZones.RemoveAll();
  for (int z : zones) well->m_SelZones.Add(static_cast<WORD>(z));
}

WellFrames::WellFrames() {
  main = CorvaneModuleStart(app);
  EXPECT_NE(main, nullptr);
  child = new CMDIChildWnd;
  EXPECT_TRUE(child->LoadFrame(IDR_CORVANE_DOC, WS_CHILD | WS_OVERLAPPEDWINDOW, main));
  child->MoveWindow(0, 0, 800, 600);
  main->ShowWindow(SW_SHOW);
  child->ShowWindow(SW_SHOW);
  main->MDIActivate(child);
}

// The child's parent is the main frame, so the child goes before the module stops. DestroyWindow
// ends the window only; the object is deleted separately.
WellFrames::~WellFrames() {
  child->DestroyWindow();
  delete child;
  CorvaneModuleStop(app);
}

void CZoneHookDoc::OnZoneChanged(const char*, const char*, CWordArray& selected, CPtrArray&) {
  ++m_zoneHooks;
  m_lastSelection.clear();
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) m_lastSelection.push_back(selected[i]);
}

WellTest::WellTest() {
  SetUpModuleTest(temp);
  doc.SetRect(CRect(0, 0, 2000, 3000));
}

WellTest::~WellTest() {
  // The document is a member and outlives this body, so its wells are removed here, while the
  // module is still set up.
  doc.DeleteContents();
  TearDownModuleTest(temp);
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

// Looks at the direct sub-items of each section, in list order; properties nested deeper are not
// searched.
std::optional<std::string> PaneValue(CParaCardBar& pane, const std::string& label) {
  CParaPropList& list = pane.GetPropList();
  for (int s = 0; s < list.GetPropertyCount(); ++s) {
    CBCGPProp* section = list.GetProperty(s);
    for (int k = 0; k < section->GetSubItemsCount(); ++k)
      if (section->GetSubItem(k)->GetName() == CString(label)) return section->GetSubItem(k)->FormatProperty().str();
  }
  return std::nullopt;
}
