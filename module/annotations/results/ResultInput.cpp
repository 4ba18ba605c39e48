// Mouse work on a result: the zone list's gestures extended to interlayers
// (their edges dragged, their insides held), interlayers clipped to a
// dragged zone edge and carried by a group move, the context menus, tool
// tips and status texts. While curve values are picked the pick-up takes
// the mouse (ResultPickup.cpp).
#include <algorithm>
#include <cstdlib>

#include "module/annotations/results/ResultObj.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/StatusBar.h"
#include "suite/drawres/SymbolLib.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// A Y this close to an edge is on it.
constexpr int kEdgeReach = 2;

// The comparison is strict, so with a reach of 2 an edge at Y 100 takes the points 99 to 101.
bool OnEdge(int y, int edge) { return std::abs(y - edge) < kEdgeReach; }
}  // namespace

// ---- hit codes ----------------------------------------------------------------------------

int CResultObj::HitTest(CDraxelView* view, const CPoint& point) {
  // Each hit test starts without a selected interlayer, so CurrentInterline() is null unless this
  // test finds one. Drags, menus and tool tips all read that result.
  m_nCurInterline = -1;
  // No other gesture starts while values are picked.
  if (m_nPickLeft > 0) return 0;
  const int code = CDepthZoneObj::HitTest(view, point);
  const RESULT_DATA* zone = CurrentZone();
  // A body hit alone is refined. Where an interlayer touches the zone's edge, the zone's own edge
  // code is returned first and the interlayer's edge cannot be taken there.
  if (code != ZONE_HIT_BODY || !zone) return code;
  for (int i = 0; i < zone->InterlineCount(); ++i) {
    const INTERLINING_TYPE* il = zone->Interline(i);
    const int top = DepthToYCoor(il->fTop), bottom = DepthToYCoor(il->fBottom);
    int hit = -1;
    // The top is tried first, so it wins on an interlayer too thin to tell its edges apart. The
    // inside leaves a gap: with edges at 100 and 120, Y 102 and 118 match neither an edge nor the
    // inside and fall through to the zone's body.
    if (OnEdge(point.y, top)) hit = ZONE_HIT_TOP;
    else if (OnEdge(point.y, bottom)) hit = ZONE_HIT_BOTTOM;
    else if (top + kEdgeReach < point.y && point.y < bottom - kEdgeReach) hit = ZONE_HIT_BODY;
    if (hit >= 0) {
      m_nCurInterline = i;
      return hit;
    }
  }
  return ZONE_HIT_BODY;
}

// ---- the drags ----------------------------------------------------------------------------

void CResultObj::SetDragLimits(int code, const CPoint& point) {
  // The base sets its limits first; the code below replaces them where interlayers matter. A group
  // drag keeps the base's limits.
  CDepthZoneObj::SetDragLimits(code, point);
  const RESULT_DATA* zone = CurrentZone();
  if (!zone || code == ZONE_HIT_GROUP) return;
  const INTERLINING_TYPE* il = CurrentInterline();
  if (!il) {
    // A zone's edge may reach its other edge.
    if (code == ZONE_HIT_TOP) m_yMax = BottomY(m_nCurZone);
    else if (code == ZONE_HIT_BOTTOM) m_yMin = TopY(m_nCurZone);
    return;
  }
  // Interline() gives null for an index outside the list, which is how the first and last
  // interlayers fall back to the zone's own edges.
  const INTERLINING_TYPE* previous = zone->Interline(m_nCurInterline - 1);
  const INTERLINING_TYPE* next = zone->Interline(m_nCurInterline + 1);
  const int low = previous ? DepthToYCoor(previous->fBottom) : TopY(m_nCurZone);
  const int high = next ? DepthToYCoor(next->fTop) : BottomY(m_nCurZone);
  const int top = DepthToYCoor(il->fTop), bottom = DepthToYCoor(il->fBottom);
  // An edge may travel from the neighbouring interlayer, or the zone's edge, to the interlayer's
  // own other edge, so interlayers neither overlap nor turn over while dragged.
  if (code == ZONE_HIT_TOP) {
    m_SelectMode = SELECT_HAND_DRAW;
    m_yMin = low;
    m_yMax = bottom;
  } else if (code == ZONE_HIT_BOTTOM) {
    m_SelectMode = SELECT_HAND_DRAW;
    m_yMin = top;
    m_yMax = high;
  } else {
    m_yMin = low;
    m_yMax = high;
  }
  // The drag rectangle now frames the interlayer instead of the zone; EndEdgeDrag reads the new
  // depth from its top or bottom.
  m_DragRect = CRect(m_Rect.left, top, m_Rect.right, bottom);
}

