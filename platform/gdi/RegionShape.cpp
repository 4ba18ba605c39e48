/*
 * Answers bounds and hit tests for a region's geometry and moves it. A hit test samples the centre
 * of the pixel, half a unit right of and below its corner, so that pixels along the right and
 * bottom edges fall outside. Polygons are decided by a winding number, ellipses by their equation.
 */
#include "platform/gdi/RegionShape.h"

#include <algorithm>

#include "platform/gdi/GdiDefs.h"

namespace {

// Winding number of the polygon around the pixel centre of p.
int WindingAt(const std::vector<CPoint>& pts, double px, double py) {
  int winding = 0;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const CPoint& a = pts[i];
    const CPoint& b = pts[(i + 1) % n];
    const bool upward = a.y <= py && b.y > py;
    const bool downward = b.y <= py && a.y > py;
    if (!upward && !downward) continue;
    // Only edges that cross the height py get here, so b.y differs from a.y and the division is
    // never by zero; horizontal edges were skipped above.
    const double t = (py - a.y) / static_cast<double>(b.y - a.y);
    const double x = a.x + t * (b.x - a.x);
    if (x > px) winding += upward ? 1 : -1;
  }
  return winding;
}

}  // namespace

CRect RegionShape::Bounds() const {
  if (kind != Kind::Polygon) return box;
  if (points.empty()) return CRect();
  CRect r(points[0].x, points[0].y, points[0].x, points[0].y);
  for (const CPoint& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

bool RegionShape::Contains(CPoint p) const {
  const double px = p.x + 0.5;
  const double py = p.y + 0.5;
  switch (kind) {
    case Kind::Rect: return box.PtInRect(p);
    case Kind::Ellipse: {
      if (box.IsRectEmpty()) return false;
      const double rx = box.Width() / 2.0;
      const double ry = box.Height() / 2.0;
      const double dx = (px - box.left - rx) / rx;
      const double dy = (py - box.top - ry) / ry;
      // In a box (0,0)-(4,4), pixel (0,0) gives 0.5625 + 0.5625 = 1.125 and is outside, while
      // pixel (1,0) gives 0.0625 + 0.5625 = 0.625 and is inside.
      return dx * dx + dy * dy <= 1.0;
    }
    case Kind::Polygon: {
      if (points.size() < 3) return false;
      const int w = WindingAt(points, px, py);
      // Where an outline goes round twice, w is 2: inside for WINDING, outside for ALTERNATE. An
      // odd negative w leaves -1 as remainder, hence the test against 0 and not 1.
      return fillMode == WINDING ? w != 0 : (w % 2) != 0;
    }
  }
  return false;
}

void RegionShape::Offset(int dx, int dy) {
  box.OffsetRect(dx, dy);
  for (CPoint& p : points) p.Offset(dx, dy);
}
