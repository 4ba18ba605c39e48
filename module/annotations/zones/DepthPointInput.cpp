// Mouse work on a point list: hit codes 5 to 7 inside the body, clicks and
// band selection, moves of the selected points, context menus, tool tips,
// status texts and cursors. Codes below 5 are the object base's.
#include <cstdlib>

#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/ListDrag.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// A point is hit within this many units of it.
constexpr int kPointReach = 2;
// The band of the selected points holds the pointer this far beyond it.
constexpr int kBandReach = 2;

// The test covers the group code as well only while that code's value lies between the other two.
bool IsPointCode(int code) { return code >= POINT_HIT_POINT && code <= POINT_HIT_BODY; }
bool Shift(UINT flags) { return (flags & MK_SHIFT) != 0; }

using corvane::list_drag::Contains;
using corvane::status::SetPane;
}  // namespace

// ---- hit codes and cursors ------------------------------------------------------------

int CDepthPointObj::HitTest(CDraxelView* view, const CPoint& point) {
  // The base class goes first, so its codes win over a point lying at the same place. In that case
  // m_nCurPoint keeps its earlier value.
  const int code = CVokDrawObj::HitTest(view, point);
  if (code >= 0) return code;
  if (!m_Rect.PtInRect(point)) return -1;
  // The hit test also records the point it finds. Clicks, the tool tip and the delete command read
  // m_nCurPoint later, so it is cleared before each search.
  m_nCurPoint = -1;
  for (int i = 0; i < PointCount(); ++i) {
    const int y = PointY(i);
    // Both bounds are exclusive: a point at y 100 is hit from 99 to 101. When points lie close
    // together, the first in the list wins.
    if (!(y - kPointReach < point.y && point.y < y + kPointReach)) continue;
    m_nCurPoint = i;
    return PointHitCode(i);
  }
  // An unselected object answers for its points but not for the empty space between them.
  if (!m_bSelected) return -1;
  return InSelectionBand(point) ? POINT_HIT_GROUP : POINT_HIT_BODY;
}

int CDepthPointObj::PointHitCode(int index) const {
  const INT_PTR selected = m_SelPointIndex.GetSize();
  // A single point picked by a click has no band and still counts as a plain point, so it can be
  // clicked again. A single point caught by a drawn band does have one, and counts as a group that
  // can be moved.
  const bool lone = selected == 1 && m_DragRect.IsRectEmpty();
  return selected > 0 && Contains(m_SelPointIndex, index) && !lone ? POINT_HIT_GROUP : POINT_HIT_POINT;
}

bool CDepthPointObj::InSelectionBand(const CPoint& point) const {
  CRect band = m_DragRect;
  // Only the height grows: a band from 99 to 151 takes the pointer from y 97 to 152, as the bottom
  // edge is exclusive.
  band.InflateRect(0, kBandReach);
  return m_SelPointIndex.GetSize() > 0 && band.PtInRect(point) != FALSE;
}

HCURSOR CDepthPointObj::GetHandleCursor(CDraxelView* view, UINT flags, int handle) {
  if (handle < POINT_HIT_POINT) return CVokDrawObj::GetHandleCursor(view, flags, handle);
  if (handle == POINT_HIT_GROUP)
    if (HCURSOR cursor = AfxLoadModuleCursor(IDC_ZONE_GROUP_MOVE)) return cursor;
  return AfxLoadSystemCursor(IDC_ARROW);
}

// ---- the gesture -------------------------------------------------------------------------

void CDepthPointObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  // An object not yet selected skips the hit test, so its first click goes to the base class and
  // picks no point.
  const int code = m_bSelected ? HitTest(view, point) : -1;
  if (!m_bSelected || code < POINT_HIT_POINT) {
    m_SelPointIndex.RemoveAll();
    m_DragRect.SetRectEmpty();
    CVokDrawObj::OnLButtonDown(view, flags, point);
    return;
  }
  CDrawObj::OnLButtonDown(view, flags, point);
  // Set after the CDrawObj call so that this code stands. Moving, releasing, drawing the band and
  // the status bar all go by it until the gesture ends.
  nDragHandle = code;
  if (IsPointCode(code)) BeginPointDrag(view, flags, point, code);
}

