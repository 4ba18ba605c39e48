// The zone list's members, record, look-ups and edits.
#include "module/annotations/zones/DepthZoneObj.h"

#include <algorithm>
#include <memory>

#include "module/annotations/zones/ChangeDepthDlg.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/base/PlotContext.h"
#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelDoc.h"

// Owns the zone records through raw pointers and refers to them by index, in m_nCurZone and
// m_SelZoneIndex. Zone() answers null for an index out of range, so callers can probe the
// neighbours of the first and last zone freely. Inserting, splitting and deleting change the
// vector, bring those indexes into line, renumber and then announce the table through
// WriteZoneData. The document's selection knows zones by name, and the name is made from nOrder,
// so it matters whether a report comes before or after renumbering.
IMPLEMENT_SERIAL(CDepthZoneObj, CVokDrawObj, 0)

using corvane::list_drag::Contains;

CDepthZoneObj::CDepthZoneObj() {
  m_ClassName = "CDepthZoneObj";
  m_Step = kDefaultStep;
}

CDepthZoneObj::~CDepthZoneObj() {
  for (DEPTH_ZONE* zone : m_Zones) delete zone;
}

DEPTH_ZONE* CDepthZoneObj::Zone(int index) const {
  return index >= 0 && index < ZoneCount() ? m_Zones[static_cast<size_t>(index)] : nullptr;
}

// Narrowed to float like the stored depths, so that a snapped value can be compared with them
// exactly.
float CDepthZoneObj::Snap(double depth) const {
  return static_cast<float>(corvane::depth_step::SnapToStep(depth, m_Step));
}

CString CDepthZoneObj::dtos(double depth) { return ::dtos(depth, 4); }

// ---- record and creation ------------------------------------------------------------

void CDepthZoneObj::Serialize(CArchive& ar) {
  // The base part comes first and the version second; reading follows the same order as writing,
  // so the two must not be swapped.
  CVokDrawObj::Serialize(ar);
  SerializeVersion(ar, m_Version);
  // The well gives the step again when the object is bound (InitVokObject).
  m_Step = kDefaultStep;
}

int CDepthZoneObj::GetHandleCount() { return 8; }

void CDepthZoneObj::InitVokObject() {
  // Without a well name the default step stays and no data flags are read.
  if (HasNoWellName(m_WellName)) return;
  if (CWellObj* well = ParentWell()) m_Step = well->m_ZoneStep;
  ReadZoneData();
}

void CDepthZoneObj::ReadZoneData() { ReadDataFlags(); }

void CDepthZoneObj::WriteZoneData() { SetUpdateVokObject(m_WellName, m_VokObjName, VOK_UPDATE_TABLE); }

// The selected and current indexes aren't reset here; while the list is empty Zone() answers null
// for them.
void CDepthZoneObj::RemoveData() {
  for (DEPTH_ZONE* zone : m_Zones) delete zone;
  m_Zones.clear();
}

// ---- look-ups -------------------------------------------------------------------------

void CDepthZoneObj::GetZoneName(int index, CString& name) {
  // For an index without a zone the name is left as the caller passed it.
  if (const DEPTH_ZONE* zone = Zone(index)) name.Format("%d", static_cast<int>(zone->nOrder));
}

// Returns the position in the list, not the zone's number: among zones numbered 1 to 3 the name
// "2" gives 1. Case is ignored, the first match wins, and -1 means none.
int CDepthZoneObj::GetZoneOrder(CString name) {
  for (int i = 0; i < ZoneCount(); ++i) {
    CString key;
    GetZoneName(i, key);
    if (corvane::EqualsNoCase(key.str(), name.str())) return i;
  }
  return -1;
}

void CDepthZoneObj::GetZoneDepth(CString name, float& top, float& bottom) {
  const DEPTH_ZONE* zone = Zone(GetZoneOrder(name));
  // An unknown name leaves both depths untouched, so a caller that can't be sure of the name
  // should preset them.
  if (!zone) return;
  top = zone->fTop;
  bottom = zone->fBottom;
}

void CDepthZoneObj::GetZoneYCorr(CString name, LONG& top, LONG& bottom) {
  const int index = GetZoneOrder(name);
  if (!Zone(index)) return;
  // Clamped to the body: a zone lying wholly above it gets m_Rect.top for both values, that is, no
  // height.
  top = std::clamp<LONG>(TopY(index), m_Rect.top, m_Rect.bottom);
  bottom = std::clamp<LONG>(BottomY(index), m_Rect.top, m_Rect.bottom);
}

void CDepthZoneObj::GetZoneLith(CString name, int& index, CString& group) {
  // The name only decides whether the outputs are set at all; every zone found gets the same
  // values.
  if (!Zone(GetZoneOrder(name))) return;
  index = 0;
  group = "LITH";
}

void CDepthZoneObj::GetZoneColor(CString name, DWORD& fore, DWORD& back) {
  if (!Zone(GetZoneOrder(name))) return;
  fore = 0;
  back = 0xFFFFFF;
}

