#include "module/shell/document/DefaultTemplates.h"

#include <algorithm>
#include <vector>

#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/curves/CurveObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/core/PathUtil.h"

namespace {
struct CurveSpec {
  const char* name;
  const char* unit;
  float left, right;
  COLORREF colour;
  WORD scale;
  WORD lineStyle;
};
struct TrackSpec {
  const char* title;
  int width;
  int verticalLines;  // grid parts across the track
  std::vector<CurveSpec> curves;
};
// The usual first tracks of a log plot: correlation, resistivity, porosity.
const TrackSpec kTracks[] = {
    {"自然伽马", 150, 5,
     {{"GR", "API", 0, 150, 0x008000, CURVE_SCALE_LINEAR, 1},
      {"SP", "mV", -80, 20, 0x0000C0, CURVE_SCALE_LINEAR, 1},
      {"CAL", "in", 6, 16, 0x404040, CURVE_SCALE_LINEAR, 2}}},
    {"电阻率", 150, 5,
     {{"RT", "ohm.m", 0.2f, 2000, 0x0000FF, CURVE_SCALE_LOG, 1},
      {"RXO", "ohm.m", 0.2f, 2000, 0xC00000, CURVE_SCALE_LOG, 2}}},
    {"孔隙度", 150, 5,
     {{"DEN", "g/cm^3", 1.95f, 2.95f, 0x0000FF, CURVE_SCALE_LINEAR, 1},
      {"CNL", "%", 45, -15, 0xFF0000, CURVE_SCALE_LINEAR, 1},
      {"AC", "us/m", 500, 100, 0x008080, CURVE_SCALE_LINEAR, 2}}},
};

// A depth-indexed object laid out in the track, with a low head; a vertical
// one as narrow as asked, when asked, so that the curves keep their room.
void AddToTrack(CTrackObj* track, CVokDrawObj* obj, const char* name, int headWidth = 0) {
  constexpr int kHeadHeight = 20;
  CRect head = track->GetHeadRect();
  head.bottom = head.top + kHeadHeight;
  obj->CreateObj(track->m_WellName, name, head, nullptr, track->GetDocument());
  if (headWidth > 0) {
    CRect narrow = obj->GetHeadRect();
    narrow.right = narrow.left + headWidth;
    obj->SetHeadRect(narrow);
  }
  obj->OnChangeDepC(track->GetDepC(), 0);
  obj->SetDepth(track->m_TopDepth, track->m_BottomDepth);
  if (!track->AddObj(obj, PARENT_TYPE_LAYOUT)) delete obj;
}

// The correlation track carries the zones and the depth points a user
// marks and the well's sidewall cores; the resistivity track a depth bar,
// so that depths can be read beside its curves; the porosity track the
// interpretation results beside the logs they come from.
void AddAnnotations(CTrackObj* track, size_t index) {
  // Room for a core, one set beside it and the head's name.
  constexpr int kCoresWidth = 52;
  // Room for the result column, its labels and the head's name.
  constexpr int kResultsWidth = 48;
  if (index == 0) {
    AddToTrack(track, new CDepthZoneObj, "层段");
    AddToTrack(track, new CDepthPointObj, "深度点");
    AddToTrack(track, new CSwallCoreObj, "", kCoresWidth);
  } else if (index == 1) {
    AddToTrack(track, new CDepthBarObj, "");
  } else if (index == 2) {
    AddToTrack(track, new CResultObj, "解释结论", kResultsWidth);
  }
}

// A curve of the track; it takes its data file when the well is bound.
void AddCurve(CTrackObj* track, const CurveSpec& spec) {
  auto* curve = new CCurveObj;
  curve->m_VokObjName = spec.name;
  curve->m_Unit = spec.unit;
  curve->m_LeftValue = curve->m_DrawLeft = spec.left;
  curve->m_RightValue = curve->m_DrawRight = spec.right;
  curve->m_LineColor = spec.colour;
  curve->m_HeadTextColor = spec.colour;
  curve->m_ScaleType = spec.scale;
  curve->m_LineStyle = spec.lineStyle;
  AddToTrack(track, curve, spec.name);
}

// The porosity track's density is shaded towards the neutron where the two
// cross (light hydrocarbons); its head keeps its name and unit.
void AddCrossoverFill(CTrackObj* track) {
  CCurveObj* den = track->FindAliasCurve("DEN");
  if (!den || !track->FindAliasCurve("CNL")) return;
  auto* fill = new CCurveFill;
  fill->m_Target = "CNL";
  fill->m_FillSide = CURVE_FILL_RIGHT;
  fill->m_Pattern = 5;
  fill->m_ForeColor = 0x00A0FF;
  fill->m_BackColor = 0xFFFFFF;
  fill->m_BkMode = 2;
  fill->m_Description = "交会";
  den->AddFillCurve(fill);
  den->FindAllFillCurve();
  den->m_bFillInHead = 0;
}

// A track of logarithmic curves gets decade lines under their scale, so that
// values are read off the grid as the curves are drawn; others get even parts.
void SetGridScale(CGridObj& grid, const TrackSpec& spec) {
  grid.m_nPartCount = spec.verticalLines;
  const bool logarithmic = !spec.curves.empty() && std::all_of(spec.curves.begin(), spec.curves.end(), [](const CurveSpec& c) {
    return c.scale == CURVE_SCALE_LOG;
  });
  if (!logarithmic) return;
  grid.m_nScaleType = GRID_SCALE_LOG;
  grid.m_LeftValue = spec.curves.front().left;
  grid.m_RightValue = spec.curves.front().right;
  grid.CreateVerLine();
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
    if (CGridObj* grid = track->GetGridObj()) SetGridScale(*grid, spec);
    left += spec.width;
    // Laid out as a user's new track is: its title and head go into the
    // well's head band, below the well's own title.
    if (!well->AddObj(track, PARENT_TYPE_LAYOUT)) {
      delete track;
      continue;
    }
    AddAnnotations(track, static_cast<size_t>(&spec - kTracks));
    for (const CurveSpec& curve : spec.curves) AddCurve(track, curve);
    AddCrossoverFill(track);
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
