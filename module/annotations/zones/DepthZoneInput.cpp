// Mouse work on a zone list: hit codes 5 to 8 inside the body, edge drags
// that snap to the step, moves of the selected zones, band selection, tool
// tips, status texts and cursors. Codes below 5 are the object base's.
#include <cstdlib>

#include "module/annotations/zones/DepthZoneObj.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// A zone is hit within this many units outside its edges.
constexpr int kZoneReach = 2;
// A pointer this close to an edge is on it.
constexpr int kEdgeReach = 1;
// A dragged edge stops this far (in depth) short of the zone's other edge.
constexpr double kMinZoneHeight = 0.05;
// A click selects the zones within this many units of it.
constexpr int kClickReach = 2;
// A band lower than this is a click, kept as a line.
constexpr int kMinBandHeight = 5;

// A range test, so it holds only while the zone codes stay consecutive, with the top edge lowest
// and the group highest; the head's code lies beyond it and fails.
bool IsZoneCode(int code) { return code >= ZONE_HIT_TOP && code <= ZONE_HIT_GROUP; }
bool IsEdgeCode(int code) { return code == ZONE_HIT_TOP || code == ZONE_HIT_BOTTOM; }
bool Shift(UINT flags) { return (flags & MK_SHIFT) != 0; }

using corvane::status::SetPane;
}  // namespace

// ---- hit codes and cursors ----------------------------------------------------------

int CDepthZoneObj::EdgeCode(int index, int y) {
  // The top is tested first and wins on a very low zone: with the top at 100 and the bottom at
  // 101, y = 101 is within reach of both edges and gives the top.
  if (std::abs(y - TopY(index)) <= kEdgeReach) return ZONE_HIT_TOP;
  if (std::abs(BottomY(index) - y) <= kEdgeReach) return ZONE_HIT_BOTTOM;
  return ZONE_HIT_BODY;
}

int CDepthZoneObj::ZoneAt(int y, bool selectedOnly) {
  // Both comparisons are strict: a zone drawn from 100 to 120 holds y from 99 to 121, which just
  // covers the reach EdgeCode gives its edges.
  auto holds = [&](int i) { return TopY(i) - kZoneReach < y && y < BottomY(i) + kZoneReach; };
  if (selectedOnly) {
    for (WORD i : m_SelZoneIndex)
      if (Zone(i) && holds(i)) return i;
    return -1;
  }
  // The first match wins, so where zones at 100-120 and 120-140 touch, y = 120 belongs to the
  // upper one and means its bottom edge. The lower zone's top edge can be caught there once that
  // zone is selected, because HitTest asks for the selected zones first.
  for (int i = 0; i < ZoneCount(); ++i)
    if (holds(i)) return i;
  return -1;
}

// Besides returning a code this sets m_nCurZone, which the drag, menu, double-click and tool tip
// code reads afterwards. A base code or a point outside the body returns early and leaves
// m_nCurZone as it was.
int CDepthZoneObj::HitTest(CDraxelView* view, const CPoint& point) {
  const int code = CVokDrawObj::HitTest(view, point);
  if (code >= 0) return code;
  if (!m_Rect.PtInRect(point)) return -1;
  m_nCurZone = ZoneAt(point.y, true);
  if (m_nCurZone >= 0) {
    const INT_PTR selected = m_SelZoneIndex.GetSize();
    // One selected zone counts as a group only while m_DragRect still holds a band. After a plain
    // click the band is empty, so the edges of the single zone can be dragged.
    if (selected > 1 || (selected == 1 && !m_DragRect.IsRectEmpty())) return ZONE_HIT_GROUP;
    return EdgeCode(m_nCurZone, point.y);
  }
  m_nCurZone = ZoneAt(point.y, false);
  return m_nCurZone >= 0 ? EdgeCode(m_nCurZone, point.y) : ZONE_HIT_BODY;
}

HCURSOR CDepthZoneObj::GetHandleCursor(CDraxelView* view, UINT flags, int handle) {
  if (handle < ZONE_HIT_TOP) return CVokDrawObj::GetHandleCursor(view, flags, handle);
  HCURSOR cursor = nullptr;
  if (IsEdgeCode(handle)) cursor = AfxLoadModuleCursor(IDC_ZONE_EDGE);
  else if (handle == ZONE_HIT_GROUP) cursor = AfxLoadModuleCursor(IDC_ZONE_GROUP_MOVE);
  return cursor ? cursor : AfxLoadSystemCursor(IDC_ARROW);
}

