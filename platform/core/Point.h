#pragma once
#include "platform/core/WinTypes.h"

class CSize;

// A point in plot or device units (32-bit, Y growing downward).
class CPoint {
 public:
  LONG x = 0;
  LONG y = 0;

  constexpr CPoint() = default;
  constexpr CPoint(LONG px, LONG py) : x(px), y(py) {}

  void Offset(LONG dx, LONG dy) { x += dx; y += dy; }
  void Offset(const CPoint& d) { x += d.x; y += d.y; }
  void SetPoint(LONG px, LONG py) { x = px; y = py; }

  constexpr bool operator==(const CPoint&) const = default;
  CPoint& operator+=(const CPoint& d) { x += d.x; y += d.y; return *this; }
  CPoint& operator-=(const CPoint& d) { x -= d.x; y -= d.y; return *this; }
  constexpr CPoint operator+(const CPoint& d) const { return {x + d.x, y + d.y}; }
  // Point minus point is the delta between them, as the framework gives it.
  constexpr CPoint operator-(const CPoint& d) const { return {x - d.x, y - d.y}; }
  constexpr CPoint operator-() const { return {-x, -y}; }
  CPoint& operator+=(const CSize& s);
  CPoint& operator-=(const CSize& s);
  CPoint operator+(const CSize& s) const;
  CPoint operator-(const CSize& s) const;
};
