/*
 * Handles the mouse for a track: finding the part under the pointer, dragging it, and dropping the
 * track into another one. OnLButtonDown turns the hit code into a select mode with limits and
 * starts a focus copy. OnMouseMove changes that copy alone through MoveHandle, and OnLButtonUp
 * carries the result over to the track. The drag handle and the points c_down and c_last are
 * shared by these handlers and the status texts. For a move, DropTarget asks the document for a
 * track that takes the copy, and GetLocateObject answers by searching the tracks from the inside
 * out.
 */
#include <climits>

#include "module/objects/base/EdgeReach.h"
#include "module/objects/base/FocusCopy.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackChildren.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {
using corvane::edges::Between;
using corvane::edges::EdgeAllowed;
using corvane::edges::Near;

// Without a title the track is moved by a band this far above its body.
constexpr int kHiddenTitleBandFar = 10;
constexpr int kHiddenTitleBandNear = 5;
// No size handle makes a part narrower than this.
constexpr int kMinDragSize = 10;
// A drop area without height still takes drops this far above and below it.
constexpr int kFlatAreaReach = 40;
// The point of a vertical head that must lie in the head band.
constexpr int kVerticalHeadProbe = 10;

CRect Reachable(CRect area) {
  // A flat area at y 200 becomes one from 160 to 240. Without this PtInRect could not succeed, as
  // it finds no point in a rectangle of height 0.
  if (area.Height() == 0) area.InflateRect(0, kFlatAreaReach);
  return area;
}
}  // namespace

// ---- hit codes, handles and cursors -------------------------------------------------

int CTrackObj::HitTest(CDraxelView*, const CPoint& point) {
  const CRect& t = m_TitleRect;
  const CRect& h = m_HeadRect;
  const CRect& b = m_Rect;
  const CRect& d = m_DepthRect;
  // Outside editing the one part that answers is a visible title, with a code of its own.
  if (!EditingEnabled()) return m_bShowTitle && t.PtInRect(point) ? TRACK_HIT_TITLE_VIEW : TRACK_HIT_NONE;
  const CRect bands(h.left, b.top, h.right, h.bottom);
  // Without template editing the title and head bands serve to move the track, and no edge can be
  // dragged.
  if (!TemplateEditing()) return bands.PtInRect(point) ? TRACK_HIT_MOVE : TRACK_HIT_NONE;
  // A child track offers its side edges along the title and head bands alone, a track without a
  // parent along its whole body.
  const CRect r = m_pParentObj ? bands : b;
  if (Between(point.y, r.top, r.bottom)) {
    // Edges are tested before areas, so a point near a side resizes although it also lies in the
    // title. On a very narrow track, where both sides are near, the right one wins.
    if (Near(point.x, b.right)) return TRACK_HIT_RIGHT;
    if (Near(point.x, b.left)) return TRACK_HIT_LEFT;
  }
  const bool acrossBody = Between(point.x, b.left, b.right);
  if (m_bShowTitle) {
    if (acrossBody && Near(point.y, t.top)) return TRACK_HIT_TITLE_TOP;
    if (acrossBody && Near(point.y, t.bottom)) return TRACK_HIT_HEAD_TOP;
    if (t.PtInRect(point)) return TRACK_HIT_MOVE;
  } else {
    // With the body's top at 100 this band runs from y 90 to 95. It is tested before the top edge,
    // so a point that fits both moves the track.
    if (acrossBody && Between(point.y, b.top - kHiddenTitleBandFar, b.top - kHiddenTitleBandNear)) return TRACK_HIT_MOVE;
    if (acrossBody && Near(point.y, b.top)) return TRACK_HIT_HEAD_TOP;
  }
  if (m_bShowDepth) {
    const bool alongDepth = Between(point.y, d.top, d.bottom);
    // Only the column's inner edge is a handle of its own. The outer edge belongs to the track's
    // side, tested above. The rest of the column moves the track.
    if (m_nDepthTrackPos == DEPTH_TRACK_LEFT && alongDepth && Near(point.x, d.right)) return TRACK_HIT_DEPTH_RIGHT;
    if (m_nDepthTrackPos == DEPTH_TRACK_RIGHT && alongDepth && Near(point.x, d.left)) return TRACK_HIT_DEPTH_LEFT;
    if (d.PtInRect(point)) return TRACK_HIT_MOVE;
  }
  return TRACK_HIT_NONE;
}

