/*
 * Turns mouse input into moves and resizes, with matching cursors and status texts. The code from
 * HitTest is kept in the static nDragHandle and steers the gesture: 0 moves, 1 drags the right
 * edge, 2 the left, 3 the head's top, and -1 means no hit. A press sets the limits and starts the
 * focus copy, mouse moves shift that copy alone, and the release takes over its rectangles,
 * deletes it and informs the parent. Moving onto a track also hands the object to that track.
 */
#include <climits>

#include "module/objects/base/EdgeReach.h"
#include "module/objects/base/FocusCopy.h"
#include "module/objects/base/StatusPanes.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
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

// The band above the body that moves an object whose head is hidden.
constexpr int kHiddenHeadBand = 5;
// The head's lowest units are left to the track.
constexpr int kHeadFoot = 5;
// A size handle never makes an object narrower than this.
constexpr int kMinDragWidth = 10;

// Gives null for a null pointer and for objects that are not tracks, so callers need a single
// test.
CTrackObj* AsTrack(CDrawObj* obj) { return dynamic_cast<CTrackObj*>(obj); }
}  // namespace

// ---- hit codes, handles and cursors ------------------------------------------

int CVokDrawObj::HitTest(CDraxelView*, const CPoint& point) {
  const CRect head = GetHeadRect();
  // While editing is off the head still reacts, but with code 10, on which OnLButtonDown starts no
  // drag.
  if (!EditingEnabled() || !TemplateEditing()) return head.PtInRect(point) ? 10 : -1;
  // The edges are tried before the inside, since a point near an edge may lie in the head as well
  // and would otherwise start a move. At a corner the side wins over the top.
  if (m_bShowHead) {
    if (Near(point.x, head.right) && Between(point.y, head.top, head.bottom)) return 1;
    if (Near(point.x, head.left) && Between(point.y, head.top, head.bottom)) return 2;
    if (Near(point.y, head.top) && Between(point.x, head.left, head.right)) return 3;
  } else if (Between(point.x, m_Rect.left, m_Rect.right) && point.y >= m_Rect.top - kHiddenHeadBand &&
             point.y < m_Rect.top) {
    return 0;
  }
  CRect upper = head;
  // PtInRect leaves out the bottom line, so a head at 0..40 moves the object for y from 0 to 34.
  upper.bottom -= kHeadFoot;
  if (upper.PtInRect(point)) return 0;
  // Inside a track's layout the body is no handle; elsewhere its sides resize and its inside
  // moves.
  if (m_nParentType == PARENT_TYPE_LAYOUT) return -1;
  const bool alongBody = Between(point.y, m_Rect.top, m_Rect.bottom);
  if (alongBody && Near(point.x, m_Rect.right)) return 1;
  if (alongBody && Near(point.x, m_Rect.left)) return 2;
  return m_Rect.PtInRect(point) ? 0 : -1;
}

HCURSOR CVokDrawObj::GetHandleCursor(CDraxelView*, UINT flags, int handle) {
  switch (handle) {
    case 0:
      if (!m_bShowHead && m_SelectMode != SELECT_MOVE) {
        if (HCURSOR own = AfxLoadModuleCursor(IDC_VOK_MOVE_HIDDEN_HEAD)) return own;
      }
      // A module cursor that fails to load gives way to the system's move cursor, so the handle
      // still shows its purpose.
      if (HCURSOR move = AfxLoadModuleCursor((flags & MK_LBUTTON) ? IDC_PLOT_MOVE_DOWN : IDC_PLOT_MOVE)) return move;
      return AfxLoadSystemCursor(IDC_SIZEALL);
    case 1:
    case 2: return AfxLoadSystemCursor(IDC_SIZEWE);
    case 3: return AfxLoadSystemCursor(IDC_SIZENS);
    case 9: return AfxLoadSystemCursor(IDC_CROSS);
    default: return AfxLoadSystemCursor(IDC_ARROW);
  }
}

CPoint CVokDrawObj::GetHandlePoint(int handle) {
  // The top row stands on the head (on the body while the head is hidden), the middle row at the head's middle.
  const int top = m_bShowHead ? m_HeadRect.top : m_Rect.top;
  const CRect topRow(m_HeadRect.left, top, m_HeadRect.right, top);
  return BoxHandlePoint(handle, m_Rect, m_HeadRect.top + m_HeadRect.Height() / 2, topRow, CPoint(handle, handle));
}

