// Edits of the result's zones and of the current zone's interlayers, and the
// zone sheet. Every edit ends in WriteZoneData. Interlayer ids stay 0 to
// n - 1 in depth order.
#include <algorithm>
#include <cstring>
#include <memory>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultRecord.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/annotations/results/ResultZonePage.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/SymbolListPage.h"

namespace {
// A new interlayer is this thick unless its neighbour or the zone's bottom comes first.
constexpr double kNewInterlineThickness = 0.5;

void FreeResultZone(DEPTH_ZONE* zone) { delete static_cast<RESULT_DATA*>(zone); }

void Renumber(RESULT_DATA& zone) {
  for (int i = 0; i < zone.InterlineCount(); ++i) zone.Interline(i)->nId = i;
}

// The lower zone's interlayers above the split go to the upper part; one
// across the split is cut there, each part keeping its name.
void MoveInterlinesAbove(RESULT_DATA& lower, RESULT_DATA& upper, float split) {
  CPtrArray kept;
  for (int i = 0; i < lower.InterlineCount(); ++i) {
    INTERLINING_TYPE* interline = lower.Interline(i);
    if (interline->fBottom <= split) {
      upper.Interlines.Add(interline);
      continue;
    }
    if (interline->fTop < split) {
      auto* cut = new INTERLINING_TYPE(*interline);
      cut->fBottom = split;
      upper.Interlines.Add(cut);
      interline->fTop = split;
    }
    kept.Add(interline);
  }
  lower.Interlines.Copy(kept);
  Renumber(lower);
  Renumber(upper);
}
}  // namespace

// ---- zones ----------------------------------------------------------------------------------

void CResultObj::OnInsertZone() {
  auto* zone = new RESULT_DATA;
  if (!PlaceNewZone(zone)) delete zone;
}

void CResultObj::OnSplitZone() {
  RESULT_DATA* zone = CurrentZone();
  float split = 0;
  if (!zone || !SplitDepth(*zone, split)) return;
  auto* upper = new RESULT_DATA;
  upper->nOrder = zone->nOrder;
  upper->fTop = zone->fTop;
  upper->fBottom = split;
  std::memcpy(upper->szName, zone->szName, sizeof upper->szName);
  upper->nResult = zone->nResult;
  MoveInterlinesAbove(*zone, *upper, split);
  zone->fTop = split;
  m_nCurInterline = -1;
  InsertUpperZone(upper);
}

void CResultObj::OnDeleteZone() {
  m_nCurInterline = -1;
  DeleteZones(FreeResultZone);
}

void CResultObj::EditZoneData(CView*) {
  RESULT_DATA* zone = CurrentZone();
  if (!zone) return;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(LoadModuleString(IDS_RESULT_ZONE_SHEET), nullptr);
  CResultZonePage zonePage(this, zone);
  CSymbolListPage codePage("RESULT", IDS_RESULT_ALIAS, zone->nResult);
  sheet.AddPage(&zonePage);
  sheet.AddPage(&codePage);
  if (sheet.DoModal() != IDOK) return;
  zone->nResult = codePage.GetSelection();
  WriteZoneData();
}

void CResultObj::OnZoneProperties() { EditZoneData(nullptr); }

// ---- interlayers ------------------------------------------------------------------------------

void CResultObj::CorrectInterlingOrder(int from, int delta) {
  RESULT_DATA* zone = CurrentZone();
  if (!zone) return;
  for (int i = std::max(from, 0); i < zone->InterlineCount(); ++i) zone->Interline(i)->nId += delta;
}

int CResultObj::GetInterlingData(INTERLINING_TYPE* interline) {
  const RESULT_DATA* zone = CurrentZone();
  if (!zone || !interline) return -1;
  const int count = zone->InterlineCount();
  int at = 0;
  while (at < count && !(m_nClickY < DepthToYCoor(zone->Interline(at)->fTop))) ++at;
  const INTERLINING_TYPE* previous = zone->Interline(at - 1);
  const INTERLINING_TYPE* next = zone->Interline(at);
  // A snapped click may lie in the interlayer above or outside the zone:
  // the new one keeps between its neighbours, inside the zone.
  float top = Snap(YCoorToDepth(m_nClickY));
  top = std::max(top, zone->fTop);
  if (previous) top = std::max(top, previous->fBottom);
  float bottom = static_cast<float>(top + kNewInterlineThickness);
  bottom = std::min(bottom, zone->fBottom);
  if (next) bottom = std::min(bottom, next->fTop);
  interline->fTop = top;
  interline->fBottom = bottom;
  // With the ids after it moved up by one, it takes its place's number.
  interline->nId = next ? next->nId - 1 : count - 1;
  return at;
}

bool CResultObj::RoomForInterline(const RESULT_DATA& zone) {
  bool fit = false;
  corvane::result_record::FormatInterlines(zone, &fit);
  if (!fit) AfxMessageBox(IDS_RESULT_INTERLINES_FULL, MB_ICONEXCLAMATION);
  return fit;
}

void CResultObj::OnInsertInterling() {
  RESULT_DATA* zone = CurrentZone();
  if (!zone) return;
  auto interline = std::make_unique<INTERLINING_TYPE>();
  const int at = GetInterlingData(interline.get());
  if (!(interline->fBottom > interline->fTop)) return;  // no room at the click
  zone->InsertInterline(at, interline.release());
  if (!RoomForInterline(*zone)) {
    zone->DeleteInterline(at);
    return;
  }
  CorrectInterlingOrder(at, 1);
  WriteZoneData();
}

void CResultObj::OnDeleteInterling() {
  RESULT_DATA* zone = CurrentZone();
  if (!zone || !CurrentInterline()) return;
  zone->DeleteInterline(m_nCurInterline);
  CorrectInterlingOrder(m_nCurInterline, -1);
  m_nCurInterline = -1;
  WriteZoneData();
}

void CResultObj::OnSplitInterling() {
  RESULT_DATA* zone = CurrentZone();
  INTERLINING_TYPE* interline = CurrentInterline();
  if (!zone || !interline) return;
  const float split = Snap(YCoorToDepth(m_nClickY));
  // Both parts keep a height.
  if (!(split > interline->fTop && split < interline->fBottom)) return;
  const int at = m_nCurInterline;
  auto* upper = new INTERLINING_TYPE(*interline);
  upper->fBottom = split;
  zone->InsertInterline(at, upper);
  if (!RoomForInterline(*zone)) {
    zone->DeleteInterline(at);
    return;
  }
  interline->fTop = split;
  CorrectInterlingOrder(at + 1, 1);
  m_nCurInterline = -1;
  WriteZoneData();
}

void CResultObj::OnChangeInterling() {
  RESULT_DATA* zone = CurrentZone();
  INTERLINING_TYPE* interline = CurrentInterline();
  if (!zone || !interline) return;
  const INTERLINING_TYPE* previous = zone->Interline(m_nCurInterline - 1);
  const INTERLINING_TYPE* next = zone->Interline(m_nCurInterline + 1);
  if (ChangeDepthsInDialog(interline->fTop, interline->fBottom, previous ? previous->fBottom : zone->fTop,
                           next ? next->fTop : zone->fBottom))
    WriteZoneData();
}