HCURSOR CTrackObj::GetHandleCursor(CDraxelView*, UINT flags, int handle) {
  switch (handle) {
    case TRACK_HIT_MOVE:
      // The special cursor for a hidden title is used until a move has begun. If a module cursor
      // fails to load, the next choice is tried, ending with the system's sizing cursor.
      if (!m_bShowTitle && m_SelectMode != SELECT_MOVE) {
        if (HCURSOR own = AfxLoadModuleCursor(IDC_VOK_MOVE_HIDDEN_HEAD)) return own;
      }
      if (HCURSOR move = AfxLoadModuleCursor((flags & MK_LBUTTON) ? IDC_PLOT_MOVE_DOWN : IDC_PLOT_MOVE)) return move;
      return AfxLoadSystemCursor(IDC_SIZEALL);
    case TRACK_HIT_RIGHT:
    case TRACK_HIT_LEFT:
    case TRACK_HIT_DEPTH_RIGHT:
    case TRACK_HIT_DEPTH_LEFT: return AfxLoadSystemCursor(IDC_SIZEWE);
    case TRACK_HIT_TITLE_TOP:
    case TRACK_HIT_HEAD_TOP: return AfxLoadSystemCursor(IDC_SIZENS);
    default: return AfxLoadSystemCursor(IDC_ARROW);
  }
}

CPoint CTrackObj::GetHandlePoint(int handle) {
  // A child track's middle row stands on its title, or on its head band when it holds no objects.
  int cy = m_Rect.top + m_Rect.Height() / 2;
  if (m_pParentObj) cy = HasVokChildren() ? m_TitleRect.CenterPoint().y : m_HeadRect.CenterPoint().y;
  return BoxHandlePoint(handle, m_Rect, cy, m_Rect, CPoint(-1, -1));
}

BOOL CTrackObj::OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point) {
  // The track's own parts come before its children. A negative code passes the question on to the
  // children, from the end of the list, and the first one that sets a cursor ends the search.
  if (HitTest(view, point) >= 0) {
    ::SetCursor(GetHandleCursor(view, flags, HitTest(view, point)));
    return TRUE;
  }
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos)
    if (m_ObjList.GetPrevObj(pos)->OnSetCursor(view, flags, point)) return TRUE;
  return FALSE;
}

// ---- the focus copy's edges ---------------------------------------------------------------