void CVokDrawObj::MoveHandle(CDraxelView*, int handle, const CPoint& delta) {
  // OnMouseMove calls this on the focus copy with the step since the last position. A side takes
  // body and head along by the same amount, while handle 3 moves the head's top alone. A step that
  // EdgeAllowed refuses is dropped whole, not shortened.
  if (delta.x == 0 && delta.y == 0) return;
  const CRect before = m_Rect;
  switch (handle) {
    case 0: Move(delta); break;
    case 1:
      if (delta.x != 0 && EdgeAllowed(m_Rect.right + delta.x, delta.x, m_xMin, m_xMax)) {
        m_Rect.right += delta.x;
        m_HeadRect.right += delta.x;
      }
      break;
    case 2:
      if (delta.x != 0 && EdgeAllowed(m_Rect.left + delta.x, delta.x, m_xMin, m_xMax)) {
        m_Rect.left += delta.x;
        m_HeadRect.left += delta.x;
      }
      break;
    case 3:
      if (delta.y != 0 && EdgeAllowed(m_HeadRect.top + delta.y, delta.y, m_yMin, m_yMax)) m_HeadRect.top += delta.y;
      break;
    default: return;
  }
  if (m_Rect != before) MarkModified();
}

// ---- the drag -------------------------------------------------------------------

void CVokDrawObj::SetDragLimits() {
  const CRect page = PageRect();
  // A miss (-1) is set up like a move. A move is held to the page across and has no lower bound.
  if (nDragHandle <= 0) {
    m_SelectMode = SELECT_MOVE;
    m_xMin = page.left;
    m_xMax = page.right;
    m_yMin = 0;
    m_yMax = INT_MAX;
    return;
  }
  m_SelectMode = SELECT_SIZE;
  // The head may reach over its track's area for objects of its direction.
  CTrackObj* track = AsTrack(m_pParentObj);
  const bool inTrack = track && m_nParentType == PARENT_TYPE_LAYOUT;
  const CRect area = !inTrack ? page
                     : m_nDrawDirect == VOK_DRAW_HORIZONTAL ? track->GetHoriVokRect()
                                                             : track->GetHeadRect();
  const int minWidth = GetMinWidth() > 0 ? GetMinWidth() : kMinDragWidth;
  // Each sizing handle sets the limits of its own axis; the other pair keeps older values, which
  // MoveHandle does not read for that handle. With the left edge at 100 and a minimum width of 10,
  // the right edge may not go below 110.
  if (nDragHandle == 1) {
    m_xMin = m_Rect.left + minWidth;
    m_xMax = area.right;
  } else if (nDragHandle == 2) {
    m_xMax = m_Rect.right - minWidth;
    m_xMin = area.left;
  } else if (nDragHandle == 3) {
    m_yMax = m_HeadRect.bottom - GetMinHeight();
    m_yMin = page.top;
  }
}

void CVokDrawObj::OnLButtonDown(CDraxelView* view, UINT flags, const CPoint& point) {
  if (m_bSelected) {
    nDragHandle = HitTest(view, point);
    // Leaves before the limits, the children and the focus copy are touched.
    if (nDragHandle == 10) return;
    SetDragLimits();
    if (nDragHandle != -1) ::SetCursor(GetHandleCursor(view, flags, nDragHandle));
    CDrawObj::OnLButtonDown(view, flags, point);
  }
  corvane::focus::ToChildren(*this, &CDrawObj::OnLButtonDown, view, flags, point);
  // Comes last because the focus copy's outline depends on nDragHandle, which the hit test above
  // has just set.
  corvane::focus::Start(*this, m_pFocusObj, view);
}

void CVokDrawObj::CutToLimits(CPoint& point) const {
  // Needs a focus copy; OnMouseMove checks for one before the call.
  CRect head = m_pFocusObj->m_HeadRect;
  head.NormalizeRect();
  const int dx = point.x - c_last.x;
  const int dy = point.y - c_last.y;
  // The pointer is pulled back so that the head stops exactly at the limit. With m_xMax 500,
  // head.right 480 and c_last.x 200, a pointer at 240 would bring the edge to 520; it becomes 500
  // + 200 - 480 = 220, a step of 20. A head already at or past the limit gets c_last.x, so it does
  // not move that way. The other three sides work alike.
  if (dx > 0 && head.right + dx > m_xMax) point.x = head.right < m_xMax ? m_xMax + c_last.x - head.right : c_last.x;
  if (dx < 0 && head.left + dx < m_xMin) point.x = head.left > m_xMin ? m_xMin + c_last.x - head.left : c_last.x;
  if (dy > 0 && head.bottom + dy > m_yMax) point.y = head.bottom < m_yMax ? m_yMax + c_last.y - head.bottom : c_last.y;
  if (dy < 0 && head.top + dy < m_yMin) point.y = head.top > m_yMin ? m_yMin + c_last.y - head.top : c_last.y;
}