void CDepthPointObj::BeginPointDrag(CDraxelView* view, UINT flags, const CPoint& point, int code) {
  if (code == POINT_HIT_POINT) {
    // Without Shift the click starts a new selection. The point itself is added only on release.
    if (!Shift(flags)) m_SelPointIndex.RemoveAll();
    m_DragRect.SetRectEmpty();
    m_SelectMode = SELECT_HAND_DRAW;
  } else if (code == POINT_HIT_GROUP) {
    std::vector<corvane::list_drag::Span> spans;
    // Points have no height, so each span starts and ends at the same y.
    for (int i = 0; i < PointCount(); ++i) spans.push_back({PointY(i), PointY(i)});
    corvane::list_drag::GroupLimits(spans, m_SelPointIndex, m_Rect.top, m_Rect.bottom, m_yMin, m_yMax);
    // The band stands one unit beyond the points; so may its limits.
    m_yMin -= 1;
    m_yMax += 1;
    m_SelectMode = SELECT_MOVE;
  } else {
    // The band starts empty at the click and is stretched by OnMouseMove. The old selection stays
    // until the button is released.
    m_DragRect = CRect(point, point);
    m_SelectMode = SELECT_MOVE;
  }
  // Draws the band for the first time. From here on each change of m_DragRect must stand between
  // two DrawFocus calls, one to remove the old band and one to draw the new, or traces stay on the
  // screen.
  DrawFocus(view);
  InitStatusBar();
}

void CDepthPointObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected || nDragHandle < POINT_HIT_POINT) {
    CVokDrawObj::OnMouseMove(view, flags, point);
    return;
  }
  if (!IsPointCode(nDragHandle)) return;
  DrawFocus(view);
  if (nDragHandle == POINT_HIT_GROUP) {
    // The step since the last mouse position is taken before CDrawObj::OnMouseMove is told of the
    // new one.
    corvane::list_drag::MoveBand(m_DragRect, point.y - c_last.y, m_yMin, m_yMax);
  } else if (nDragHandle == POINT_HIT_BODY) {
    m_DragRect = CRect(c_down, point);
    m_DragRect.NormalizeRect();
  }
  DrawFocus(view);
  if (view) view->DoScroll(point);
  CDrawObj::OnMouseMove(view, flags, point);
  ShowStatus();
}

void CDepthPointObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected || nDragHandle < POINT_HIT_POINT) {
    CVokDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  const int code = nDragHandle;
  if (IsPointCode(code)) {
    // Removes the band while m_DragRect still holds the place where it was last drawn.
    DrawFocus(view);
    ReleaseStatusBar();
  }
  m_SelectMode = SELECT_NONE;
  // A Shift click on a group that did not move counts as a click, so it can take one point out of
  // the selection. Without Shift the same press is a move of no distance.
  const bool click = code == POINT_HIT_POINT || (code == POINT_HIT_GROUP && Shift(flags) && point == c_down);
  if (click && Point(m_nCurPoint)) {
    if (!Contains(m_SelPointIndex, m_nCurPoint)) m_SelPointIndex.Add(static_cast<WORD>(m_nCurPoint));
    else if (Shift(flags)) std::erase(m_SelPointIndex.Items(), static_cast<WORD>(m_nCurPoint));
    // The selection must stay in ascending order: the band and the move distance start from its
    // first entry, and deletion runs back from its last.
    corvane::list_drag::SortUnique(m_SelPointIndex);
    Invalidate(view);
  } else if (code == POINT_HIT_GROUP && !click) {
    const double delta = MoveDelta();
    // The distance is already snapped, so this drops a move of nothing. With a step of 0.5, a move
    // of 0.5 passes the limit of 0.25 and 0 does not.
    if (std::abs(delta) > m_Step / 2) {
      for (WORD i : m_SelPointIndex)
        if (DEPTH_POINT* p = Point(i)) p->fDepth = static_cast<float>(p->fDepth + delta);
      // Moved points may have passed others. Sorting also updates the selected indices, so the
      // same points stay selected.
      CorrectOrder();
      WriteZoneData();
    }
  } else if (code == POINT_HIT_BODY) {
    m_SelPointIndex.RemoveAll();
    for (int i = 0; i < PointCount(); ++i) {
      const int y = PointY(i);
      // The lower edge is exclusive: a band from 100 to 150 takes a point at 100 but not one at
      // 150.
      if (m_DragRect.top <= y && y < m_DragRect.bottom) m_SelPointIndex.Add(static_cast<WORD>(i));
    }
    Invalidate(view);
  }
  // Fits the band to where the points now are, which also puts it back after a move too small to
  // count.
  if (IsPointCode(code)) BandAroundSelection();
  CDrawObj::OnLButtonUp(view, flags, point);
}