void CTrackObj::MoveHandle(CDraxelView*, int handle, const CPoint& delta) {
  // Codes above the last handle are no parts that can be dragged, and a zero step would mark the
  // object modified for nothing.
  if ((delta.x == 0 && delta.y == 0) || handle > TRACK_HIT_HEAD_TOP) return;
  const int dx = delta.x;
  const int dy = delta.y;
  // A track without a parent may grow upward past the limit.
  const int yMin = m_pParentObj ? m_yMin : INT_MIN;
  bool changed = false;
  switch (handle) {
    case TRACK_HIT_MOVE: {
      CRect moved = m_Rect;
      moved.OffsetRect(dx, dy);
      SetRect(moved);
      changed = true;
      break;
    }
    case TRACK_HIT_RIGHT:
      // A step that EdgeAllowed refuses is dropped whole and not shortened to the limit, so the
      // edge stays where the last allowed step left it.
      if (dx != 0 && EdgeAllowed(m_Rect.right + dx, dx, m_xMin, m_xMax)) {
        m_Rect.right += dx;
        m_ClientRect.right += dx;
        m_HeadRect.right += dx;
        m_TitleRect.right += dx;
        // A column on this side moves along and keeps its width. With the client area ending at
        // 260, the body at 300 and a step of 20, the column goes from 260 to 300 to 280 to 320.
        if (m_nDepthTrackPos == DEPTH_TRACK_RIGHT) {
          m_DepthRect.left = m_ClientRect.right;
          m_DepthRect.right = m_Rect.right;
        }
        changed = true;
      }
      break;
    case TRACK_HIT_LEFT:
      if (dx != 0 && EdgeAllowed(m_Rect.left + dx, dx, m_xMin, m_xMax)) {
        m_Rect.left += dx;
        m_ClientRect.left += dx;
        m_HeadRect.left += dx;
        m_TitleRect.left += dx;
        if (m_nDepthTrackPos == DEPTH_TRACK_LEFT) {
          m_DepthRect.left = m_Rect.left;
          m_DepthRect.right = m_ClientRect.left;
        }
        changed = true;
      }
      break;
    case TRACK_HIT_TITLE_TOP:
      if (dy != 0 && EdgeAllowed(m_TitleRect.top + dy, dy, yMin, m_yMax)) {
        // The title alone changes height here: the head stays and the body's top follows the
        // title's.
        m_TitleRect.top += dy;
        m_Rect.top = m_TitleRect.top;
        changed = true;
      }
      break;
    case TRACK_HIT_DEPTH_RIGHT:
      if (dx != 0 && EdgeAllowed(m_DepthRect.right + dx, dx, m_xMin, m_xMax)) {
        m_DepthRect.right += dx;
        // The column grows at the cost of the head and the client area, which start together at
        // its inner edge. The title and the body keep their width.
        m_ClientRect.left = m_HeadRect.left = m_DepthRect.right;
        changed = true;
      }
      break;
    case TRACK_HIT_DEPTH_LEFT:
      if (dx != 0 && EdgeAllowed(m_DepthRect.left + dx, dx, m_xMin, m_xMax)) {
        m_DepthRect.left += dx;
        m_ClientRect.right = m_HeadRect.right = m_DepthRect.left;
        changed = true;
      }
      break;
    case TRACK_HIT_HEAD_TOP:
      if (dy != 0 && EdgeAllowed(m_HeadRect.top + dy, dy, yMin, m_yMax)) {
        // The head changes height, while the title is shifted at its old height and the body's top
        // goes with it.
        m_HeadRect.top += dy;
        m_TitleRect.OffsetRect(0, dy);
        m_Rect.top += dy;
        changed = true;
      }
      break;
    default: break;
  }
  if (changed) MarkModified();
}

// ---- the drag ------------------------------------------------------------------------------

void CTrackObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!EditingEnabled()) return;
  if (m_bSelected) {
    nDragHandle = HitTest(view, point);
    const CRect page = PageRect();
    const CRect parent = ParentRect();
    const CRect& b = m_Rect;
    // A code above 0 resizes. The rest, TRACK_HIT_MOVE included, starts a move.
    if (nDragHandle > 0) {
      m_SelectMode = SELECT_SIZE;
      const int minWidth = GetMinWidth();
      switch (nDragHandle) {
        case TRACK_HIT_RIGHT:
          // Keeps the track from being folded over. With the left edge at 100 the right one stops
          // at 110, or at 140 if GetMinWidth gives 40.
          m_xMin = b.left + (minWidth > 0 ? minWidth : kMinDragSize);
          m_xMax = parent.right;
          break;
        case TRACK_HIT_LEFT:
          m_xMax = b.right - (minWidth > 0 ? minWidth : kMinDragSize);
          m_xMin = parent.left;
          break;
        case TRACK_HIT_TITLE_TOP:
          m_yMax = m_TitleRect.bottom - kMinDragSize;
          m_yMin = page.top;
          break;
        case TRACK_HIT_DEPTH_RIGHT:
          // The column may widen until the head's minimum width is left beside it, and may narrow
          // to kMinDragSize.
          m_xMax = b.right - GetMinHeadWidth();
          m_xMin = m_DepthRect.left + kMinDragSize;
          break;
        case TRACK_HIT_DEPTH_LEFT:
          m_xMin = b.left + GetMinHeadWidth();
          m_xMax = m_DepthRect.right - kMinDragSize;
          break;
        case TRACK_HIT_HEAD_TOP:
          // With automatic arrangement the head may shrink to its minimum height. Otherwise its
          // top may come down as far as the top of GetUnionRect.
          m_yMax = m_bAutoArrangle ? m_HeadRect.bottom - GetMinHeadHeight() : GetUnionRect().top;
          m_yMin = page.top;
          break;
        default: break;
      }
    } else {
      m_SelectMode = SELECT_MOVE;
      m_xMin = page.left;
      m_xMax = page.right;
      // Downward a move is free and upward it ends at 0, unlike the resize cases, whose upper
      // limit is the page's top.
      m_yMin = 0;
      m_yMax = INT_MAX;
    }
    if (nDragHandle != TRACK_HIT_NONE) ::SetCursor(GetHandleCursor(view, flags, nDragHandle));
    CDrawObj::OnLButtonDown(view, flags, point);
  }
  // This stands outside the test for selection, so a track in SELECT_MOVE passes the press to its
  // children even when it is not selected itself.
  if (m_SelectMode == SELECT_MOVE) {
    corvane::focus::ToChildren(*this, &CDrawObj::OnLButtonDown, view, flags, point);
  }
  corvane::focus::Start(*this, m_pFocusObj, view);
}

void CTrackObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& rawPoint) {
  CPoint point = rawPoint;
  // Takes the old outline off the screen before the copy changes; the second call further down
  // draws the new one. The two must stay paired around every change of the copy.
  if (m_pFocusObj) m_pFocusObj->DrawFocus(view);
  if (m_SelectMode == SELECT_MOVE && m_bSelected && m_pFocusObj) {
    const CRect& body = m_pFocusObj->m_Rect;
    const int left = std::min(body.left, body.right);
    const int right = std::max(body.left, body.right);
    const int top = body.top;
    const int bottom = m_pFocusObj->m_HeadRect.bottom;
    const int dx = point.x - c_last.x;
    const int dy = point.y - c_last.y;
    // Shortens the step so that the copy stops at the limit. With right 280, m_xMax 300, c_last.x
    // 150 and the pointer at 190, point.x becomes 300 + 150 - 280 = 170, a step of 20 instead of
    // 40. A copy already at or past the limit gets no step at all. The other three directions work
    // alike.
    if (dx > 0 && right + dx > m_xMax) point.x = right < m_xMax ? m_xMax + c_last.x - right : c_last.x;
    if (dx < 0 && left + dx < m_xMin) point.x = left > m_xMin ? m_xMin + c_last.x - left : c_last.x;
    if (dy > 0 && bottom + dy > m_yMax) point.y = bottom < m_yMax ? m_yMax + c_last.y - bottom : c_last.y;
    if (dy < 0 && top + dy < m_yMin) point.y = top > m_yMin ? m_yMin + c_last.y - top : c_last.y;
    // The children get the shortened point, so their copies keep in step with this one.
    corvane::focus::ToChildren(*this, &CDrawObj::OnMouseMove, view, flags, point);
  }
  // The step is taken after the limits have corrected the point; taken earlier it would carry the
  // copy past them.
  const CPoint delta(point.x - c_last.x, point.y - c_last.y);
  if (m_pFocusObj && (m_SelectMode == SELECT_MOVE || m_SelectMode == SELECT_SIZE))
    m_pFocusObj->MoveHandle(view, nDragHandle, delta);
  if (m_pFocusObj) m_pFocusObj->DrawFocus(view);
  if (m_bSelected) {
    if (view) view->DoScroll(point);
    CDrawObj::OnMouseMove(view, flags, point);
    if (m_pFocusObj) m_pFocusObj->ShowStatus();
  }
  if (m_SelectMode == SELECT_MOVE && m_pFocusObj) {
    m_pFocusObj->m_Rect.NormalizeRect();
    HCURSOR cursor = nullptr;
    // The move cursor tells the user that a release here finds a track to take this one. Without a
    // target the arrow is shown.
    if (DropTarget()) cursor = AfxLoadModuleCursor((flags & MK_LBUTTON) ? IDC_PLOT_MOVE_DOWN : IDC_PLOT_MOVE);
    ::SetCursor(cursor ? cursor : AfxLoadSystemCursor(IDC_ARROW));
  }
}

void CTrackObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_SelectMode == SELECT_MOVE) {
    corvane::focus::ToChildren(*this, &CDrawObj::OnLButtonUp, view, flags, point);
    // An unselected track was carried along by another one's move. Its copy is discarded and the
    // drop is left to the selected object.
    if (!m_bSelected) {
      DeleteFocusObj(view);
      return;
    }
  }
  if (m_SelectMode == SELECT_NONE || !m_bSelected) return;
  if (!m_pFocusObj) {
    CDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  m_pFocusObj->ReleaseStatusBar();
  // Compares the release with the press, so a drag that returns to its starting point counts as no
  // move.
  const bool moved = point != c_down;
  if (moved && m_SelectMode == SELECT_SIZE) {
    const CRect oldBody = m_Rect;
    CTrackObj* copy = m_pFocusObj;
    // The copy's result is taken over by handle, and it must be read before DeleteFocusObj below
    // removes the copy.
    switch (nDragHandle) {
      case TRACK_HIT_TITLE_TOP: SetTitleRectHeight(copy->m_TitleRect.Height()); break;
      case TRACK_HIT_DEPTH_RIGHT:
        m_DepthRect.right = copy->m_DepthRect.right;
        SetClientRect(copy->m_ClientRect);
        break;
      case TRACK_HIT_DEPTH_LEFT:
        m_DepthRect.left = copy->m_DepthRect.left;
        SetClientRect(copy->m_ClientRect);
        break;
      case TRACK_HIT_HEAD_TOP: SetHeadRectHeight(copy->m_HeadRect.Height()); break;
      case TRACK_HIT_RIGHT:
      case TRACK_HIT_LEFT: SizeTo(copy->m_Rect); break;
      default: break;
    }
    DeleteFocusObj(view);
    // The parent hears of changed side edges alone. A new title, head or column size inside the
    // same sides is not reported as a change of width.
    if (m_Rect.left != oldBody.left || m_Rect.right != oldBody.right) {
      NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
    }
    CDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  if (moved && m_SelectMode == SELECT_MOVE) {
    m_pFocusObj->m_Rect.NormalizeRect();
    // DropTarget needs the focus copy, so it is asked before the copy is deleted, and SetRect must
    // read the copy's place first as well.
    if (CTrackObj* target = DropTarget()) {
      SetRect(m_pFocusObj->m_Rect);
      DeleteFocusObj(view);
      // A track of type PARENT_TYPE_PROPORTIONAL takes the new rectangle but stays with its
      // parent.
      if (m_nParentType != PARENT_TYPE_PROPORTIONAL) DropInto(target);
      CDrawObj::OnLButtonUp(view, flags, point);
      return;
    }
  } else if (moved) {
    CDrawObj::OnLButtonUp(view, flags, point);
    return;
  }
  // Reached after a click without movement and after a move that found no target. Since the copy
  // alone was moved, the track is still at its old place.
  DeleteFocusObj(view);
  CDrawObj::OnLButtonUp(view, flags, point);
}

// Gives the track its new body and, inside a parent that arranges its children, widens the parent
// by the same amount. Growing from 200 to 230 moves the parent's right edge from 600 to 630.
// Shrinking gives a negative amount and draws it in. In the other cases SetRect alone is enough.
void CTrackObj::SizeTo(const CRect& body) {
  auto* parent = dynamic_cast<CTrackObj*>(m_pParentObj);
  const int grow = body.Width() - m_Rect.Width();
  if (!parent || !parent->m_bAutoArrangle || m_nParentType != PARENT_TYPE_LAYOUT || grow == 0) {
    SetRect(body);
    return;
  }
  // A parent that lays its tracks out side by side would share the new
  // width out among them all: it grows by what this track grew instead,
  // so that the track takes the width the outline showed and the others keep theirs.
  {
    // The block ends before the parent is resized, so the track's notifications are silenced for
    // its own SetRect and no longer.
    track_children::NotifyOff quiet(*this);
    SetRect(body);
  }
  CRect outer = parent->GetRect();
  outer.right += grow;
  parent->SetRect(outer);
  // The change of width is passed one level further up, to the parent's own parent or, at the top,
  // to the document.
  if (CDrawObj* above = parent->GetParentObj()) above->OnChildWidthChange(parent);
  else if (m_pDocument) m_pDocument->OnChildWidthChange(parent);
}

CTrackObj* CTrackObj::DropTarget() {
  if (!m_pDocument || !m_pFocusObj) return nullptr;
  auto* target = dynamic_cast<CTrackObj*>(m_pDocument->GetLocateObject(m_pFocusObj));
  // A track inside itself would cut its subtree off the document.
  return target && !IsAncestorOf(target) ? target : nullptr;
}

// Moves the track from its parent, or from the document, to the target. It is taken out first,
// then gets the target's DepC and is added. The old parent is kept in a local because it must be
// told of the change after the track has gone elsewhere.
void CTrackObj::DropInto(CTrackObj* target) {
  CDrawObj* oldParent = m_pParentObj;
  if (oldParent) oldParent->RemoveObj(this, 0);
  else if (m_pDocument) m_pDocument->RemoveObj(this);
  OnChangeDepC(target->GetDepC(), 0);
  target->AddObj(this, PARENT_TYPE_LAYOUT);
  if (oldParent) oldParent->OnChildPosChange(this);
  else if (m_pDocument) m_pDocument->OnChildPosChange(this);
}

// ---- drop targets ----------------------------------------------------------------------------

CDrawObj* CTrackObj::GetLocateObject(CDrawObj* obj) {
  // Returns the innermost track that accepts the object, or null. An object is never its own
  // target, and this test also leaves out everything below it.
  if (!obj || obj == this) return nullptr;
  // Child tracks first, the topmost first; other children take no drops.
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos) {
    auto* child = dynamic_cast<CTrackObj*>(m_ObjList.GetPrevObj(pos));
    if (!child) continue;
    if (CDrawObj* target = child->GetLocateObject(obj)) return target;
  }
  if (auto* vok = dynamic_cast<CVokDrawObj*>(obj)) {
    const CRect head = vok->GetHeadRect();
    if (vok->GetDrawDirect() == VOK_DRAW_HORIZONTAL) {
      // A track too narrow for the object's minimum width refuses it, wherever its head lies.
      if (m_HoriVokRect.Width() < vok->GetMinWidth()) return nullptr;
      return Reachable(m_HoriVokRect).PtInRect(head.CenterPoint()) ? this : nullptr;
    }
    if (m_HeadRect.Width() < vok->GetMinWidth()) return nullptr;
    // A vertical head is judged by a point near its top instead of its centre: with its top at
    // 120, the probe lies at y 130. A tall head can thus reach below the head band and still be
    // accepted.
    const CPoint probe(head.CenterPoint().x, head.top + kVerticalHeadProbe);
    return Reachable(m_HeadRect).PtInRect(probe) ? this : nullptr;
  }
  if (auto* track = dynamic_cast<CTrackObj*>(obj)) {
    const CRect title = track->m_TitleRect;
    // A track must fit between the sides of m_TrackRect by its title, and either the title's
    // bottom or the track's top must be level with the head band. Overlapping part of the width is
    // not enough.
    const bool within = title.left >= m_TrackRect.left && title.right <= m_TrackRect.right;
    const bool level = Between(title.bottom, m_HeadRect.top, m_HeadRect.bottom) ||
                       Between(track->GetRect().top, m_HeadRect.top, m_HeadRect.bottom);
    return within && level ? this : nullptr;
  }
  return nullptr;
}