CDepthZoneObj* CDepthZoneObj::GetDepthZone(int id, CString name) {
  // The name alone isn't enough, since lists of different layer systems can use the same numbers.
  if (id != m_nLayerSystem || m_Zones.empty()) return nullptr;
  return GetZoneOrder(name) >= 0 ? this : nullptr;
}

void CDepthZoneObj::SetZoneDefault(CString, GEOSTRATUM*) {}

void CDepthZoneObj::GetZoneValueTable(CStringArray&, int) {}

void CDepthZoneObj::CreateZoneValueTable(CStringArray&) {}

void CDepthZoneObj::EditZoneData(CView*) {}

// ---- the document's zone selection ------------------------------------------------------

void CDepthZoneObj::ReportSelected(int index, BOOL add) {
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!plot || !Zone(index)) return;
  CString name;
  GetZoneName(index, name);
  plot->OnDepthZoneSelected(m_nLayerSystem, name, add);
}

void CDepthZoneObj::ReportDeselected(int index) {
  CPlotContext* plot = PlotContextOf(m_pDocument);
  if (!plot || !Zone(index)) return;
  CString name;
  GetZoneName(index, name);
  plot->OnDepthZoneDeselected(m_nLayerSystem, name);
}

void CDepthZoneObj::ClearZoneSelection() {
  // Reported while the indexes are still there to look up names. m_nCurZone is kept, as
  // OnLButtonUp selects that zone right after clearing.
  for (WORD index : m_SelZoneIndex) ReportDeselected(index);
  m_SelZoneIndex.RemoveAll();
}

void CDepthZoneObj::ToggleZone(int index, bool shift) {
  if (!Zone(index)) return;
  if (Contains(m_SelZoneIndex, index)) {
    // Only a Shift-click takes a zone out; otherwise the selection was emptied before.
    if (!shift) return;
    ReportDeselected(index);
    std::erase(m_SelZoneIndex.Items(), static_cast<WORD>(index));
    return;
  }
  // Appended out of order; OnLButtonUp sorts the list once the gesture is over.
  m_SelZoneIndex.Add(static_cast<WORD>(index));
  ReportSelected(index, TRUE);
}

void CDepthZoneObj::SetSelect(CDraxelView* view, BOOL select) {
  CVokDrawObj::SetSelect(view, select);
  if (select) return;
  ClearZoneSelection();
  m_nCurZone = -1;
}

// ---- edits ------------------------------------------------------------------------------

void CDepthZoneObj::CorrectOrder(int from, int base) {
  // The number follows the position in the whole list, not the distance from the start: from 3
  // with base 1, the zone at index 3 becomes 4.
  for (int i = std::max(from, 0); i < ZoneCount(); ++i) m_Zones[static_cast<size_t>(i)]->nOrder = base + i;
}

int CDepthZoneObj::GetInsertZoneData(DEPTH_ZONE* zone) {
  double top = corvane::depth_step::SnapToStep(YCoorToDepth(m_nClickY), m_Step);
  // Ends at the first zone drawn below the click, which is also where the new one belongs.
  int i = 0;
  while (i < ZoneCount() && TopY(i) <= m_nClickY) ++i;
  // One unit of depth is the height wished for, cut by the neighbours and the range. With the
  // snapped click at 1000.0, a previous zone ending at 1000.25 and a next one starting at 1000.5,
  // the result is 1000.25 to 1000.5. The cuts may leave no height, which the caller has to test.
  double bottom = top + 1.0;
  if (const DEPTH_ZONE* next = Zone(i)) {
    bottom = std::min<double>(bottom, next->fTop);
    zone->nOrder = next->nOrder - 1;
  } else {
    zone->nOrder = i > 0 ? Zone(i - 1)->nOrder : 0;
  }
  // A snapped click may lie on a neighbour or outside the range: the new
  // zone keeps between them, as the well's zones do.
  bottom = std::min(bottom, m_BottomDepth);
  top = std::max(top, m_TopDepth);
  if (const DEPTH_ZONE* previous = Zone(i - 1)) top = std::max<double>(top, previous->fBottom);
  zone->fTop = static_cast<float>(top);
  zone->fBottom = static_cast<float>(bottom);
  return i;
}

void CDepthZoneObj::OnInsertZone() {
  auto* zone = new DEPTH_ZONE;
  // On success the list owns the zone; on refusal it still belongs to the caller.
  if (!PlaceNewZone(zone)) delete zone;
}

bool CDepthZoneObj::PlaceNewZone(DEPTH_ZONE* zone) {
  const int at = GetInsertZoneData(zone);
  // Tested before anything is changed, so a refusal leaves list and selection alone.
  if (!(zone->fBottom > zone->fTop)) return false;  // no room at the click
  // The previous current zone leaves the document's selection (a valid one only).
  ReportDeselected(m_nCurZone);
  m_Zones.insert(m_Zones.begin() + at, zone);
  // The selected zones keep their zones.
  corvane::list_drag::Remap(m_SelZoneIndex, corvane::list_drag::InsertionMap(ZoneCount() - 1, at));
  m_nCurZone = at;
  CorrectOrder(at, 1);
  WriteZoneData();
  // Comes after CorrectOrder, because the name reported is made from the new number.
  ReportSelected(at, FALSE);
  return true;
}

