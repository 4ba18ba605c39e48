/*
 * Holds a curve's defaults, its list of owned fills, its binding to a well file and its cursors.
 * Fills enter through AddFillCurve with a target name; FindAllFillCurve later turns those names
 * into curve pointers through the parent track, and the pointer look-ups match nothing until then.
 * Setting a well passes the path to text and table children, then reloads the curve itself.
 */
#include "module/curves/CurveObj.h"

#include <algorithm>

#include "module/curves/CurveIds.h"
#include "module/objects/track/TrackObj.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"

IMPLEMENT_SERIAL(CCurveObj, CVokDrawObj, 0)

const char CCurveObj::kVersion[] = "3.04  ";

namespace {
// The scale, unit and fill fonts of a new curve.
LOGFONT CurveTextFont() {
  LOGFONT font;
  // A negative height asks for a character height of 11 units, without the internal leading a
  // positive value would include.
  font.lfHeight = -11;
  font.lfWeight = 0;
  font.SetFaceName("Times New Roman");
  return font;
}
}  // namespace

CCurveObj::CCurveObj() {
  m_ClassName = "CCurveObj";
  m_Version = kVersion;
  m_VokObjName = "";
  m_AliasName = "";
  m_LeftValue = 0;
  m_RightValue = 100;
  m_ScaleFont = CurveTextFont();
  m_UnitFont = m_ScaleFont;
  m_FillFont = m_ScaleFont;
}

CCurveObj::~CCurveObj() { RemoveAllFillCurve(); }

int CCurveObj::CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) {
  return CVokDrawObj::CreateObj(path, name, rect, parent, doc);
}

// ---- fill list -------------------------------------------------------------------

int CCurveObj::AddFillCurve(CCurveFill* fill) {
  // The fill must be non-null and allocated with new, because removal and the destructor delete
  // it. The returned index holds only until an earlier fill is removed.
  fill->m_Source = GetDisplayName();
  fill->m_pCurve = this;
  m_FillCurves.push_back(fill);
  return static_cast<int>(m_FillCurves.size()) - 1;
}

namespace {
template <typename Match>
int RemoveFirst(std::vector<CCurveFill*>& fills, Match match) {
  // Stops at the first match, so with duplicates one call removes one fill and the rest stay.
  const auto it = std::find_if(fills.begin(), fills.end(), match);
  if (it == fills.end()) return -1;
  delete *it;
  fills.erase(it);
  return 0;
}
}  // namespace

int CCurveObj::RemoveFillCurve(CCurveObj* curve) {
  // The null test matters: a fill not yet resolved may hold a null curve pointer, and a null
  // argument would otherwise delete it.
  return RemoveFirst(m_FillCurves, [curve](CCurveFill* f) { return curve && f->m_pFillCurve == curve; });
}

int CCurveObj::RemoveFillCurve(const CString& target) {
  return RemoveFirst(m_FillCurves, [&target](CCurveFill* f) { return f->m_Target == target; });
}

int CCurveObj::IsFillCurve(CCurveObj* curve) const {
  return curve && std::any_of(m_FillCurves.begin(), m_FillCurves.end(),
                              [curve](CCurveFill* f) { return f->m_pFillCurve == curve; });
}

int CCurveObj::IsFillCurve(const CString& target) const {
  return std::any_of(m_FillCurves.begin(), m_FillCurves.end(),
                     [&target](CCurveFill* f) { return f->m_Target == target; });
}

void CCurveObj::FindAllFillCurve() {
  // Outside a track, or under a parent that is not a layout, nothing can be looked up, so the list
  // stays untouched instead of being emptied.
  CTrackObj* track = ParentTrack();
  if (!track || m_nParentType != PARENT_TYPE_LAYOUT) return;
  // Runs backwards so that erasing is harmless: removing index 1 of three moves the last fill to
  // 1, which was already visited, and the loop goes on with 0.
  for (size_t i = m_FillCurves.size(); i-- > 0;) {
    CCurveFill* fill = m_FillCurves[i];
    // Edge fills are skipped because they are not looked up by target, and the failed look-up
    // would delete them.
    if (fill->IsEdgeFill()) continue;
    if (CCurveObj* curve = track->FindAliasCurve(fill->m_Target)) {
      fill->m_pFillCurve = curve;
    } else {
      delete fill;
      m_FillCurves.erase(m_FillCurves.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void CCurveObj::RemoveAllFillCurve() {
  for (CCurveFill* fill : m_FillCurves) delete fill;
  m_FillCurves.clear();
}

CTrackObj* CCurveObj::ParentTrack() const { return dynamic_cast<CTrackObj*>(m_pParentObj); }

// ---- binding -------------------------------------------------------------------------

void CCurveObj::SetWellName(const char* path) {
  m_WellName = path ? path : "";
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (auto* text = dynamic_cast<CTextObj*>(child)) text->SetWellName(m_WellName);
    else if (auto* table = dynamic_cast<CTableObj*>(child)) table->SetWellName(m_WellName);
  }
  // Always read again: the same path may hold new data.
  InitVokObject();
}

// ---- cursors ---------------------------------------------------------------------------

HCURSOR CCurveObj::GetHandleCursor(CDraxelView* view, UINT flags, int handle) {
  if (handle < CURVE_HIT_LINE) return CVokDrawObj::GetHandleCursor(view, flags, handle);
  const bool handDrawing = m_bHandEdit == 1 && m_CurveOperation == CURVE_OP_NORMAL;
  HCURSOR cursor = nullptr;
  switch (handle) {
    case CURVE_HIT_LINE:
      // Shift is tested before hand drawing, so it wins when both apply; Ctrl only matters while
      // drawing by hand.
      if (flags & MK_SHIFT) cursor = AfxLoadModuleCursor(IDC_CURVE_DRAG);
      else if (handDrawing) return AfxLoadSystemCursor((flags & MK_CONTROL) ? IDC_CROSS : IDC_SIZEWE);
      else cursor = AfxLoadModuleCursor(IDC_CURVE_SEGMENT);
      break;
    case CURVE_HIT_SEGMENT_TOP:
    case CURVE_HIT_SEGMENT_BOTTOM: cursor = AfxLoadModuleCursor(IDC_CURVE_SEGMENT); break;
    case CURVE_HIT_SEGMENT: cursor = AfxLoadModuleCursor(IDC_PLOT_MOVE); break;
    default: break;
  }
  return cursor ? cursor : AfxLoadSystemCursor(IDC_ARROW);
}