// ---- the focus copy -------------------------------------------------------------------------

void CTrackObj::CreateFocusObj(CDraxelView* view) {
  // Builds the copy that is dragged in place of the track. The rectangles are assigned after
  // CreateObj, so that they hold the track's present layout whatever CreateObj made of them. A new
  // member that DrawFocus or MoveHandle reads has to be copied here too.
  corvane::focus::Create<CTrackObj>(m_pFocusObj, view, [&](CTrackObj& copy) {
    copy.m_DepC = m_DepC;
    copy.CreateObj(m_Rect, m_pParentObj, m_pDocument, m_TopDepth, m_BottomDepth);
    copy.m_Rect = m_Rect;
    copy.m_TitleRect = m_TitleRect;
    copy.m_HeadRect = m_HeadRect;
    copy.m_HoriVokRect = m_HeadRect;
    copy.m_ClientRect = m_ClientRect;
    copy.m_DepthRect = m_DepthRect;
    copy.m_bShowDepth = m_bShowDepth;
    copy.m_bShowTitle = m_bShowTitle;
    // The copy names the track in the status bar while it is dragged.
    copy.m_Title = m_Title;
    copy.m_nDepthTrackPos = m_nDepthTrackPos;
  });
}

void CTrackObj::DeleteFocusObj(CDraxelView* view) { corvane::focus::Delete(m_pFocusObj, view); }

