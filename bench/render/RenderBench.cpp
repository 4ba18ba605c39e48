// Long polylines and many short labels into the image and PDF contexts; the
// time per point (or label) must stay flat as the count grows tenfold.
// Labels are drawn level and running downward, as depth scales draw them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/SelectGuard.h"
#include "render/ImageDC.h"
#include "render/PdfDC.h"

namespace {

// Makes 100 logical units one inch on either device. On the 100 dpi images here a unit is one
// pixel, so a 1000 by 2000 image shows 1000 by 2000 units. The mapping mode comes first because
// extents take effect only in a scalable mode.
void MapPlotUnits(CDC& dc) {
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

// A log-curve-like polyline running down a 2000-unit column.
std::vector<CPoint> CurvePoints(int n, int top, int height) {
  std::vector<CPoint> points;
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The product of sine and cosine stays within -1..1, so x stays within 200..800 whatever the
    // count.
    const int x = 100 + static_cast<int>(400 + 300 * std::sin(i * 0.37) * std::cos(i * 0.011));
    // t stays below 1, so y ends before top + height. More points only make the line denser: over
    // 2000 units, a million points put about 500 on each y.
    points.emplace_back(x, top + static_cast<int>(t * height));
  }
  return points;
}

std::string TempPdfPath() {
  // The process id keeps runs side by side from writing to the same file.
  return (std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(getpid()) + ".pdf"))
      .string();
}

void DrawCurve(CDC& dc, const std::vector<CPoint>& points) {
  // The pen is declared before the guard so that it outlives the selection.
  CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
  CSelectGuard<CPen> select(dc, &pen);
  dc.Polyline(points.data(), static_cast<int>(points.size()));
}

void BM_PolylineImage(benchmark::State& state) {
  const auto points = CurvePoints(static_cast<int>(state.range(0)), 0, 2000);
  for (auto _ : state) {
    CImageDC image(1000, 2000, 100);
    MapPlotUnits(image);
    DrawCurve(image, points);
    benchmark::DoNotOptimize(image.GetPixel(500, 1000));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PolylinePdf(benchmark::State& state) {
  const auto points = CurvePoints(static_cast<int>(state.range(0)), 0, 2000);
  const std::string path = TempPdfPath();
  for (auto _ : state) {
    CPdfDC pdf(path, 1000, 2000);
    MapPlotUnits(pdf);
    DrawCurve(pdf, points);
    // Finishing the document inside the loop makes its cost part of the measured time.
    pdf.EndDoc();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Time per item, for a benchmark that handles this many items an iteration.
benchmark::Counter TimePer(std::int64_t items) {
  // The rate is items times iterations over time, then inverted. 10,000 labels in 10 iterations
  // taking 2 s give 50,000 a second, reported as 20 microseconds each.
  return benchmark::Counter(static_cast<double>(items),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void DrawLabels(CDC& dc, int n, int escapement) {
  LOGFONT lf;
  // A negative height asks for the character height, not the taller line cell. The escapement
  // below is in tenths of a degree, so 2700 turns the text to run downward.
  lf.lfHeight = -8;
  lf.lfEscapement = escapement;
  lf.SetFaceName("DejaVu Sans");
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
  char text[16];
  for (int i = 0; i < n; ++i) {
    // The numbers run from 1000.0 to 9999.0, six characters that fit the buffer with their
    // terminator.
    const int len = std::snprintf(text, sizeof text, "%d.0", 1000 + i % 9000);
    // Nine columns 100 units apart, with rows one unit apart: label 10 lands at (150, 21).
    // Positions repeat after 9 * 1990 = 17,910 labels, so larger counts draw over earlier text.
    dc.TextOut(50 + (i % 9) * 100, 20 + (i / 9) % 1990, text, len);
  }
}

void BM_LabelsImage(benchmark::State& state) {
  for (auto _ : state) {
    CImageDC image(1000, 2000, 100);
    MapPlotUnits(image);
    DrawLabels(image, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["per_label"] = TimePer(state.range(0));
}

void BM_LabelsPdf(benchmark::State& state) {
  const std::string path = TempPdfPath();
  for (auto _ : state) {
    CPdfDC pdf(path, 1000, 2000);
    MapPlotUnits(pdf);
    DrawLabels(pdf, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pdf.EndDoc();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["per_label"] = TimePer(state.range(0));
}

}  // namespace

BENCHMARK(BM_PolylineImage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylinePdf)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
void LabelCounts(benchmark::internal::Benchmark* b) {
  b->ArgNames({"labels", "escapement"});
  for (int escapement : {0, 2700}) {
    // The order must match ArgNames and the benchmarks, which read the count from range(0) and the
    // escapement from range(1).
    for (int labels : {10000, 100000}) b->Args({labels, escapement});
  }
}

BENCHMARK(BM_LabelsImage)->Apply(LabelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelsPdf)->Apply(LabelCounts)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
