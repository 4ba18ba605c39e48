// Re-laying out a well-sized track after one width change: 20 child tracks
// of 10 heads each (5 vertical, 5 horizontal), the whole head band and
// every child track arranged again.
#include <benchmark/benchmark.h>

#include <memory>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/app/ModuleEntry.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/headless/HeadlessUi.h"

namespace {
constexpr int kTracks = 20;
constexpr int kHeadsPerTrack = 10;
constexpr int kTrackWidth = 200;

// Returns a bare pointer that the caller must place: BuildWell keeps the outer track in a
// unique_ptr and hands each child to its parent with AddObj.
CTrackObj* NewTrack(const CRect& rect, CDrawObj* parent, CCorvaneDoc& doc) {
  auto* track = new CTrackObj;
  track->OnChangeDepC(0.127, 0);
  track->CreateObj(rect, parent, &doc, 1000, 1500);
  return track;
}

std::unique_ptr<CTrackObj> BuildWell(CCorvaneDoc& doc) {
  std::unique_ptr<CTrackObj> well(NewTrack(CRect(0, 200, kTracks * kTrackWidth, 400), nullptr, doc));
  for (int t = 0; t < kTracks; ++t) {
    const int left = t * kTrackWidth;
    CTrackObj* child = NewTrack(CRect(left, 200, left + kTrackWidth, 400), well.get(), doc);
    for (int h = 0; h < kHeadsPerTrack; ++h) {
      auto* vok = new CVokDrawObj;
      // Odd heads are vertical and even ones horizontal, five of each per track.
      vok->m_nDrawDirect = h % 2 ? VOK_DRAW_VERTICAL : VOK_DRAW_HORIZONTAL;
      // Heads are 15 wide but start 10 apart, so neighbours overlap by 5. In track 1, head 3 spans
      // 230 to 245.
      vok->CreateObj("", "C", CRect(left + 10 * h, 150, left + 10 * h + 15, 180), child, &doc);
      child->AddObj(vok, PARENT_TYPE_LAYOUT);
    }
    well->AddObj(child, PARENT_TYPE_LAYOUT);
  }
  return well;
}

void RelayoutAfterWidthChange(benchmark::State& state) {
  // The benchmark function may be called several times while the iteration count is settled, so
  // shared state is reset on each entry.
  ResourceRegistry::Instance().Reset();
  AfxResetHeadlessUi();
  // A plot as the hosts make it: the module started, a new plot through its template.
  CCorvaneApp app;
  if (!CorvaneModuleStart(app)) {
    state.SkipWithError("the module did not start");
    return;
  }
  POSITION pos = app.GetFirstDocTemplatePosition();
  auto* plot = dynamic_cast<CCorvaneDoc*>(app.GetNextDocTemplate(pos)->OpenDocumentFile(nullptr));
  if (!plot) {
    state.SkipWithError("no plot was made");
    // From here on the module is running, so an early return has to stop it too.
    CorvaneModuleStop(app);
    return;
  }
  CCorvaneDoc& doc = *plot;
  doc.SetRect(CRect(0, 0, 10000, 3000));
  std::unique_ptr<CTrackObj> well = BuildWell(doc);
  CRect narrow = well->GetRect();
  CRect wide = narrow;
  wide.right += 100;
  bool widen = true;
  for (auto _ : state) {
    // Alternating between 4000 and 4100 makes every call a real width change; setting the same
    // rectangle again would not be one.
    well->SetRect(widen ? wide : narrow);
    widen = !widen;
    benchmark::DoNotOptimize(well->GetClientRect());
  }
  state.counters["heads"] = kTracks * kHeadsPerTrack;
  // The tracks were created with the document, so they go before the module stops. Left to the end
  // of the scope, they would be destroyed after it.
  well.reset();
  CorvaneModuleStop(app);
}
BENCHMARK(RelayoutAfterWidthChange)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