// ---- button down --------------------------------------------------------------------

void CDepthZoneObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int code = m_bSelected ? HitTest(view, point) : -1;
  // An unselected object isn't hit-tested for zones: the first click goes to the base, and only a
  // later one can reach a zone.
  if (!m_bSelected || code < ZONE_HIT_TOP) {
    ClearZoneSelection();
    m_DragRect.SetRectEmpty();
    CVokDrawObj::OnLButtonDown(view, flags, point);
    return;
  }
  CDrawObj::OnLButtonDown(view, flags, point);
  // The code has to be in place before BeginZoneDrag, since DrawFocus and InitStatusBar choose
  // what to show by nDragHandle.
  nDragHandle = code;
  if (IsZoneCode(code)) BeginZoneDrag(view, flags, point, code);
}

void CDepthZoneObj::BeginZoneDrag(CDraxelView* view, UINT, const CPoint& point, int code) {
  // The limits come first because they also set m_DragRect, which the outline and the status
  // depths are taken from.
  SetDragLimits(code, point);
  DrawFocus(view);
  InitStatusBar();
}

void CDepthZoneObj::SetDragLimits(int code, const CPoint& point) {
  const int current = m_nCurZone;
  if (IsEdgeCode(code) && Zone(current)) {
    m_SelectMode = SELECT_HAND_DRAW;
    if (code == ZONE_HIT_TOP) {
      // The edge may go as far as the neighbour's facing edge, or the body's when there is no
      // neighbour; Zone() answers null for index -1.
      m_yMin = Zone(current - 1) ? BottomY(current - 1) : m_Rect.top;
      // The limit is worked out in depth and then turned into a Y: a zone with its bottom at
      // 1002.5 lets its top go down to 1002.45.
      m_yMax = DepthToYCoor(Zone(current)->fBottom - kMinZoneHeight);
    } else {
      m_yMax = Zone(current + 1) ? TopY(current + 1) : m_Rect.bottom;
      m_yMin = DepthToYCoor(Zone(current)->fTop + kMinZoneHeight);
    }
    m_DragRect = CRect(m_Rect.left, std::max<int>(TopY(current), m_Rect.top), m_Rect.right,
                       std::min<int>(BottomY(current), m_Rect.bottom));
  } else if (code == ZONE_HIT_GROUP && m_SelZoneIndex.GetSize() > 0) {
    // Every zone gets a span, selected or not, so that the indexes in m_SelZoneIndex also fit this
    // list.
    std::vector<corvane::list_drag::Span> spans;
    for (int i = 0; i < ZoneCount(); ++i) spans.push_back({TopY(i), BottomY(i)});
    corvane::list_drag::GroupLimits(spans, m_SelZoneIndex, m_Rect.top, m_Rect.bottom, m_yMin, m_yMax);
    // The selection is ascending, as OnLButtonUp sorts it, so its first and last entries bound the
    // whole group.
    const int first = m_SelZoneIndex[0];
    const int last = m_SelZoneIndex[m_SelZoneIndex.GetSize() - 1];
    m_DragRect = CRect(m_Rect.left, std::max<int>(TopY(first), m_Rect.top), m_Rect.right,
                       std::min<int>(BottomY(last), m_Rect.bottom));
    m_SelectMode = SELECT_MOVE;
  } else {
    // Off the edges and the group: a rubber band from the point.
    m_DragRect = CRect(point, point);
    m_SelectMode = SELECT_MOVE;
  }
}

// ---- mouse move -----------------------------------------------------------------------

void CDepthZoneObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected || nDragHandle < ZONE_HIT_TOP) {
    CVokDrawObj::OnMouseMove(view, flags, point);
    return;
  }
  if (!IsZoneCode(nDragHandle)) return;
  const int dy = point.y - c_last.y;
  // The outline is drawn in XOR: this call erases the old band and the one after the switch draws
  // the new one. m_DragRect must change only between the two, or stale lines stay on the screen.
  DrawFocus(view);
  switch (nDragHandle) {
    case ZONE_HIT_TOP: corvane::list_drag::MoveEdge(m_DragRect.top, dy, m_yMin, m_yMax); break;
    case ZONE_HIT_BOTTOM: corvane::list_drag::MoveEdge(m_DragRect.bottom, dy, m_yMin, m_yMax); break;
    case ZONE_HIT_GROUP: corvane::list_drag::MoveBand(m_DragRect, dy, m_yMin, m_yMax); break;
    default:
      // Unlike the edge and group drags, which add dy to the band, a rubber band is rebuilt from
      // the press point each time. Dragging upwards would leave it inverted, and an inverted
      // rectangle counts as empty, hence the normalizing.
      m_DragRect = CRect(c_down, point);
      m_DragRect.NormalizeRect();
      break;
  }
  DrawFocus(view);
  if (view) view->DoScroll(point);
  CDrawObj::OnMouseMove(view, flags, point);
  ShowStatus();
}

