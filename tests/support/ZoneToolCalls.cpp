/*
 * Copies a zone tool call into standard types that a test can compare later, and lays out the
 * sample files for such tools.
 */
#include "tests/support/ZoneToolCalls.h"

#include "suite/chartframe/ZoneRange.h"
#include "tests/support/ModuleTestSetup.h"

RecordedZoneTool RecordZoneTool(bool cross, const CString& file, const CString& target, const CWordArray& ids,
                                const CPtrArray& zones) {
  RecordedZoneTool call;
  call.cross = cross;
  call.file = file.str();
  call.target = target.str();
  for (WORD id : ids) call.ids.push_back(id);
  for (INT_PTR i = 0; i < zones.GetSize(); ++i) {
    // The array holds untyped pointers, so every entry must point to a ZONE_RANGE; keys and ranges
    // grow together and share an index.
    const auto* range = static_cast<const ZONE_RANGE*>(zones[i]);
    call.keys.push_back(range->m_Key.str());
    call.ranges.emplace_back(range->m_Top, range->m_Bottom);
  }
  return call;
}

void MakeZoneToolFiles(const TestTempDir& temp) {
  SetSuiteFolder("TemplateDir", temp.Folder("template"));
  SetSuiteFolder("BinDir", temp.Folder("bin"));
  temp.Folder("template/cross");
  temp.Folder("bin/Script/CalForm");
  temp.Touch("template/cross/Poro.sbt");
  temp.Touch("bin/Script/CalForm/sum.cvb");
}
