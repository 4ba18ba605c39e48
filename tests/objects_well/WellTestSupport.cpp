/*
 * Prepares the well fixture, writes a data file for it, and records what the zone hook receives.
 * Wells are added to the document, whose contents the destructor deletes before the module
 * teardown.
 */
#include "WellTestSupport.h"

#include "suite/datalib/fixture/VokFixture.h"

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
  // The curve value is d - 1000, so 1050 gives 50 and a test can work out what to expect.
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