// ---- status texts ---------------------------------------------------------------------------

namespace {
// Accepts the handles that have a start text. InitStatusBar uses the handle as an array index and
// depends on this test to stay within the table.
bool StatusHandle() { return CDrawObj::nDragHandle >= TRACK_HIT_MOVE && CDrawObj::nDragHandle <= TRACK_HIT_HEAD_TOP; }
}  // namespace

CString CTrackObj::StatusName() const {
  if (nDragHandle == TRACK_HIT_DEPTH_RIGHT || nDragHandle == TRACK_HIT_DEPTH_LEFT)
    return LoadModuleString(IDS_TRACK_DEPTH_AREA);
  return m_Title.IsEmpty() ? LoadModuleString(IDS_TRACK_DEFAULT_TITLE) : m_Title;
}

void CTrackObj::InitStatusBar() {
  if (!StatusHandle()) return;
  // Indexed by hit code, so the entries must keep the order of the TRACK_HIT codes from
  // TRACK_HIT_MOVE to TRACK_HIT_HEAD_TOP. The column's two edges reuse the texts for right and
  // left.
  static constexpr UINT kStartTexts[] = {IDS_STATUS_MOVE,      IDS_STATUS_SIZE_RIGHT, IDS_STATUS_SIZE_LEFT,
                                         IDS_STATUS_SIZE_TITLE, IDS_STATUS_SIZE_RIGHT, IDS_STATUS_SIZE_LEFT,
                                         IDS_STATUS_SIZE_TOP};
  corvane::status::StartGesture(*this, StatusBar(), kStartTexts[nDragHandle], StatusName());
}

void CTrackObj::ShowStatus() {
  CStatusBar* bar = StatusBar();
  if (!bar || !StatusHandle()) return;
  // The figures shown belong to the part being dragged: title, depth column or head, and the whole
  // body for a move or a side edge.
  CRect r = m_Rect;
  if (nDragHandle == TRACK_HIT_TITLE_TOP) r = m_TitleRect;
  else if (nDragHandle == TRACK_HIT_DEPTH_RIGHT || nDragHandle == TRACK_HIT_DEPTH_LEFT) r = m_DepthRect;
  else if (nDragHandle == TRACK_HIT_HEAD_TOP) r = m_HeadRect;
  const CRect mm = LPtoHIMM(r);
  switch (nDragHandle) {
    case TRACK_HIT_MOVE:
      corvane::status::ShowMove(bar, mm, m_SelectMode != SELECT_MOVE);
      break;
    case TRACK_HIT_TITLE_TOP:
    case TRACK_HIT_HEAD_TOP:
      corvane::status::ShowHeight(bar, mm, true);
      break;
    default:
      corvane::status::ShowWidth(bar, mm, nDragHandle == TRACK_HIT_LEFT || nDragHandle == TRACK_HIT_DEPTH_LEFT);
      break;
  }
  // Repaints the bar at once, as paint messages otherwise wait behind the mouse messages of the
  // drag.
  bar->UpdateWindow();
}
