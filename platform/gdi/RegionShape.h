#pragma once
#include <vector>

#include "platform/core/Rect.h"

// The geometry of one region: a rectangle, a polygon or the ellipse inscribed
// in a rectangle. Right and bottom edges are outside, as for rectangles.
struct RegionShape {
  enum class Kind { Rect, Polygon, Ellipse };
  Kind kind = Kind::Rect;
  CRect box;                  // the rectangle, or the ellipse's bounds
  std::vector<CPoint> points; // polygon corners
  int fillMode = 1;           // ALTERNATE or WINDING, for polygons

  CRect Bounds() const;
  bool Contains(CPoint p) const;
  void Offset(int dx, int dy);
  bool operator==(const RegionShape&) const = default;
};