// ---- button up ------------------------------------------------------------------------

void CDepthZoneObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected || nDragHandle < ZONE_HIT_TOP) {
    CVokDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  const int code = nDragHandle;
  // Codes beyond the zones' (the head's 10) started no band.
  if (IsZoneCode(code)) {
    // Erases the last outline while m_DragRect and nDragHandle still describe it; the steps below
    // change the band.
    DrawFocus(view);
    ReleaseStatusBar();
  }
  m_SelectMode = SELECT_NONE;
  if (code == ZONE_HIT_BODY) {
    EndBandSelection(flags);
  } else if (IsEdgeCode(code) || (code == ZONE_HIT_GROUP && Shift(flags))) {
    // Without Shift the current zone becomes the whole selection. With Shift it is toggled, so on
    // a group of zones 2 and 4 a Shift-click on 4 leaves 2, and the group isn't moved even if the
    // pointer travelled.
    if (!Shift(flags)) ClearZoneSelection();
    ToggleZone(m_nCurZone, Shift(flags));
    Invalidate(view);
    if (IsEdgeCode(code)) EndEdgeDrag();
  } else if (code == ZONE_HIT_GROUP) {
    EndGroupMove();
  }
  // ToggleZone appends, so picking zone 5 and then Shift-clicking 2 gives {5, 2}. The group code
  // takes the first and last entries as the uppermost and lowest zones and needs {2, 5}.
  corvane::list_drag::SortUnique(m_SelZoneIndex);
  CDrawObj::OnLButtonUp(view, flags, point);
}

void CDepthZoneObj::EndBandSelection(UINT flags) {
  if (!Shift(flags)) ClearZoneSelection();
  CRect band = m_DragRect;
  // An empty rectangle intersects nothing, so a click is widened first: one at y = 100 tests 98 to
  // 102. Only the copy grows; m_DragRect stays as drawn.
  if (band.IsRectEmpty()) band.InflateRect(kClickReach, kClickReach);
  for (int i = 0; i < ZoneCount(); ++i) {
    const CRect zone(m_Rect.left, TopY(i), m_Rect.right, BottomY(i));
    CRect common;
    if (common.IntersectRect(zone, band)) ToggleZone(i, Shift(flags));
  }
  Invalidate();
  // Making the band empty tells HitTest that this was a click: 4 units collapse and leave a single
  // zone's edges draggable, while 5 units keep the band and make the next drag a group move.
  if (m_DragRect.Height() < kMinBandHeight) m_DragRect.bottom = m_DragRect.top;
}

void CDepthZoneObj::EndEdgeDrag() {
  const bool top = nDragHandle == ZONE_HIT_TOP;
  const int y = top ? m_DragRect.top : m_DragRect.bottom;
  // Emptied once y is taken, so that HitTest offers the edges of a single selected zone again.
  m_DragRect.SetRectEmpty();
  DEPTH_ZONE* zone = Zone(m_nCurZone);
  if (!zone) return;
  float& edge = top ? zone->fTop : zone->fBottom;
  const float value = Snap(YCoorToDepth(y));
  // Both sides are floats, so a drag that snaps back to the stored depth compares equal; the
  // document is then told to refresh but the table isn't announced as changed.
  if (value == edge) {
    if (m_pDocument) m_pDocument->OnObjectChange(this, HINT_CONTENT_CHANGED);
    return;
  }
  edge = value;
  // Runs with the new depth already stored and before the handler below announces the table.
  OnEdgeDragged(m_nCurZone, top);
  if (top) OnChangleTopDepth(value);
  else OnChangleBottomDepth(value);
}

