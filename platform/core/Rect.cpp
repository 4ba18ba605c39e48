/*
 * Puts rectangle edges in order, intersects and joins rectangles, and prints points, sizes and
 * rectangles.
 */
#include "platform/core/Rect.h"

#include <algorithm>
#include <ostream>
#include <utility>

void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool CRect::IntersectRect(const CRect& a, const CRect& b) {
  // The result is built in r before this is written, so operator&= can pass this as a. Rectangles
  // that only touch do not overlap: (0,0)-(10,10) and (10,0)-(20,10) give left 10 and right 10, so
  // the answer is false.
  CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom));
  if (a.IsRectEmpty() || b.IsRectEmpty() || r.IsRectEmpty()) {
    SetRectEmpty();
    return false;
  }
  *this = r;
  return true;
}

bool CRect::UnionRect(const CRect& a, const CRect& b) {
  const bool aEmpty = a.IsRectEmpty();
  const bool bEmpty = b.IsRectEmpty();
  if (aEmpty && bEmpty) {
    SetRectEmpty();
    return false;
  }
  // An empty input must not stretch the result: (0,0)-(0,0) joined with (5,5)-(9,9) stays
  // (5,5)-(9,9).
  if (aEmpty) {
    *this = b;
  } else if (bEmpty) {
    *this = a;
  } else {
    *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
  }
  return true;
}

std::ostream& operator<<(std::ostream& os, const CPoint& p) { return os << '(' << p.x << ", " << p.y << ')'; }

std::ostream& operator<<(std::ostream& os, const CSize& s) { return os << '[' << s.cx << " x " << s.cy << ']'; }

std::ostream& operator<<(std::ostream& os, const CRect& r) {
  return os << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}
