// "corvane render" of a 5,000 m well at 1:200 to PDF, as the command runs
// it: the module loaded, the plot built from the templates, every page
// printed. Reports the time per render, the pages and the process's peak
// resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "hosts/cli/host/CliCommands.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

constexpr double kTop = 0.0;
constexpr double kBottom = 5000.0;
constexpr double kStep = 0.125;

struct BenchFolder {
  BenchFolder() : path(std::filesystem::temp_directory_path() / ("corvane-cli-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
    // Settings of the run stay in the folder.
    setenv("XDG_CONFIG_HOME", path.c_str(), 1);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// A well logged from 0 to 5,000 m every 0.125 m: the usual open-hole curves.
std::string WriteLongWell(const std::filesystem::path& folder) {
  const std::string path = (folder / "long.vok").string();
  auto wiggle = [](double scale, double base) {
    return [scale, base](double d) { return static_cast<float>(base + scale * std::sin(d * 0.7) * std::cos(d * 0.013)); };
  };
  CVokFixture well(path);
  well.Curve("GR", "API", kTop, kBottom, kStep, wiggle(40, 70))
      .Curve("SP", "mV", kTop, kBottom, kStep, wiggle(20, -30))
      .Curve("CAL", "in", kTop, kBottom, kStep, wiggle(1, 9))
      .Curve("AC", "us/m", kTop, kBottom, kStep, wiggle(60, 280))
      .Curve("DEN", "g/cm3", kTop, kBottom, kStep, wiggle(0.2, 2.4))
      .Curve("CNL", "%", kTop, kBottom, kStep, wiggle(10, 25))
      .Curve("RT", "ohm.m", kTop, kBottom, kStep, wiggle(8, 12))
      .Curve("RXO", "ohm.m", kTop, kBottom, kStep, wiggle(4, 6));
  return well.Build() ? path : std::string();
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_Render5000mAt1To200Pdf(benchmark::State& state) {
  BenchFolder folder;
  const std::string well = WriteLongWell(folder.path);
  if (well.empty()) {
    state.SkipWithError("the well could not be written");
    return;
  }
  const std::string pdf = (folder.path / "long.pdf").string();
  std::ostringstream out, err;
  for (auto _ : state) {
    out.str("");
    CCliCommands commands(out, err, false);
    if (commands.Run({"render", well, "--scale", "200", "-o", pdf}) != CCliCommands::kDone) {
      state.SkipWithError(("render failed: " + err.str()).c_str());
      return;
    }
  }
  // "wrote FILE (N pages)"
  const std::string said = out.str();
  const size_t open = said.rfind('(');
  state.counters["pages"] = open == std::string::npos ? 0 : std::stod(said.substr(open + 1));
  state.counters["pdf_MiB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1024.0 * 1024.0);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
}

}  // namespace

BENCHMARK(BM_Render5000mAt1To200Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