void CVokDrawObj::OnMouseMove(CDraxelView* view, UINT flags, const CPoint& rawPoint) {
  CPoint point = rawPoint;
  // Erases the outline by drawing it again in XOR mode; this must happen before MoveHandle changes
  // the copy.
  if (m_pFocusObj) m_pFocusObj->DrawFocus(view);
  if (m_SelectMode == SELECT_MOVE && m_bSelected && m_pFocusObj) CutToLimits(point);
  // The step is fixed before the children and the base class see the event, so nothing they do to
  // c_last can alter it.
  const CPoint delta(point.x - c_last.x, point.y - c_last.y);
  // The children get the uncut point, because the limits belong to this object's own drag.
  corvane::focus::ToChildren(*this, &CDrawObj::OnMouseMove, view, flags, rawPoint);
  if (m_pFocusObj) {
    m_pFocusObj->MoveHandle(view, nDragHandle, delta);
    m_pFocusObj->DrawFocus(view);
  }
  if (m_bSelected) {
    if (view) view->DoScroll(point);
    CDrawObj::OnMouseMove(view, flags, point);
    if (m_pFocusObj) m_pFocusObj->ShowStatus();
  }
  if (m_SelectMode == SELECT_MOVE && m_pDocument && m_pFocusObj) {
    HCURSOR cursor = nullptr;
    // The move cursor shows over a track, the one place where OnLButtonUp accepts a moved object;
    // elsewhere the arrow tells that a drop changes nothing.
    if (AsTrack(m_pDocument->GetLocateObject(m_pFocusObj)))
      cursor = AfxLoadModuleCursor((flags & MK_LBUTTON) ? IDC_PLOT_MOVE_DOWN : IDC_PLOT_MOVE);
    ::SetCursor(cursor ? cursor : AfxLoadSystemCursor(IDC_ARROW));
  }
}

void CVokDrawObj::OnLButtonUp(CDraxelView* view, UINT flags, const CPoint& point) {
  corvane::focus::ToChildren(*this, &CDrawObj::OnLButtonUp, view, flags, point);
  if (m_SelectMode == SELECT_NONE) return;
  // Without a selection or a copy there is no result to take over, so the gesture is just cleaned
  // up.
  if (!m_bSelected || !m_pFocusObj) {
    DeleteFocusObj(view);
    return;
  }
  const int mode = m_SelectMode;
  m_pFocusObj->ReleaseStatusBar();
  // Dragging can carry one edge past its opposite, which leaves a rectangle with negative width or
  // height.
  m_pFocusObj->m_Rect.NormalizeRect();
  m_pFocusObj->m_HeadRect.NormalizeRect();
  // The track is looked up from the copy's position, so this has to come before the copy is
  // deleted.
  CTrackObj* target = m_pDocument ? AsTrack(m_pDocument->GetLocateObject(m_pFocusObj)) : nullptr;
  const CRect oldHead = m_HeadRect;
  // A move that ends outside a track leaves the object where it was. A resize hands over the head
  // rectangle alone.
  if (mode == SELECT_MOVE && target) {
    SetRect(m_pFocusObj->m_Rect);
    SetHeadRect(m_pFocusObj->m_HeadRect);
  } else if (mode == SELECT_SIZE) {
    SetHeadRect(m_pFocusObj->m_HeadRect);
  }
  DeleteFocusObj(view);
  // The comparison with the old head keeps a plain click from rearranging the track. Objects with
  // a proportional parent take the new position but stay with that parent.
  if (mode == SELECT_MOVE && target && m_nParentType != PARENT_TYPE_PROPORTIONAL && m_HeadRect != oldHead)
    ChangeTrack(target);
  else if (mode == SELECT_SIZE)
    ReportHeadSize(oldHead);
  CDrawObj::OnLButtonUp(view, flags, point);
}

// Also runs for a drop on the object's own track: it is then removed with flag 0 and added again,
// and no position change is reported. On a real change of parent, the old parent, or the document
// if there was none, is told after the object has its new place.
void CVokDrawObj::ChangeTrack(CTrackObj* target) {
  CDrawObj* oldParent = m_pParentObj;
  const bool leaves = oldParent != target;
  if (oldParent) oldParent->RemoveObj(this, leaves ? 1 : 0);
  else if (m_pDocument) m_pDocument->RemoveObj(this);
  OnChangeDepC(target->GetDepC(), 0);
  target->AddObj(this, PARENT_TYPE_LAYOUT);
  SetWellName(target->m_WellName);
  if (!leaves) return;
  if (oldParent) oldParent->OnChildPosChange(this);
  else if (m_pDocument) m_pDocument->OnChildPosChange(this);
}