void CDepthZoneObj::EndGroupMove() {
  const INT_PTR count = m_SelZoneIndex.GetSize();
  if (count == 0 || !Zone(m_SelZoneIndex[0])) return;
  // One displacement, measured at the first selected zone, serves the whole group, so heights and
  // gaps are kept.
  const float delta = Snap(YCoorToDepth(m_DragRect.top) - Zone(m_SelZoneIndex[0])->fTop);
  // Snapped displacements are whole steps, so half a step separates none from one: at a step of
  // 0.125, zero fails against 0.0625 and 0.125 passes.
  if (std::abs(delta) > m_Step / 2) {
    for (WORD i : m_SelZoneIndex)
      if (Zone(i)) MoveZone(i, delta);
    CorrectOrder(0, 1);
    WriteZoneData();
  }
  // The band is laid anew around the snapped depths instead of staying where the pointer left it.
  if (count > 1 || !m_DragRect.IsRectEmpty()) BandAroundSelection();
}

void CDepthZoneObj::OnEdgeDragged(int, bool) {}

// The index must name a zone, as there is no check here; EndGroupMove makes it.
void CDepthZoneObj::MoveZone(int index, float delta) {
  DEPTH_ZONE* zone = Zone(index);
  zone->fTop += delta;
  zone->fBottom += delta;
}

// Needs a non-empty, ascending selection. Zones drawn from 100 down to 180 get a band from 99 to
// 181.
void CDepthZoneObj::BandAroundSelection() {
  const int first = m_SelZoneIndex[0];
  const int last = m_SelZoneIndex[m_SelZoneIndex.GetSize() - 1];
  if (!Zone(first) || !Zone(last)) return;
  m_DragRect = CRect(m_Rect.left, TopY(first) - 1, m_Rect.right, BottomY(last) + 1);
}

// ---- double-click ---------------------------------------------------------------------

void CDepthZoneObj::OnLButtonDblClk(CDraxelView* view, UINT, const CPoint& point) {
  const int code = HitTest(view, point);
  // Code 0 comes from the base, which returns before m_nCurZone is refreshed, so a zone left from
  // an earlier hit must not open its editor.
  if (code != 0 && m_nCurZone >= 0) {
    EditZoneData(view);
    return;
  }
  if (EditingEnabled()) Properties(view);
}

// ---- tool tips and the status bar -------------------------------------------------------

BOOL CDepthZoneObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  // The hit test comes first because it sets the m_nCurZone looked up next.
  const int code = HitTest(view, rect.TopLeft());
  const DEPTH_ZONE* zone = Zone(m_nCurZone);
  if (IsEdgeCode(code) && zone) {
    const double depth = code == ZONE_HIT_TOP ? zone->fTop : zone->fBottom;
    text = LoadModuleString(IDS_STATUS_DEPTH) + ":" + dtos(corvane::depth_step::RoundToStep(depth, m_Step));
    return TRUE;
  }
  return CVokDrawObj::OnToolTip(view, rect, text);
}

void CDepthZoneObj::InitStatusBar() {
  CVokDrawObj::InitStatusBar();
  CStatusBar* bar = StatusBar();
  // A group move passes no further, so it keeps the panes the base set up.
  if (!bar || nDragHandle < ZONE_HIT_TOP || nDragHandle > ZONE_HIT_BODY) return;
  CString text;
  if (IsEdgeCode(nDragHandle))
    AfxFormatString1(text, nDragHandle == ZONE_HIT_TOP ? IDS_STATUS_ZONE_TOP : IDS_STATUS_ZONE_BOTTOM, m_AliasName);
  else
    text = LoadModuleString(IDS_STATUS_DEPTH);
  SetPane(bar, 0, text);
  SetPane(bar, 2, CString());
  ShowStatus();
}

void CDepthZoneObj::ShowStatus() {
  if (nDragHandle < ZONE_HIT_TOP) {
    CVokDrawObj::ShowStatus();
    return;
  }
  CStatusBar* bar = StatusBar();
  if (!bar || nDragHandle > ZONE_HIT_BODY) return;
  // The same conversion and snap as in EndEdgeDrag, so during an edge drag the pane shows the
  // depth a release would store.
  SetPane(bar, 2, LoadModuleString(IDS_STATUS_TOP_DEPTH) + dtos(Snap(YCoorToDepth(m_DragRect.top))));
  SetPane(bar, 3, LoadModuleString(IDS_STATUS_BOTTOM_DEPTH) + dtos(Snap(YCoorToDepth(m_DragRect.bottom))));
}
