#pragma once
// What a plot document is asked of its zone tools, recorded as it came, and
// the files the zone-tool submenus list.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"
#include "platform/core/WordArray.h"
#include "tests/support/TestTempDir.h"

struct RecordedZoneTool {
  bool cross = true;  // the cross-plot; else the script
  std::string file, target;
  std::vector<int> ids;
  std::vector<std::string> keys;  // of every ZONE_RANGE given, in order
  std::vector<std::pair<double, double>> ranges;
};

RecordedZoneTool RecordZoneTool(bool cross, const CString& file, const CString& target, const CWordArray& ids,
                                const CPtrArray& zones);

// The cross-plot template "Poro.sbt" and the script "sum.cvb" in the suite's
// template and program folders, which are set below the temp folder.
void MakeZoneToolFiles(const TestTempDir& temp);