void CVokDrawObj::ReportHeadSize(const CRect& oldHead) {
  // Compares edges, not sizes, so dragging one side reports a width change and dragging the top a
  // height change.
  if (m_HeadRect.left != oldHead.left || m_HeadRect.right != oldHead.right) {
    NotifyParent(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED);
  }
  if (m_HeadRect.top != oldHead.top || m_HeadRect.bottom != oldHead.bottom) {
    NotifyParent(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED);
  }
}

// ---- the focus copy ---------------------------------------------------------------

void CVokDrawObj::CopyShapeTo(CVokDrawObj& copy) const {
  // Name and direction are set before CreateObj runs. The rectangles, head flag and alias follow
  // it, so they hold whatever CreateObj puts there.
  copy.m_VokObjName = m_VokObjName;
  copy.m_nDrawDirect = m_nDrawDirect;
  copy.CreateObj(m_WellName, m_ObjName, m_Rect, m_pParentObj, m_pDocument);
  copy.m_nObjType = m_nObjType;
  copy.m_Rect = m_Rect;
  copy.m_bShowHead = m_bShowHead;
  copy.m_HeadRect = m_HeadRect;
  copy.m_AliasName = m_AliasName;
  copy.m_HeadPen.lopnWidth.x = 1;
}

void CVokDrawObj::CreateFocusObj(CDraxelView* view) {
  corvane::focus::Create<CVokDrawObj>(m_pFocusObj, view, [&](CVokDrawObj& copy) { CopyShapeTo(copy); });
}

void CVokDrawObj::DeleteFocusObj(CDraxelView* view) { corvane::focus::Delete(m_pFocusObj, view); }

// ---- status texts ------------------------------------------------------------------

namespace {
// Guards the index into kStartTexts, which has five entries for handles 0 to 4; -1 and 10 are kept
// out.
bool StatusHandle() { return CDrawObj::nDragHandle >= 0 && CDrawObj::nDragHandle <= 4; }
}  // namespace

void CVokDrawObj::InitStatusBar() {
  if (!StatusHandle()) return;
  static constexpr UINT kStartTexts[] = {IDS_STATUS_MOVE, IDS_STATUS_SIZE_RIGHT, IDS_STATUS_SIZE_LEFT,
                                         IDS_STATUS_SIZE_TOP, IDS_STATUS_SIZE_TOP};
  corvane::status::StartGesture(*this, StatusBar(), kStartTexts[nDragHandle], m_AliasName);
}

void CVokDrawObj::ShowStatus() {
  CStatusBar* bar = StatusBar();
  if (!bar || !StatusHandle()) return;
  const CRect mm = LPtoHIMM(m_HeadRect);
  switch (nDragHandle) {
    case 0:
      corvane::status::ShowMove(bar, mm, m_SelectMode != SELECT_MOVE);
      break;
    case 1:
    case 2:
      corvane::status::ShowWidth(bar, mm, nDragHandle == 2);
      break;
    default:
      corvane::status::ShowHeight(bar, mm, nDragHandle == 3);
      break;
  }
}

// ---- direction and head ------------------------------------------------------------

void CVokDrawObj::SetDrawDirect(int direction) {
  if (direction == m_nDrawDirect) return;
  m_nDrawDirect = direction;
  CRect head = m_HeadRect;
  // A head too large for the new direction is cut: a horizontal one keeps its top edge, a vertical
  // one its right edge.
  if (direction == VOK_DRAW_HORIZONTAL && head.Height() > kHeadHeight) head.bottom = head.top + kHeadHeight;
  if (direction == VOK_DRAW_VERTICAL && head.Width() > kHeadWidth) head.left = head.right - kHeadWidth;
  SetHeadRect(head);
  if (CTrackObj* track = AsTrack(m_pParentObj)) {
    track->DoVertArrangle();
    track->SetClientRect(track->GetClientRect());
  }
  if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}

void CVokDrawObj::OnHeadShowChange() {
  CTrackObj* track = AsTrack(m_pParentObj);
  if (!track || m_nParentType != PARENT_TYPE_LAYOUT) return;
  track->DoVertArrangle();
  track->Invalidate();
}

// This default leaves both references untouched and returns 0.
int CVokDrawObj::GetCurveValue(float&, float&, int, const CPoint&) { return 0; }