void CDepthPointObj::BandAroundSelection() {
  const INT_PTR count = m_SelPointIndex.GetSize();
  // A single clicked point gets no band, which is how PointHitCode tells it from a group.
  if (count == 0 || (count == 1 && m_DragRect.IsRectEmpty())) return;
  const int first = m_SelPointIndex[0];
  const int last = m_SelPointIndex[count - 1];
  if (!Point(first) || !Point(last)) return;
  m_DragRect = CRect(m_Rect.left, PointY(first) - 1, m_Rect.right, PointY(last) + 1);
}

void CDepthPointObj::OnLButtonDblClk(CDraxelView* view, UINT, const CPoint& point) {
  if (HitTest(view, point) == POINT_HIT_POINT && Point(m_nCurPoint)) {
    OnEditPointData();
    return;
  }
  if (EditingEnabled()) Properties(view);
}

// ---- the context menu -----------------------------------------------------------------

void CDepthPointObj::OnRButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  const int code = HitTest(view, point);
  nDragHandle = code;
  if (code < POINT_HIT_POINT || code == 10) {
    CVokDrawObj::OnRButtonDown(view, flags, point);
    return;
  }
  if (!IsPointCode(code) && code != 9) return;
  // Kept for the insert command, which turns it into the new point's depth after the menu has
  // closed.
  m_nClickY = point.y;
  const CPoint screen = corvane::list_drag::ToScreen(view, ToDrawing(CRect(point, point)).TopLeft());
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CMenu menu;
  if (!menu.LoadMenu(code == POINT_HIT_BODY ? IDR_POINT_INSERT_MENU : IDR_POINT_MENU)) return;
  if (CMenu* popup = menu.GetSubMenu(0))
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, view);
}

// ---- drawing the band --------------------------------------------------------------------

void CDepthPointObj::DrawFocus(CDraxelView* view) {
  if (!m_bSelected || !IsPointCode(nDragHandle)) {
    CVokDrawObj::DrawFocus(view);
    return;
  }
  if (!view) view = ActiveView();
  CRect band = m_DragRect;
  band.NormalizeRect();
  band = ToDrawing(band);
  const corvane::list_drag::Line line{true, band.left, band.right};
  corvane::list_drag::DrawXorBand(view, ParentWell(), band, line, line);
}

// ---- tool tips and the status bar ---------------------------------------------------------

BOOL CDepthPointObj::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  const int code = HitTest(view, rect.TopLeft());
  // Read after the hit test, which has just set m_nCurPoint for this position.
  const DEPTH_POINT* current = Point(m_nCurPoint);
  if ((code == POINT_HIT_POINT || code == POINT_HIT_GROUP) && current) {
    text = dtos(corvane::depth_step::RoundToStep(current->fDepth, m_Step));
    return TRUE;
  }
  return CVokDrawObj::OnToolTip(view, rect, text);
}

void CDepthPointObj::InitStatusBar() {
  CVokDrawObj::InitStatusBar();
  CStatusBar* bar = StatusBar();
  if (!bar || !IsPointCode(nDragHandle)) return;
  SetPane(bar, 0, LoadModuleString(nDragHandle == POINT_HIT_GROUP ? IDS_STATUS_POINT_MOVE : IDS_STATUS_DEPTH));
  SetPane(bar, 3, CString());
  ShowStatus();
}

void CDepthPointObj::ShowStatus() {
  if (nDragHandle < POINT_HIT_POINT) {
    CVokDrawObj::ShowStatus();
    return;
  }
  CStatusBar* bar = StatusBar();
  if (!bar || !IsPointCode(nDragHandle)) return;
  double depth = 0;
  // The pane shows a different value for each gesture: the depth at the band's top while
  // selecting, the distance while moving a group, and the point's own depth for a single point.
  if (nDragHandle == POINT_HIT_BODY) depth = corvane::depth_step::SnapToStep(YCoorToDepth(m_DragRect.top + 1), m_Step);
  else if (nDragHandle == POINT_HIT_GROUP) depth = MoveDelta();
  else if (const DEPTH_POINT* current = Point(m_nCurPoint)) depth = current->fDepth;
  else return;
  SetPane(bar, 2, dtos(depth));
}
