// The table definitions file of the system folder ("DefaultTables.def"):
// read as the system's definitions, each one written back and read again to
// the same layout, and copied into a new well data file whose tables of
// each defined kind are made and listed as "corvane info" lists them.
#include <filesystem>

#include "fuzz/support/FuzzHost.h"
#include "hosts/cli/host/ObjectListing.h"
#include "platform/core/String.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace fs = std::filesystem;

namespace {
// Tables made in the data file: the first few kinds, enough to reach every field type.
constexpr size_t kMostTables = 4;

std::vector<FuzzSeed> Seeds() {
  return {{"shipped.def", CFuzzHost::ReadAll(CFuzzHost::BuildShareFile("system/DefaultTables.def"))},
          {"one-of-each.def",
           "# every type\r\nTABLE\tT\tlabel\r\nFIELD\tA\ta\tINT\t4\r\nOPTION\tx\r\nFIELD\tB\tb\tSTRING\t65535\r\n"
           "FIELD\tC\tc\tDOUBLE\t8\r\nFIELD\tD\td\tCHAR\t0\r\nEND\r\n"}};
}

bool SameLayout(const tagVOK_DEFAULT_TABLE& a, const tagVOK_DEFAULT_TABLE& b) {
  if (a.fields.size() != b.fields.size()) return false;
  for (size_t i = 0; i < a.fields.size(); ++i)
    if (a.fields[i].length != b.fields[i].length || a.fields[i].optionCount != b.fields[i].optionCount) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  std::error_code ec;
  fs::create_directories(host.Folder() + "system", ec);
  if (ec) std::abort();
  CDefaultTableManager::SetSystemDir(host.Folder() + "system/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzHost& host = CFuzzHost::Get();
  host.Write(std::string("system/") + CDefaultTableManager::kFileName, data, size);
  CDefaultTableManager system;
  if (!system.Read()) return 0;
  for (const tagVOK_DEFAULT_TABLE& table : system.GetTables()) {
    CDefaultTableManager again;
    if (!again.Parse(CDefaultTableManager::Format(table)) || again.GetTables().size() != 1 ||
        !SameLayout(again.GetTables().front(), table))
      std::abort();
  }
  const std::string path = host.Folder() + "defined.vok";
  std::error_code ec;
  fs::remove(path, ec);
  fs::remove(path + "-journal", ec);
  CVokFixture fixture(path);
  fixture.Curve("GR", "API", 1000, 1001, 0.5, std::vector<float>());
  const std::vector<tagVOK_DEFAULT_TABLE>& tables = system.GetTables();
  for (size_t i = 0; i < tables.size() && i < kMostTables; ++i)
    fixture.Table("T" + std::to_string(i), corvane::FromField(tables[i].name, sizeof tables[i].name), {});
  if (!fixture.Build()) return 0;
  std::vector<std::string> lines;
  CObjectListing::OfDataFile(path, lines);
  return 0;
}
