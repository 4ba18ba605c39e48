/*
 * Keeps the body rectangle of a plot object and answers where its handles are and what a point or
 * a rubber band meets. HitTest turns a point into a handle number, and MoveHandle takes that
 * number back to move the body or reshape it. Handle squares are built from GetHandlePoint, so a
 * subclass that overrides it moves drawing and hit testing together.
 */
#include "suite/plotbase/DrawObj.h"

#include "platform/ui/Cursor.h"
#include "suite/plotbase/DraxelDoc.h"

void CDrawObj::SetRect(const CRect& rect) {
  // Callers may pass swapped edges; the stored body always has left <= right and top <= bottom.
  CRect normal = rect;
  normal.NormalizeRect();
  m_Rect = normal;
}

void CDrawObj::Move(const CPoint& offset) {
  if (offset.x == 0 && offset.y == 0) return;
  m_Rect.OffsetRect(offset.x, offset.y);
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->Move(offset);
}

void CDrawObj::MoveHandle(CDraxelView*, int handle, const CPoint& delta) {
  if (delta.x == 0 && delta.y == 0) return;
  if (handle == 0) {
    Move(delta);
    MarkModified();
    return;
  }
  // The edges are changed on a copy, so an unknown handle or an unchanged result leaves the body
  // and the modified state alone.
  CRect r = m_Rect;
  switch (handle) {
    case 1: r.left += delta.x; r.top += delta.y; break;
    case 2: r.top += delta.y; break;
    case 3: r.right += delta.x; r.top += delta.y; break;
    case 4: r.right += delta.x; break;
    case 5: r.right += delta.x; r.bottom += delta.y; break;
    case 6: r.bottom += delta.y; break;
    case 7: r.left += delta.x; r.bottom += delta.y; break;
    case 8: r.left += delta.x; break;
    default: return;
  }
  if (r == m_Rect) return;
  // An edge dragged past its opposite is swapped back by SetRect: with left 100 and right 200,
  // handle 8 moved by 150 gives 250 and 200, stored as 200 to 250.
  SetRect(r);
  MarkModified();
}

CRect CDrawObj::GetMaxRect() {
  CRect r = m_Rect;
  r.NormalizeRect();
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    const CRect child = m_ObjList.GetNextObj(pos)->GetMaxRect();
    r |= child;
  }
  return r;
}

int CDrawObj::GetHandleCount() { return 8; }

CPoint CDrawObj::BoxHandlePoint(int handle, const CRect& box, int midY, const CRect& topRow, const CPoint& none) {
  const int cx = box.left + box.Width() / 2;
  switch (handle) {
    case 1: return CPoint(topRow.left, topRow.top);
    case 2: return CPoint(cx, topRow.top);
    case 3: return CPoint(topRow.right, topRow.top);
    case 4: return CPoint(box.right, midY);
    case 5: return CPoint(box.right, box.bottom);
    case 6: return CPoint(cx, box.bottom);
    case 7: return CPoint(box.left, box.bottom);
    case 8: return CPoint(box.left, midY);
    default: return none;
  }
}

CPoint CDrawObj::GetHandlePoint(int handle) {
  // A number outside 1 to 8 comes back as the point (handle, handle), not as an error.
  return BoxHandlePoint(handle, m_Rect, m_Rect.top + m_Rect.Height() / 2, m_Rect, CPoint(handle, handle));
}

CRect CDrawObj::GetHandleRect(CDraxelView*, int handle) {
  const CPoint p = GetHandlePoint(handle);
  // Half of 6 is 3, so a handle at (100, 50) covers 97 to 103 across and 47 to 53 down.
  const int half = kHandleSize / 2;
  return CRect(p.x - half, p.y - half, p.x + half, p.y + half);
}

HCURSOR CDrawObj::GetHandleCursor(CDraxelView*, UINT, int handle) {
  switch (handle) {
    case 0: return AfxLoadSystemCursor(IDC_SIZEALL);
    case 1: case 5: return AfxLoadSystemCursor(IDC_SIZENWSE);
    case 2: case 6: return AfxLoadSystemCursor(IDC_SIZENS);
    case 3: case 7: return AfxLoadSystemCursor(IDC_SIZENESW);
    case 4: case 8: return AfxLoadSystemCursor(IDC_SIZEWE);
    default: return AfxLoadSystemCursor(IDC_ARROW);
  }
}

int CDrawObj::HitTest(CDraxelView* view, const CPoint& point) {
  // Handles go before the body because their squares overlap it; where two squares overlap on a
  // small body, the lower number wins.
  if (m_bSelected) {
    const int count = GetHandleCount();
    for (int handle = 1; handle <= count; ++handle) {
      CRect r = GetHandleRect(view, handle);
      r.NormalizeRect();
      if (r.PtInRect(point)) return handle;
    }
  }
  CRect body = m_Rect;
  body.NormalizeRect();
  return body.PtInRect(point) ? 0 : -1;
}

BOOL CDrawObj::Intersects(const CRect& rect) {
  CRect band = rect;
  band.NormalizeRect();
  CRect mine = GetMaxRect();
  // A band with no width or height still meets what it crosses.
  band.InflateRect(0, 0, band.Width() == 0 ? 1 : 0, band.Height() == 0 ? 1 : 0);
  // An empty rectangle intersects nothing, so a vertical line at x 100 is tested as 100 to 101.
  mine.InflateRect(0, 0, mine.Width() == 0 ? 1 : 0, mine.Height() == 0 ? 1 : 0);
  CRect common;
  return common.IntersectRect(band, mine);
}
