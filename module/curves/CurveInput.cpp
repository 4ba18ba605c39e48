// The mouse and keys on a selected curve: choosing a segment by dragging
// along the line (Ctrl on an edge chooses it anew from the other edge),
// moving it and dropping it onto another curve, stretching it by an edge,
// nudging it with the arrow keys, hand-drawing new values, and the fills
// that go when the curve is dragged into another track.
#include <algorithm>
#include <climits>

#include "module/curves/CurveObj.h"
#include "module/objects/base/PlotContext.h"
#include "module/objects/track/TrackObj.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"

namespace {
// The part of a segment that repaints with it: its edge lines and handles.
CRect SegmentArea(const CRect& segment) {
  // Normalized first, because inflating a rectangle whose top lies below its bottom would shrink
  // it.
  CRect area = segment;
  area.NormalizeRect();
  area.InflateRect(CDrawObj::kHandleSize, CDrawObj::kHandleSize);
  return area;
}

CRect Union(const CRect& a, const CRect& b) {
  // Both are inflated before they are joined: UnionRect ignores an empty rectangle, and a segment
  // just begun has no height.
  CRect u;
  u.UnionRect(SegmentArea(a), SegmentArea(b));
  return u;
}
}  // namespace

// ---- the press ---------------------------------------------------------------------------

void CCurveObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected) {
    CVokDrawObj::OnLButtonDown(view, flags, point);
    return;
  }
  // A press starts without a mode, and each branch below sets the one it needs. A plain press on
  // an edge leaves SELECT_NONE, so the moves and the release go by nDragHandle.
  m_SelectMode = SELECT_NONE;
  nDragHandle = HitTest(view, point);
  switch (nDragHandle) {
    case CURVE_HIT_LINE: {
      CDrawObj::OnLButtonDown(view, flags, point);
      // With Shift the view drags the value under the mouse.
      if (flags & MK_SHIFT) return;
      if (m_bHandEdit == 1 && m_CurveOperation == CURVE_OP_NORMAL) {
        m_HandPoints.clear();
        CPoint joint;
        // The drawn path starts from the curve's own point one step above the press, so that it
        // joins the existing line. Without a valid sample there, the press is the first point and
        // m_nHandPress is 0 instead of 1.
        if (CurvePointAt(SnappedDepth(YCoorToDepth(point.y)) - m_Step, joint)) m_HandPoints.push_back(joint);
        m_nHandPress = m_HandPoints.size();
        m_HandPoints.push_back(point);
        InitStatusBar();
        m_SelectMode = SELECT_HAND_DRAW;
        // The DrawFocus calls of a gesture belong together: one here, two around each change of
        // the points, and one at the release before the points are cleared.
        DrawFocus(view);
        return;
      }
      m_SelectMode = SELECT_SEGMENT;
      const CRect old = m_SelectRect;
      // The segment begins with no height. If the mouse never moves, the release finds it empty
      // and reads no values, so a plain click on the line just drops the old segment.
      m_SelectRect = CRect(m_Rect.left, point.y, m_Rect.right, point.y);
      CDrawObj::OnLButtonDown(view, flags, point);
      InitStatusBar();
      if (!old.IsRectEmpty()) InvalidateRect(SegmentArea(old), view);
      return;
    }
    case CURVE_HIT_SEGMENT: {
      // The status texts follow the mouse from here.
      m_HitPoints[1] = point;
      m_SelectMode = SELECT_MOVE;
      InvalidateRect(SegmentArea(m_SelectRect), view);
      const CRect page = PageRect();
      m_xMin = page.left;
      m_xMax = page.right;
      m_yMin = 0;
      m_yMax = INT_MAX;
      ::SetCursor(GetHandleCursor(view, flags, nDragHandle));
      CDrawObj::OnLButtonDown(view, flags, point);
      // The release reads the segment's new place from the focus object, provided there is one and
      // it is a curve.
      CreateFocusObj(view);
      if (m_pFocusObj) m_pFocusObj->InitStatusBar();
      return;
    }
    case CURVE_HIT_SEGMENT_TOP:
    case CURVE_HIT_SEGMENT_BOTTOM: {
      const int handle = nDragHandle;
      m_HitPoints[1] = point;
      CDrawObj::OnLButtonDown(view, flags, point);
      // Put back after the base class's press, because the moves choose the edge to stretch by
      // this handle.
      nDragHandle = handle;
      InitStatusBar();
      if (!(flags & MK_CONTROL)) return;
      // Chosen anew from the edge that stays.
      m_SelectMode = SELECT_SEGMENT;
      // Set after the base class's press so that this anchor stands. For a segment from 100 to 200
      // held at its bottom edge, the anchor is 100: the mouse at 150 gives 100 to 150, at 60 it
      // gives 60 to 100.
      c_down.y = handle == CURVE_HIT_SEGMENT_BOTTOM ? m_SelectRect.top : m_SelectRect.bottom;
      nDragHandle = CURVE_HIT_LINE;
      InvalidateRect(SegmentArea(m_SelectRect), view);
      return;
    }
    default: CVokDrawObj::OnLButtonDown(view, flags, point); return;
  }
}