// Ends the drag of an interlayer's edge; without a selected interlayer the edge is the zone's and
// the base finishes the drag.
void CResultObj::EndEdgeDrag() {
  INTERLINING_TYPE* il = CurrentInterline();
  if (!il) {
    CDepthZoneObj::EndEdgeDrag();
    return;
  }
  const bool top = nDragHandle == ZONE_HIT_TOP;
  const float value = Snap(YCoorToDepth(top ? m_DragRect.top : m_DragRect.bottom));
  m_DragRect.SetRectEmpty();
  float& edge = top ? il->fTop : il->fBottom;
  // An edge whose snapped depth equals the old one is no edit, so nobody is notified.
  if (value == edge) return;
  edge = value;
  if (top) OnChangleTopDepth(value);
  else OnChangleBottomDepth(value);
}

// Runs the zone's interlayers against its new span. Which edge moved does not matter, as both
// limits are applied.
void CResultObj::OnEdgeDragged(int index, bool) {
  RESULT_DATA* zone = ResultZone(index);
  if (!zone) return;
  // A snapped edge may pass the other one: clip to the span either way.
  const float low = std::min(zone->fTop, zone->fBottom), high = std::max(zone->fTop, zone->fBottom);
  // From the last to the first, so that deleting one keeps the earlier indices.
  for (int i = zone->InterlineCount() - 1; i >= 0; --i) {
    INTERLINING_TYPE* il = zone->Interline(i);
    // In a zone now 1000 to 1010, an interlayer 1008 to 1012 is cut to 1008 to 1010, while one at
    // 1011 to 1012 collapses to 1010 to 1010 and is deleted.
    il->fTop = std::clamp(il->fTop, low, high);
    il->fBottom = std::clamp(il->fBottom, low, high);
    if (il->fTop == il->fBottom) {
      zone->DeleteInterline(i);
      // After the deletion index i holds the follower, so numbering down from there closes the gap
      // in the ids.
      for (int k = i; k < zone->InterlineCount(); ++k) zone->Interline(k)->nId -= 1;
    }
  }
}

// Interlayers store absolute depths, not offsets from the zone's top, so they must be shifted by
// the same delta. The index must name an existing zone.
void CResultObj::MoveZone(int index, float delta) {
  CDepthZoneObj::MoveZone(index, delta);
  const RESULT_DATA* zone = ResultZone(index);
  for (int i = 0; i < zone->InterlineCount(); ++i) {
    zone->Interline(i)->fTop += delta;
    zone->Interline(i)->fBottom += delta;
  }
}

// ---- the mouse ----------------------------------------------------------------------------

void CResultObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  // During a pick-up the press takes the value and the release goes on to the next curve.
  if (m_nPickLeft > 0) {
    TakePick(view);
    return;
  }
  CDepthZoneObj::OnLButtonDown(view, flags, point);
}

void CResultObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_nPickLeft > 0) {
    MovePickLine(view, flags, point);
    return;
  }
  // An interlayer held inside stays where it is.
  if (m_bSelected && nDragHandle == ZONE_HIT_BODY && CurrentInterline()) return;
  CDepthZoneObj::OnMouseMove(view, flags, point);
}

void CResultObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_nPickLeft > 0) {
    NextPick(view);
    return;
  }
  if (m_bSelected && nDragHandle == ZONE_HIT_BODY && CurrentInterline()) {
    // A press inside an interlayer changes nothing.
    DrawFocus(view);
    // The gesture's state is cleared here by hand because the zone list's handler is skipped;
    // CDrawObj gets the release directly, so no zone drag is completed.
    ReleaseStatusBar();
    m_SelectMode = SELECT_NONE;
    m_DragRect.SetRectEmpty();
    CDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  CDepthZoneObj::OnLButtonUp(view, flags, point);
}

// ---- the context menus --------------------------------------------------------------------

