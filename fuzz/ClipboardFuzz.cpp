// Clipboard payloads: object lists in the plot's formats ("Track",
// "Curve", "Quendar") pasted into a plot of one well, with nothing, the
// well, a track or an object in a track selected, then printed small,
// stored and closed. The first byte of an input chooses the format (its
// low two bits) and what is selected (the next two); the rest is the
// payload. The seeds are what copying each of them puts on the clipboard.
#include "fuzz/support/FuzzHost.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/OleDataSource.h"

namespace {
enum Selected { kNothing, kWell, kTrack, kObjectInTrack };

UINT FormatOf(int code) {
  switch (code & 3) {
    case 0: return CCorvaneView::TrackFormat();
    case 1: return CCorvaneView::CurveFormat();
    default: return CCorvaneView::QuendarFormat();
  }
}

CDrawObj* FirstChild(CDrawObj* parent, const CRuntimeClass* kind) {
  if (!parent) return nullptr;
  POSITION pos = parent->GetObjList().GetHeadPosition();
  while (pos)
    if (CDrawObj* child = parent->GetObjList().GetNextObj(pos); child->IsKindOf(kind)) return child;
  return nullptr;
}

CDrawObj* ObjectToSelect(CCorvaneDoc* doc, int which) {
  const std::vector<CWellObj*> wells = doc->Wells();
  CDrawObj* well = wells.empty() ? nullptr : wells.front();
  CDrawObj* track = FirstChild(well, RUNTIME_CLASS(CTrackObj));
  switch (which) {
    case kWell: return well;
    case kTrack: return track;
    case kObjectInTrack: return FirstChild(track, RUNTIME_CLASS(CVokDrawObj));
    default: return nullptr;
  }
}

void Select(CCorvaneView* view, CDrawObj* obj) {
  view->DeSelectObj(nullptr);
  if (obj) view->SelectObj(obj, FALSE);
}

std::vector<FuzzSeed> Seeds() {
  CFuzzHost& host = CFuzzHost::Get();
  std::vector<FuzzSeed> seeds;
  CCorvaneDoc* doc = host.Open(host.SmallPlot());
  CCorvaneView* view = CFuzzHost::ViewOf(doc);
  if (!view) std::abort();
  // Copied, then pasted where the copy can go: the well into the plot, a
  // track into the well, an object into its track.
  const struct {
    const char* name;
    int copied;
    int pastedOn;
    int format;
  } copies[] = {{"well.quendar", kWell, kNothing, 2}, {"track.track", kTrack, kWell, 0},
                {"object.curve", kObjectInTrack, kTrack, 1}};
  for (const auto& copy : copies) {
    Select(view, ObjectToSelect(doc, copy.copied));
    const std::vector<BYTE> bytes = view->CopySelection();
    if (bytes.empty()) std::abort();
    const char code = static_cast<char>(copy.format | (copy.pastedOn << 2));
    seeds.push_back({copy.name, std::string(1, code) + std::string(bytes.begin(), bytes.end())});
  }
  host.Close(doc);
  return seeds;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost::Get().SmallPlot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CFuzzHost& host = CFuzzHost::Get();
  CCorvaneDoc* doc = host.Open(host.SmallPlot());
  CCorvaneView* view = CFuzzHost::ViewOf(doc);
  if (!view) std::abort();
  Select(view, ObjectToSelect(doc, (data[0] >> 2) & 3));
  COleDataSource source;
  source.CacheData(FormatOf(data[0]), data + 1, size - 1);
  source.SetClipboard();
  AfxDispatchCommand(view, ID_EDIT_PASTE);
  host.DrawStoreAndClose(doc);
  return 0;
}
