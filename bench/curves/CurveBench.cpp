// A curve of a million samples drawn into an A4 page at 96 dpi and into a
// PDF page, with the page showing all of it, 100,000 or 10,000 of its
// samples; cold (the window read from the data file and mapped again) and
// cached (only drawn). Time must follow the samples on the page, not the
// samples in the file: the items processed are the visible samples.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"
#include "render/ImageDC.h"
#include "render/PdfDC.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

constexpr int kSamples = 1000000;
constexpr double kStep = 0.002;
constexpr double kBottom = (kSamples - 1) * kStep;
constexpr int kPageWidth = 827;
constexpr int kPageLength = 1169;
constexpr int kBodyTop = 100;
constexpr int kBodyLength = 1000;  // plot units of the page the visible samples fill

std::string Folder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("corvane-curves-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

const std::string& DataFile() {
  static const std::string path = [] {
    const std::string file = Folder() + "/dense.vok";
    CVokFixture(file)
        .Curve("DENSE", "-", 0, kBottom, kStep,
               [](double d) {
                 const double i = d / kStep;
                 return static_cast<float>(50 + 30 * std::sin(i * 3e-4) + 8 * std::sin(i * 0.37));
               })
        .Build();
    return file;
  }();
  return path;
}

// A curve over the whole file whose scale puts `visible` samples on the page's body.
struct Scene {
  CDraxelDoc doc;
  std::unique_ptr<CTrackObj> track;
  CCurveObj* curve = nullptr;

  explicit Scene(int visible) {
    doc.SetRect(CRect(0, 0, kPageWidth, kPageLength));
    const double depC = visible * kStep / kBodyLength;
    track = std::make_unique<CTrackObj>();
    track->OnChangeDepC(depC, 0);
    track->CreateObj(CRect(100, 20, 700, kBodyTop), nullptr, &doc, 0, kBottom);
    curve = new CCurveObj;
    curve->CreateObj(DataFile().c_str(), "DENSE", CRect(100, 60, 160, kBodyTop), nullptr, &doc);
    curve->m_VokObjName = "DENSE";
    curve->m_TopDepth = 0;
    curve->m_BottomDepth = kBottom;
    curve->OnChangeDepC(depC, 0);
    curve->SetHeadRect(CRect(100, 60, 700, kBodyTop));
    track->GetObjList().AddTail(curve);
    curve->SetParentObj(track.get(), PARENT_TYPE_LAYOUT);
    curve->SetWellName(DataFile().c_str());
  }
};

void MapPlotUnits(CDC& dc, int dpi) {
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(dpi, dpi);
}

void Report(benchmark::State& state, int visible) {
  state.SetItemsProcessed(state.iterations() * visible);
  state.counters["visible"] = visible;
}

// args: visible samples, cold (1) or cached (0)
void BM_CurveImage(benchmark::State& state) {
  const int visible = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  Scene scene(visible);
  CImageDC image(kPageWidth * 96 / 100, kPageLength * 96 / 100, 96);
  image.SetAntialias(true);
  MapPlotUnits(image, 96);
  scene.curve->DrawClient(&image);  // the cache of the first page
  for (auto _ : state) {
    if (cold) scene.curve->InitVokObject();
    scene.curve->DrawClient(&image);
  }
  benchmark::DoNotOptimize(image.GetPixel(300, 500));
  Report(state, visible);
}

void BM_CurvePdf(benchmark::State& state) {
  const int visible = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  Scene scene(visible);
  const std::string path = Folder() + "/page.pdf";
  {
    CPdfDC warm(path, kPageWidth, kPageLength);
    MapPlotUnits(warm, 600);
    scene.curve->DrawClient(&warm);
  }
  for (auto _ : state) {
    if (cold) scene.curve->InitVokObject();
    CPdfDC pdf(path, kPageWidth, kPageLength);
    MapPlotUnits(pdf, 600);
    scene.curve->DrawClient(&pdf);
    pdf.EndDoc();
  }
  Report(state, visible);
}

void Windows(benchmark::internal::Benchmark* b) {
  for (int cold : {0, 1})
    for (int visible : {10000, 100000, kSamples}) b->Args({visible, cold});
  b->ArgNames({"visible", "cold"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_CurveImage)->Apply(Windows);
BENCHMARK(BM_CurvePdf)->Apply(Windows);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(Folder(), error);
  return 0;
}
