// "corvane render" of 1,000, 5,000 and 20,000 m wells at 1:200 to PDF, as
// the command runs it: the module loaded, the plot built from the
// templates, every page printed. Reports the time per page, which must stay
// flat as the well grows, with the pages, the PDF's size and the process's
// peak resident memory. Beside it, a screen-sized repaint of the view in
// the middle of each well, which must cost the same at every length.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "hosts/cli/host/CliCommands.h"
#include "hosts/cli/host/CliHost.h"
#include "hosts/cli/host/PlotAdjust.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "render/ImageDC.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

constexpr double kTop = 0.0;
constexpr double kStep = 0.125;
constexpr double kScale = 200;
// A desktop view's client area, in pixels.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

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

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// A well logged from 0 m to its bottom every 0.125 m: the usual open-hole
// curves. Each length is written once per process.
std::string LongWell(int bottom) {
  static std::map<int, std::string> written;
  if (auto found = written.find(bottom); found != written.end()) return found->second;
  const std::string path = (Folder().path / ("well" + std::to_string(bottom) + ".vok")).string();
  auto wiggle = [](double scale, double base) {
    return [scale, base](double d) { return static_cast<float>(base + scale * std::sin(d * 0.7) * std::cos(d * 0.013)); };
  };
  CVokFixture well(path);
  well.Curve("GR", "API", kTop, bottom, kStep, wiggle(40, 70))
      .Curve("SP", "mV", kTop, bottom, kStep, wiggle(20, -30))
      .Curve("CAL", "in", kTop, bottom, kStep, wiggle(1, 9))
      .Curve("AC", "us/m", kTop, bottom, kStep, wiggle(60, 280))
      .Curve("DEN", "g/cm3", kTop, bottom, kStep, wiggle(0.2, 2.4))
      .Curve("CNL", "%", kTop, bottom, kStep, wiggle(10, 25))
      .Curve("RT", "ohm.m", kTop, bottom, kStep, wiggle(8, 12))
      .Curve("RXO", "ohm.m", kTop, bottom, kStep, wiggle(4, 6));
  return written[bottom] = well.Build() ? path : std::string();
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_RenderPdfAt1To200(benchmark::State& state) {
  const std::string well = LongWell(static_cast<int>(state.range(0)));
  if (well.empty()) {
    state.SkipWithError("the well could not be written");
    return;
  }
  const std::string pdf = (Folder().path / "long.pdf").string();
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
  const double pages = open == std::string::npos ? 0 : std::stod(said.substr(open + 1));
  state.counters["pages"] = pages;
  state.counters["s_per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pdf_MiB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1024.0 * 1024.0);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
}

// The view paints a screen's worth of the plot from the middle of the well,
// as the desktop host paints a window: its mapping, then OnDraw.
void BM_RepaintScreenViewAt1To200(benchmark::State& state) {
  const std::string well = LongWell(static_cast<int>(state.range(0)));
  std::ostringstream err;
  CCliHost host(err);
  CCorvaneDoc* doc = well.empty() ? nullptr : host.Open(well);
  CCorvaneView* view = doc ? CCliHost::ViewOf(doc) : nullptr;
  if (!view) {
    state.SkipWithError(("the plot did not open: " + err.str()).c_str());
    return;
  }
  CPlotAdjust::SetScale(*doc, kScale);
  host.Pump();
  const int middle = doc->GetRect().Height() / 2;
  for (auto _ : state) {
    CImageDC screen(kScreenWidth, kScreenHeight, 96, DcKind::Screen);
    view->OnPrepareDC(&screen);
    screen.SetWindowOrg(0, middle);
    view->OnDraw(&screen);
    benchmark::DoNotOptimize(screen.GetPixel(kScreenWidth / 2, kScreenHeight / 2));
  }
  state.counters["plot_units_high"] = doc->GetRect().Height();
}

void WellLengths(benchmark::internal::Benchmark* b) {
  for (int metres : {1000, 5000, 20000}) b->Arg(metres);
}

}  // namespace

BENCHMARK(BM_RenderPdfAt1To200)->Apply(WellLengths)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RepaintScreenViewAt1To200)->Apply(WellLengths)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