void CDepthZoneObj::OnSplitZone() {
  DEPTH_ZONE* zone = Zone(m_nCurZone);
  float split = 0;
  if (!zone || !SplitDepth(*zone, split)) return;
  // The new record takes the upper part and the existing one keeps the lower: 1000 to 1010 split
  // at 1004 gives a new 1000 to 1004 and leaves 1004 to 1010.
  auto* upper = new DEPTH_ZONE;
  upper->nOrder = zone->nOrder;
  upper->fTop = zone->fTop;
  upper->fBottom = split;
  zone->fTop = split;
  InsertUpperZone(upper);
}

bool CDepthZoneObj::SplitDepth(const DEPTH_ZONE& zone, float& split) {
  split = Snap(YCoorToDepth(m_nClickY));
  // Both parts keep a height: a snap may take the click onto an edge or past it.
  return split > zone.fTop && split < zone.fBottom;
}

void CDepthZoneObj::InsertUpperZone(DEPTH_ZONE* upper) {
  const int at = m_nCurZone;
  m_Zones.insert(m_Zones.begin() + at, upper);
  // The zone is already in, so the count before the insertion is one less than ZoneCount().
  corvane::list_drag::Remap(m_SelZoneIndex, corvane::list_drag::InsertionMap(ZoneCount() - 1, at));
  // The upper part copied its number from the split zone, so renumbering starts behind it: at
  // index 2 it keeps 3 and the lower part becomes 4.
  CorrectOrder(at + 1, 1);
  WriteZoneData();
}

void CDepthZoneObj::OnDeleteZone() {
  DeleteZones([](DEPTH_ZONE* zone) { delete zone; });
}

// The way to free a record is passed in, so a list with another record type can reuse the rest.
void CDepthZoneObj::DeleteZones(void (*free)(DEPTH_ZONE*)) {
  CPlotContext* plot = PlotContextOf(m_pDocument);
  auto remove = [&](int index) {
    // The name has to be taken before the record is freed, as it is built from its number.
    CString name;
    GetZoneName(index, name);
    if (plot) plot->OnDepthZoneDeleted(this, m_nLayerSystem, name);
    free(m_Zones[static_cast<size_t>(index)]);
    m_Zones.erase(m_Zones.begin() + index);
  };
  if (m_SelZoneIndex.GetSize() == 0) {
    if (Zone(m_nCurZone)) remove(m_nCurZone);
  } else {
    // Runs from the back, since each erase shifts the indexes behind it: for {1, 3}, removing 1
    // first would leave the second zone at 2.
    for (INT_PTR k = m_SelZoneIndex.GetSize() - 1; k >= 0; --k)
      if (Zone(m_SelZoneIndex[k])) remove(m_SelZoneIndex[k]);
    m_SelZoneIndex.RemoveAll();
  }
  // Renumbered only after the last removal, so the document hears the names the zones had before
  // the edit.
  CorrectOrder(0, 1);
  m_nCurZone = -1;
  WriteZoneData();
}

void CDepthZoneObj::OnChangeZoneDepth() {
  DEPTH_ZONE* zone = Zone(m_nCurZone);
  if (!zone) return;
  const DEPTH_ZONE* previous = Zone(m_nCurZone - 1);
  const DEPTH_ZONE* next = Zone(m_nCurZone + 1);
  if (ChangeDepthsInDialog(zone->fTop, zone->fBottom, previous ? previous->fBottom : m_TopDepth,
                           next ? next->fTop : m_BottomDepth))
    WriteZoneData();
}

bool CDepthZoneObj::ChangeDepthsInDialog(float& top, float& bottom, double low, double high) {
  auto rounded = [this](double depth) { return corvane::depth_step::RoundToStep(depth, m_Step); };
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CChangeDepthDlg dialog;
  dialog.m_StartDepth = rounded(top);
  dialog.m_EndDepth = rounded(bottom);
  dialog.m_MinDepth = rounded(low);
  dialog.m_MaxDepth = rounded(high);
  // The presets are kept as floats to tell which field the user really changed.
  const float presetStart = static_cast<float>(dialog.m_StartDepth);
  const float presetEnd = static_cast<float>(dialog.m_EndDepth);
  if (dialog.DoModal() != IDOK) return false;
  // Zones keep floats: a value typed back as shown is no change.
  const float start = static_cast<float>(dialog.m_StartDepth);
  const float end = static_cast<float>(dialog.m_EndDepth);
  // Each end is taken over on its own: if only the bottom is edited, the top keeps its stored
  // depth even where the dialog showed it rounded.
  if (start != presetStart) top = start;
  if (end != presetEnd) bottom = end;
  return start != presetStart || end != presetEnd;
}

// EndEdgeDrag has stored the depth before calling this, so the argument isn't needed.
void CDepthZoneObj::OnChangleTopDepth(float) { WriteZoneData(); }

void CDepthZoneObj::OnChangleBottomDepth(float) { WriteZoneData(); }
