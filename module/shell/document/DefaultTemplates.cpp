#include "module/shell/document/DefaultTemplates.h"

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/PathUtil.h"

namespace {
struct TrackSpec {
  const char* title;
  int width;
  int verticalLines;  // grid parts across the track
};
// The usual first tracks of a log plot: correlation, resistivity, porosity.
constexpr TrackSpec kTracks[] = {{"自然伽马", 150, 5}, {"电阻率", 150, 5}, {"孔隙度", 150, 5}};

// A depth-indexed object laid out in the track, with a low head.
void AddToTrack(CTrackObj* track, CVokDrawObj* obj, const char* name) {
  constexpr int kHeadHeight = 20;
  CRect head = track->GetHeadRect();
  head.bottom = head.top + kHeadHeight;
  obj->CreateObj(track->m_WellName, name, head, nullptr, track->GetDocument());
  obj->OnChangeDepC(track->GetDepC(), 0);
  obj->SetDepth(track->m_TopDepth, track->m_BottomDepth);
  if (!track->AddObj(obj, PARENT_TYPE_LAYOUT)) delete obj;
}

// The correlation track carries the zones and the depth points a user marks,
// and the interpretation results of the data file's result table.
void AddZoneLists(CTrackObj* track) {
  AddToTrack(track, new CDepthZoneObj, "层段");
  AddToTrack(track, new CDepthPointObj, "深度点");
  AddToTrack(track, new CResultObj, "解释结论");
}

CWellObj* NewDefaultWell(CCorvaneDoc& doc) {
  const CRect page = doc.GetRect();
  int width = CTrackObj::kDepthWidth;
  for (const TrackSpec& t : kTracks) width += t.width;
  auto* well = new CWellObj;
  well->OnChangeDepC(doc.GetDepC(), 0);
  const int top = page.top + CCorvaneView::kNewWellTopOffset;
  well->CreateObj("", CRect(page.left, top, page.left + width, page.bottom), nullptr, &doc);
  well->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  well->OnShowDepth(1);
  int left = page.left + CTrackObj::kDepthWidth;
  for (const TrackSpec& spec : kTracks) {
    auto* track = new CTrackObj;
    track->OnChangeDepC(well->GetDepC(), 0);
    const CRect client = well->GetClientRect();
    track->CreateObj(CRect(left, client.top, left + spec.width, client.bottom), nullptr, &doc, well->m_TopDepth,
                     well->m_BottomDepth);
    track->m_Title = spec.title;
    if (CGridObj* grid = track->GetGridObj()) grid->m_nPartCount = spec.verticalLines;
    // Laid out as a user's new track is: its title and head go into the
    // well's head band, below the well's own title.
    if (!well->AddObj(track, PARENT_TYPE_LAYOUT)) {
      delete track;
    } else if (&spec == &kTracks[0]) {
      AddZoneLists(track);
    }
    left += spec.width;
  }
  return well;
}
}  // namespace

BOOL WriteDefaultTemplates(const char* folder) {
  if (!folder) return FALSE;
  CCorvaneDoc doc;
  // Wells keep the width of their tracks, packed from the page's left,
  // rather than one well stretched over the whole page.
  doc.m_nHoriArrangle = HORI_ARRANGE_LEFT;
  CWellObj* well = NewDefaultWell(doc);
  doc.AddObj(well);
  if (!well->SaveTemplate(corvane::JoinPath(folder, "default.hxt").c_str())) return FALSE;
  return doc.OnSaveDocument(corvane::JoinPath(folder, "default.cvt").c_str());
}
