// Plot documents (.cvf) as a user hands them over: opened through the
// application, printed small, stored again and closed. The seeds are plots
// the module itself saved: one well along its trajectory, and an empty plot.
#include "fuzz/support/FuzzHost.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"

namespace {
std::vector<FuzzSeed> Seeds() {
  CFuzzHost& host = CFuzzHost::Get();
  std::vector<FuzzSeed> seeds{{"well-along-trajectory.cvf", CFuzzHost::ReadAll(host.SmallPlot())}};
  // A plot whose well was removed: the header and the chart-frame body alone.
  if (CCorvaneDoc* doc = host.Open(host.SmallPlot())) {
    for (CWellObj* well : doc->Wells()) {
      doc->RemoveObj(well);
      delete well;
    }
    const std::string empty = host.Folder() + "empty.cvf";
    doc->OnSaveDocument(empty.c_str());
    host.Close(doc);
    seeds.push_back({"no-wells.cvf", CFuzzHost::ReadAll(empty)});
  }
  return seeds;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost::Get().SmallWell();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFuzzHost& host = CFuzzHost::Get();
  // Beside the small well, which the seeds' wells name as a file of their own folder.
  const std::string path = host.Write("input.cvf", data, size);
  host.DrawStoreAndClose(host.Open(path));
  return 0;
}