void CResultObj::OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_nPickLeft > 0) {
    // The right button ends a pick-up, keeping what was picked.
    EndPickup(view);
    return;
  }
  const int code = HitTest(view, point);
  // The code is kept in nDragHandle before any branch. Codes below ZONE_HIT_TOP belong to the
  // object as a whole and get the general handling.
  nDragHandle = code;
  if (code < ZONE_HIT_TOP) {
    CVokDrawObj::OnRButtonDown(view, flags, point);
    return;
  }
  // A left click is played at the point first, so the menu opens on the state a click there
  // leaves.
  OnLButtonDown(view, flags, point);
  OnLButtonUp(view, flags, point);
  // Kept for the commands that need the depth of the right click, such as inserting an interlayer.
  m_nClickY = point.y;
  UINT id = IDR_RESULT_MENU;
  // A body hit with no current zone means an empty stretch of the column, where a zone can be
  // inserted but none edited.
  if (code == ZONE_HIT_BODY && m_nCurZone < 0) id = IDR_ZONE_INSERT_MENU;
  else if (code == ZONE_HIT_HEAD_VIEW) id = IDR_RESULT_DATA_MENU;
  TrackZoneMenu(view, point, id);
}

// ---- status bar and tool tips -------------------------------------------------------------

void CResultObj::InitStatusBar() {
  if (m_nPickLeft <= 0) {
    CDepthZoneObj::InitStatusBar();
    return;
  }
  CVokDrawObj::InitStatusBar();
  CStatusBar* bar = StatusBar();
  if (!bar) return;
  corvane::status::SetPane(bar, 0, LoadModuleString(IDS_RESULT_PICK_STATUS));
  // Old texts are wiped before ShowStatus writes; when all curves are picked at once, pane 2 stays
  // empty.
  corvane::status::SetPane(bar, 2, CString());
  corvane::status::SetPane(bar, 3, CString());
  ShowStatus();
}

void CResultObj::ShowStatus() {
  if (m_nPickLeft <= 0) {
    CDepthZoneObj::ShowStatus();
    return;
  }
  CStatusBar* bar = StatusBar();
  if (!bar) return;
  if (m_bPickAll) {
    corvane::status::SetPane(bar, 3, PickDepthText());
  } else if (m_pPickCurve) {
    // This does more than display: it updates m_dPickValue, the value PickUp stores for the curve.
    m_dPickValue = ValueAtX(*m_pPickCurve, m_PickPoint.x);
    corvane::status::SetPane(bar, 2, CurveAlias(*m_pPickCurve));
    corvane::status::SetPane(bar, 3, LoadModuleString(IDS_TITLE_CURVE_VALUE) + ": " + dtos(m_dPickValue));
  }
}

BOOL CResultObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  if (m_nPickLeft > 0) return CVokDrawObj::OnToolTip(view, rect, text);
  // The hit test also resets m_nCurInterline, so the interlayer read below is the one at this
  // point.
  const int code = HitTest(view, rect.TopLeft());
  const RESULT_DATA* zone = CurrentZone();
  if (!zone || code < ZONE_HIT_TOP || code > ZONE_HIT_BODY) return CVokDrawObj::OnToolTip(view, rect, text);
  const INTERLINING_TYPE* il = CurrentInterline();
  const double top = il ? il->fTop : zone->fTop;
  const double bottom = il ? il->fBottom : zone->fBottom;
  text.Empty();
  if (code == ZONE_HIT_BODY) {
    if (il) {
      text = LoadModuleString(IDS_INTERLINE_LABEL);
    } else if (CSymbolLib* symbols = GetSymbolLib()) {
      const int group = symbols->GetGroupIndex("RESULT");
      if (group >= 0) text = symbols->GetSymbolName(group, zone->nResult);
    }
    text += " ";
  }
  auto rounded = [this](double depth) { return dtos(corvane::depth_step::RoundToStep(depth, m_Step)); };
  // An edge shows its own depth, the body both, as in 1000-1010.
  text += LoadModuleString(IDS_STATUS_DEPTH) + ":" + rounded(code == ZONE_HIT_BOTTOM ? bottom : top);
  if (code == ZONE_HIT_BODY) text += "-" + rounded(bottom);
  return TRUE;
}

void CResultObj::GetZoneName(int index, CString& name) {
  const RESULT_DATA* zone = ResultZone(index);
  name = zone ? zone->Name() : CString();
  if (name.IsEmpty()) name.Format("%d", index);
}
