// Well data files (.vok) as a user hands them over: listed as "corvane
// info" lists them, drawn behind a plot that shows its well along the
// trajectory, and opened to build a plot from the templates.
#include <sqlite3.h>

#include <filesystem>

#include "fuzz/support/FuzzHost.h"
#include "hosts/cli/host/ObjectListing.h"

namespace {
const char kInput[] = "data.vok";
const char kPlot[] = "data-plot.cvf";

// Rewritten with the smallest pages SQLite takes: the library's own pages
// are 64 KB, mostly empty, which the fuzzer would spend its mutations on.
void Compact(const std::string& path) {
  sqlite3* db = nullptr;
  const bool done = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, "PRAGMA page_size=512; VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  if (!done) std::abort();
}

// Wells whose curves mostly hold no samples: a sample block is 128 KB, which the fuzzer would mostly mutate.
std::vector<FuzzSeed> Seeds() {
  CFuzzHost& host = CFuzzHost::Get();
  std::vector<FuzzSeed> seeds;
  for (const auto& [name, samples] : {std::pair{"trajectory-only.vok", CFuzzHost::WellSamples::TrajectoryOnly},
                                      std::pair{"no-samples.vok", CFuzzHost::WellSamples::None}}) {
    const std::string path = host.Folder() + name;
    if (!CFuzzHost::WriteWell(path, samples)) std::abort();
    Compact(path);
    seeds.push_back({name, CFuzzHost::ReadAll(path)});
  }
  return seeds;
}

// The data file's own journal or a plot built before must not carry over to the next input.
void ClearInput(CFuzzHost& host) {
  std::error_code ec;
  for (const char* name : {"data.vok", "data.vok-journal", "data.cvf"}) std::filesystem::remove(host.Folder() + name, ec);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  std::error_code ec;
  std::filesystem::copy_file(host.SmallWell(), host.Folder() + kInput, std::filesystem::copy_options::overwrite_existing,
                             ec);
  if (ec || !host.SavePlotOf(host.Folder() + kInput, host.Folder() + kPlot)) std::abort();
  ClearInput(host);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzHost& host = CFuzzHost::Get();
  ClearInput(host);
  const std::string path = host.Write(kInput, data, size);
  std::vector<std::string> lines;
  CObjectListing::OfDataFile(path, lines);
  host.DrawStoreAndClose(host.Open(host.Folder() + kPlot));
  host.DrawStoreAndClose(host.Open(path));
  return 0;
}