// ---- the moves -----------------------------------------------------------------------------

void CCurveObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected) {
    CVokDrawObj::OnMouseMove(view, flags, point);
    return;
  }
  if (m_SelectMode == SELECT_SEGMENT) {
    m_HitPoints[1] = point;
    const CRect old = m_SelectRect;
    // Built anew from the anchor at each move, so the mouse may cross to the other side of it;
    // normalizing then swaps the edges.
    m_SelectRect = CRect(m_Rect.left, c_down.y, m_Rect.right, point.y);
    m_SelectRect.NormalizeRect();
    if (view) view->DoScroll(point);
    ShowStatus();
    CDrawObj::OnMouseMove(view, flags, point);
    InvalidateRect(Union(old, m_SelectRect), view);
    return;
  }
  if (nDragHandle == CURVE_HIT_LINE && m_SelectMode == SELECT_HAND_DRAW && m_bHandEdit == 1 &&
      m_CurveOperation == CURVE_OP_NORMAL) {
    DrawFocus(view);
    // With Ctrl the path grows with the mouse. Without it only the pressed point slides sideways,
    // and its y, and so its depth, stays.
    if (flags & MK_CONTROL) {
      // The path runs downwards: a point above its end is left out.
      if (point.y > m_HandPoints.back().y) m_HandPoints.push_back(point);
      else if (point.y == m_HandPoints.back().y) m_HandPoints.back() = point;
    } else if (m_nHandPress < m_HandPoints.size()) {
      m_HandPoints[m_nHandPress].x = point.x;
    }
    DrawFocus(view);
    if (view) view->DoScroll(point);
    ShowStatus();
    CDrawObj::OnMouseMove(view, flags, point);
    return;
  }
  switch (nDragHandle) {
    case CURVE_HIT_SEGMENT:
      m_HitPoints[1].y = point.y;
      CVokDrawObj::OnMouseMove(view, flags, point);
      return;
    case CURVE_HIT_SEGMENT_TOP:
    case CURVE_HIT_SEGMENT_BOTTOM: {
      // Moving by the difference keeps the edge as far from the mouse as it was at the press,
      // which may hit the handle a few units off.
      const int dy = point.y - c_last.y;
      m_HitPoints[1].y += dy;
      const CRect old = m_SelectRect;
      LONG& edge = nDragHandle == CURVE_HIT_SEGMENT_TOP ? m_SelectRect.top : m_SelectRect.bottom;
      // The edge stays inside the body.
      if (edge + dy >= m_Rect.top && edge + dy <= m_Rect.bottom) edge += dy;
      m_SelectRect.NormalizeRect();
      StretchValues();
      if (view) view->DoScroll(point);
      ShowStatus();
      CDrawObj::OnMouseMove(view, flags, point);
      InvalidateRect(Union(old, m_SelectRect), view);
      return;
    }
    default: CVokDrawObj::OnMouseMove(view, flags, point); return;
  }
}

// ---- the release ---------------------------------------------------------------------------

