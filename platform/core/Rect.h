#pragma once
#include <iosfwd>

#include "platform/core/Size.h"

// A rectangle with the framework's semantics: left and top are inside,
// right and bottom are outside; a rectangle whose width or height is not
// positive is empty.
class CRect {
 public:
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;

  constexpr CRect() = default;
  constexpr CRect(LONG l, LONG t, LONG r, LONG b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(const CPoint& topLeft, const CPoint& bottomRight)
      : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
  constexpr CRect(const CPoint& topLeft, const CSize& size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

  constexpr LONG Width() const { return right - left; }
  constexpr LONG Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  constexpr bool PtInRect(const CPoint& p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }

  void SetRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void NormalizeRect();
  void InflateRect(LONG d) { InflateRect(d, d); }
  void InflateRect(LONG dx, LONG dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
  void InflateRect(LONG l, LONG t, LONG r, LONG b) { left -= l; top -= t; right += r; bottom += b; }
  void DeflateRect(LONG d) { InflateRect(-d, -d); }
  void DeflateRect(LONG dx, LONG dy) { InflateRect(-dx, -dy); }
  void DeflateRect(LONG l, LONG t, LONG r, LONG b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(LONG dx, LONG dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(const CPoint& d) { OffsetRect(d.x, d.y); }
  void OffsetRect(const CSize& d) { OffsetRect(d.cx, d.cy); }
  // Both set this to the result and return whether it is non-empty; an empty
  // result of IntersectRect is the null rectangle, and UnionRect leaves
  // empty inputs out, as the framework does.
  bool IntersectRect(const CRect& a, const CRect& b);
  bool UnionRect(const CRect& a, const CRect& b);

  constexpr bool operator==(const CRect&) const = default;
  CRect& operator+=(const CPoint& d) { OffsetRect(d); return *this; }
  CRect& operator-=(const CPoint& d) { OffsetRect(-d.x, -d.y); return *this; }
  CRect operator+(const CPoint& d) const { CRect r(*this); r.OffsetRect(d); return r; }
  CRect operator-(const CPoint& d) const { CRect r(*this); r.OffsetRect(-d.x, -d.y); return r; }
  CRect& operator&=(const CRect& r) { IntersectRect(*this, r); return *this; }
  CRect& operator|=(const CRect& r) { UnionRect(*this, r); return *this; }
  CRect operator&(const CRect& r) const { CRect x; x.IntersectRect(*this, r); return x; }
  CRect operator|(const CRect& r) const { CRect x; x.UnionRect(*this, r); return x; }
};

// Readable values in test failures and diagnostics.
std::ostream& operator<<(std::ostream& os, const CPoint& p);
std::ostream& operator<<(std::ostream& os, const CSize& s);
std::ostream& operator<<(std::ostream& os, const CRect& r);
