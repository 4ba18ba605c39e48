// The sidewall cores' table of a well data file: the input is the table's
// records, stored as the table "Swall_Core" of a small well; the plot of
// that well, whose tracks hold sidewall core lists, is opened, drawn,
// stored and closed. The seeds are the demo well's cores and damaged ones.
#include <cstring>
#include <filesystem>
#include <limits>

#include "fuzz/support/FuzzHost.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/annotations/zones/SwallCorePoint.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace fs = std::filesystem;

namespace {
const char kData[] = "cores.vok";
const char kPlot[] = "cores-plot.cvf";

std::string Bytes(const std::vector<SWALL_CORE_POINT>& cores) {
  std::string bytes(cores.size() * sizeof(SWALL_CORE_POINT), '\0');
  if (!cores.empty()) std::memcpy(bytes.data(), cores.data(), bytes.size());
  return bytes;
}

// The demo well's table, as its data file holds it.
std::string DemoCores() {
  const std::string path = CFuzzHost::Get().Folder() + "demo.vok";
  if (!WriteDemoWell(path)) std::abort();
  CVokIO file(path.c_str());
  if (!file.Open(VOK_OPEN_READ)) std::abort();
  const int table = file.OpenTable(CSwallCoreObj::kTableKind);
  if (table < 0) std::abort();
  std::vector<SWALL_CORE_POINT> cores(static_cast<size_t>(std::max(file.GetTableRecordCount(table), 0)));
  const int read = cores.empty() ? 0 : file.ReadTableRecord(table, 0, static_cast<int>(cores.size()), cores.data());
  file.CloseTable(table);
  file.Close();
  cores.resize(static_cast<size_t>(std::max(read, 0)));
  if (cores.empty()) std::abort();
  return Bytes(cores);
}

std::vector<FuzzSeed> Seeds() {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<SWALL_CORE_POINT> damaged(4);
  const float depths[] = {1050, kNaN, -kInf, 3.4e38f};
  for (size_t i = 0; i < damaged.size(); ++i) {
    damaged[i].nOrder = static_cast<int>(i) - 1;
    damaged[i].fDepth = depths[i];
  }
  damaged[0].nOilGas = std::numeric_limits<int>::min();
  damaged[1].nLith = std::numeric_limits<int>::max();
  return {{"demo-cores.bin", DemoCores()}, {"damaged-cores.bin", Bytes(damaged)}};
}

bool WriteCores(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  fs::remove(path, ec);
  fs::remove(path + "-journal", ec);
  CVokFixture fixture(path);
  fixture.Curve("GR", "API", 1000, 1100, 0.125, std::vector<float>())
      .Table(CSwallCoreObj::kTableKind, "", std::vector<unsigned char>(data, data + size));
  return fixture.Build();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  const std::string cores = DemoCores();
  if (!WriteCores(host.Folder() + kData, reinterpret_cast<const std::uint8_t*>(cores.data()), cores.size()) ||
      !host.SavePlotOf(host.Folder() + kData, host.Folder() + kPlot))
    std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzHost& host = CFuzzHost::Get();
  if (!WriteCores(host.Folder() + kData, data, size)) return 0;
  host.DrawStoreAndClose(host.Open(host.Folder() + kPlot));
  return 0;
}
