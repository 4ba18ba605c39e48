#include "WellTestSupport.h"

#include <memory>

#include "platform/core/ResourceRegistry.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {
constexpr UINT kFrameId = 3610;
}  // namespace

int CZoneHookDoc::DoZoneCross(CString file, CString templateFile, CWordArray& ids, CPtrArray& zones) {
  m_zoneTools.push_back(RecordZoneTool(true, file, templateFile, ids, zones));
  return 1;
}

BOOL CZoneHookDoc::DoZoneScript(CString file, CString scriptFile, CWordArray& ids, CPtrArray& zones) {
  m_zoneTools.push_back(RecordZoneTool(false, file, scriptFile, ids, zones));
  return TRUE;
}

ZonedWellTest::ZonedWellTest() {
  doc.m_bEditTemplate = 0;
  well = NewWell(GrFile());
  well->m_bShowDepth = 1;
  for (auto [top, bottom] : {std::pair{1010.0, 1020.0}, {1020.0, 1030.0}, {1040.0, 1050.0}}) AddZone(top, bottom);
  well->SetSelect(nullptr, TRUE);
}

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
  ResourceRegistry::Instance().AddString(0, kFrameId, "\nPlot\nPlot\nPlot (*.cvf)\n.cvf\nPlot.Document\nPlot");
  main = new CMDIFrameWnd;
  EXPECT_TRUE(main->LoadFrame(kFrameId));
  app.m_pMainWnd = main;
  child = new CMDIChildWnd;
  EXPECT_TRUE(child->LoadFrame(kFrameId, WS_CHILD | WS_OVERLAPPEDWINDOW, main));
  child->MoveWindow(0, 0, 800, 600);
  main->ShowWindow(SW_SHOW);
  child->ShowWindow(SW_SHOW);
  main->MDIActivate(child);
}

WellFrames::~WellFrames() {
  app.m_pMainWnd = nullptr;
  child->DestroyWindow();
  delete child;
  main->DestroyWindow();
  delete main;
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

std::vector<const RecordedOp*> OpsOf(const CRecordingDC& dc, DrawKind kind) { return dc.OpsOfKind(kind); }