void CCurveObj::DropFillsAcrossTracks(CDrawObj* oldParent, CTrackObj* oldTrack, bool wasTarget) {
  // Runs after the base class's release, which may have given the curve a new parent; with the
  // same parent the fills stay as they are.
  if (m_pParentObj == oldParent || (m_FillCurves.empty() && !wasTarget)) return;
  // Fills never reach across tracks: only the column's edges and the mirror stay.
  for (size_t i = m_FillCurves.size(); i-- > 0;) {
    CCurveFill* fill = m_FillCurves[i];
    if (fill->IsEdgeFill() || fill->m_Target == GetDisplayName()) continue;
    delete fill;
    m_FillCurves.erase(m_FillCurves.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The other direction: fills of the old track that ran to this curve.
  if (wasTarget && oldTrack) oldTrack->RemoveFillCurve(GetDisplayName());
}

// The selected objects are searched before the whole document, each list from its tail. The first
// object that yields a curve ends the search, even if that curve's name differs from the segment's
// source.
CCurveObj* CCurveObj::FindDropTarget(CDraxelView* view, const CPoint& centre) {
  const char* name = m_SegSourceName.c_str();
  auto walk = [&](const CQndObList& list) -> CCurveObj* {
    POSITION pos = list.GetTailPosition();
    while (pos)
      if (CCurveObj* found = CurveObjectAt(list.GetPrevObj(pos), view, centre, name)) return found;
    return nullptr;
  };
  if (view) {
    if (CCurveObj* found = walk(view->GetSelection())) return found;
  }
  return m_pDocument ? walk(m_pDocument->GetObjList()) : nullptr;
}

void CCurveObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected) {
    CVokDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  if (nDragHandle < CURVE_HIT_LINE || nDragHandle == 10) {
    CDrawObj* oldParent = m_pParentObj;
    CTrackObj* oldTrack = ParentTrack();
    // The old parent, its track and this answer must be taken before the base class's release,
    // after which ParentTrack may return another track.
    const bool wasTarget = oldTrack && oldTrack->IsFillCurve(GetDisplayName());
    CVokDrawObj::OnLButtonUp(view, flags, point);
    DropFillsAcrossTracks(oldParent, oldTrack, wasTarget);
  }
  c_ToolShape = TOOL_SELECT;
  ReleaseStatusBar();
  if (m_SelectMode == SELECT_SEGMENT) {
    m_SelectMode = SELECT_NONE;
    if (m_SelectRect.IsRectEmpty()) return;
    // The range reaches one sample step past the depth of the bottom edge, as it does in
    // OnCurveWhole.
    ReadValues(YCoorToDepth(m_SelectRect.top), YCoorToDepth(m_SelectRect.bottom) + m_Step);
    m_pSegSource = this;
    m_SegSourceName = GetDisplayName();
    InvalidateRect(SegmentArea(m_SelectRect), view);
    return;
  }
  if (nDragHandle == CURVE_HIT_SEGMENT) {
    m_SelectMode = SELECT_NONE;
    auto* focus = dynamic_cast<CCurveObj*>(m_pFocusObj);
    CCurveObj* target = nullptr;
    if (focus) {
      focus->ReleaseStatusBar();
      // Only the vertical place comes from the focus object; the segment keeps the width of this
      // curve's body.
      m_SelectRect = CRect(m_Rect.left, focus->m_SelectRect.top, m_Rect.right, focus->m_SelectRect.bottom);
      m_SelectRect.NormalizeRect();
      CRect body = focus->m_Rect;
      body.NormalizeRect();
      // The curve under the centre of the moved body is the target. It must be found before
      // DeleteFocusObj, since the focus object supplies that body.
      target = FindDropTarget(view, body.CenterPoint());
    }
    DeleteFocusObj(view);
    CDrawObj::OnLButtonUp(view, flags, point);
    // A copy, because selecting the target deselects this curve, and SetSelect then empties
    // m_SelectRect.
    const CRect dropped = m_SelectRect;
    if (target && target != this && view) {
      // The deselection hands the segment over to the curve selected instead.
      view->SelectObj(target, FALSE);
      if (CPlotContext* plot = PlotContextOf(m_pDocument)) plot->OnDragEnter(this, target, dropped);
    }
    InvalObj(view);
    return;
  }
  if (m_SelectMode == SELECT_HAND_DRAW && m_bHandEdit == 1 && m_CurveOperation == CURVE_OP_NORMAL) {
    m_SelectMode = SELECT_NONE;
    nDragHandle = CURVE_HIT_LINE;
    DrawFocus(view);
    // A line needs two points: a press without a joint and without further points writes nothing.
    if (m_HandPoints.size() >= 2) WriteHandDrawn();
    m_HandPoints.clear();
  }
}

void CCurveObj::OnLButtonDblClk(CDraxelView* view, UINT, const CPoint&) {
  if (EditingEnabled()) Properties(view);
}

// ---- keys, selection and handles -------------------------------------------------------------

void CCurveObj::OnKeyDown(CDraxelView* view, UINT key, UINT repeat, UINT flags) {
  // While editing is enabled, the keys belong to the object itself unless its parent is a layout.
  // In the remaining cases the up and down arrows move the segment.
  if ((!m_pParentObj || m_nParentType != PARENT_TYPE_LAYOUT) && EditingEnabled()) {
    CDrawObj::OnKeyDown(view, key, repeat, flags);
    return;
  }
  if (m_SelectRect.IsRectEmpty() || (key != VK_UP && key != VK_DOWN)) return;
  // At least one step, and no more than an int can hold. With the segment's bottom 3 units above
  // the body's, a repeat of 5 moves it by 3 and the next press does nothing.
  const int count = static_cast<int>(std::min<UINT>(std::max<UINT>(repeat, 1), INT_MAX));
  // Only the rectangle moves, never past the body's ends: the working values keep their depths.
  const int dy = key == VK_UP ? -std::min(count, m_SelectRect.top - m_Rect.top)
                              : std::min(count, m_Rect.bottom - m_SelectRect.bottom);
  if (dy == 0) return;
  const CRect old = m_SelectRect;
  m_SelectRect.OffsetRect(0, dy);
  InvalidateRect(Union(old, m_SelectRect), view);
}

void CCurveObj::SetSelect(CDraxelView* view, BOOL select) {
  CVokDrawObj::SetSelect(view, select);
  if (select) return;
  auto* next = view ? dynamic_cast<CCurveObj*>(view->GetCurrentObj()) : nullptr;
  // If another curve is now the current object, it takes over the segment. This must come before
  // the clearing below; with no such curve the working values are discarded.
  if (next && next != this && !m_SelectRect.IsRectEmpty()) HandSegmentTo(next);
  m_SelectRect.SetRectEmpty();
  m_pSegValues.reset();
  m_pOrgValues.reset();
  m_nSegValues = m_nOrgValues = 0;
  m_bCorrected = 0;
}

// The target keeps its own width and takes the vertical range from here. The source stays the
// curve the values were read from, even after several hand-overs.
void CCurveObj::HandSegmentTo(CCurveObj* curve) {
  if (!curve->m_SelectRect.IsRectEmpty()) curve->InvalidateRect(SegmentArea(curve->m_SelectRect));
  curve->m_SelectRect = CRect(curve->m_Rect.left, m_SelectRect.top, curve->m_Rect.right, m_SelectRect.bottom);
  curve->m_pSegSource = m_pSegSource;
  curve->m_SegSourceName = m_SegSourceName;
  curve->m_SegStep = m_SegStep;
  curve->m_SegTop = m_SegTop;
  curve->m_SegBottom = m_SegBottom;
  curve->m_OrgTop = m_OrgTop;
  curve->m_OrgBottom = m_OrgBottom;
  // The buffers change owner and are not copied, so this curve holds none afterwards; SetSelect
  // then sets its counts to 0.
  curve->m_pSegValues = std::move(m_pSegValues);
  curve->m_nSegValues = m_nSegValues;
  curve->m_pOrgValues = std::move(m_pOrgValues);
  curve->m_nOrgValues = m_nOrgValues;
  curve->m_bCorrected = 0;
}

void CCurveObj::MoveHandle(CDraxelView* view, int handle, const CPoint& delta) {
  if (delta.x == 0 && delta.y == 0) return;
  if (handle != CURVE_HIT_SEGMENT) {
    CVokDrawObj::MoveHandle(view, handle, delta);
    return;
  }
  // The body moves along with the segment, because the release looks for the drop target under the
  // centre of the focus object's body.
  m_Rect.OffsetRect(delta);
  m_HeadRect.OffsetRect(delta);
  m_SelectRect.OffsetRect(delta);
}

// Searches the children before the object itself, so a nested curve wins over the one that
// contains it. A curve with the wanted name, in any letter case, is returned at once.
CCurveObj* CCurveObj::CurveObjectAt(CDrawObj* object, CDraxelView* view, const CPoint& point, const char* name) {
  if (!object) return nullptr;
  CCurveObj* found = nullptr;
  const CQndObList& children = object->GetObjList();
  POSITION pos = children.GetTailPosition();
  while (pos) {
    CCurveObj* curve = CurveObjectAt(children.GetPrevObj(pos), view, point, name);
    if (!curve) continue;
    if (corvane::EqualsNoCase(curve->GetDisplayName().str(), name ? name : "")) return curve;
    // Without a name match the last one visited remains, which is the one nearest the head of the
    // list.
    found = curve;
  }
  if (found) return found;
  auto* self = dynamic_cast<CCurveObj*>(object);
  CRect body = object->GetRect();
  // PtInRect finds nothing in a rectangle with swapped edges.
  body.NormalizeRect();
  return self && body.PtInRect(point) ? self : nullptr;
}

// ---- the whole curve as the segment ---------------------------------------------------------

void CCurveObj::OnCurveWhole() {
  // Leaves the same state as a finished selection drag: rectangle, source, source name and values.
  m_SelectRect = m_Rect;
  m_pSegSource = this;
  m_SegSourceName = GetDisplayName();
  ReadValues(YCoorToDepth(m_Rect.top), YCoorToDepth(m_Rect.bottom) + m_Step);
  InvalidateRect(SegmentArea(m_SelectRect));
}
