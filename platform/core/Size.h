/*
 * Adds and subtracts extents, and defines the CPoint operators that take a CSize. Point.h only
 * forward-declares CSize, so those bodies must wait until the class is complete here, and code
 * that uses them has to include this header.
 */
#pragma once
#include "platform/core/Point.h"

// An extent or a delta (cx, cy).
class CSize {
 public:
  LONG cx = 0;
  LONG cy = 0;

  constexpr CSize() = default;
  constexpr CSize(LONG w, LONG h) : cx(w), cy(h) {}
  // Explicit, so a point does not turn into a size unasked.
  constexpr explicit CSize(const CPoint& p) : cx(p.x), cy(p.y) {}

  constexpr bool operator==(const CSize&) const = default;
  constexpr CSize operator+(const CSize& s) const { return {cx + s.cx, cy + s.cy}; }
  constexpr CSize operator-(const CSize& s) const { return {cx - s.cx, cy - s.cy}; }
  CSize& operator+=(const CSize& s) { cx += s.cx; cy += s.cy; return *this; }
  CSize& operator-=(const CSize& s) { cx -= s.cx; cy -= s.cy; return *this; }
};

inline CPoint& CPoint::operator+=(const CSize& s) { x += s.cx; y += s.cy; return *this; }
inline CPoint& CPoint::operator-=(const CSize& s) { x -= s.cx; y -= s.cy; return *this; }
inline CPoint CPoint::operator+(const CSize& s) const { return {x + s.cx, y + s.cy}; }
inline CPoint CPoint::operator-(const CSize& s) const { return {x - s.cx, y - s.cy}; }
