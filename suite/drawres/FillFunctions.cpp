/*
 * Fills boxes, polygons and the area between two point runs with a pattern brush. The public
 * functions return without drawing when the brush, the context or the points cannot give an area.
 * A curve fill becomes polygons first: one ring for the whole area, or the pieces SideRuns cuts
 * out for one side. Polygons go through FillPolygons, which prepares the context for the brush and
 * draws them in a single call, while a box goes straight to FillRect.
 */
#include "suite/drawres/FillFunctions.h"

#include <cmath>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/SymbolFillScope.h"

namespace {

using Polygons = std::vector<std::vector<CPoint>>;

bool CanFill(const CBitmapBrush* brush, const CDC* dc) { return brush && dc && !brush->PaintsNothing(); }

// Polygons of fewer than three points are dropped. The rest share one flat point array with a
// length per polygon, the form PolyPolygon takes, and the null pen keeps outlines away.
void FillPolygons(const Polygons& polygons, CBitmapBrush* brush, CDC* dc) {
  std::vector<CPoint> points;
  std::vector<int> counts;
  for (const auto& polygon : polygons) {
    if (polygon.size() < 3) continue;
    points.insert(points.end(), polygon.begin(), polygon.end());
    counts.push_back(static_cast<int>(polygon.size()));
  }
  if (counts.empty()) return;
  CSymbolFillScope colours(*dc, *brush);
  CSelectGuard<CBrush> selectBrush(*dc, brush);
  CSelectGuard<CPen> selectPen(*dc, static_cast<CPen*>(GetStockObject(NULL_PEN)));
  if (counts.size() == 1) {
    dc->Polygon(points.data(), counts[0]);
  } else {
    dc->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
  }
}

CPoint Between(CPoint a, CPoint b, double t) {
  return CPoint(static_cast<int>(std::lround(a.x + (b.x - a.x) * t)),
                static_cast<int>(std::lround(a.y + (b.y - a.y) * t)));
}

// One polygon per stretch where the kept side holds: the first line forward,
// the second back, closed at the crossings of the two lines.
Polygons SideRuns(const CPoint* first, const CPoint* second, int count, int side) {
  // With first x 10 and second x 4 the difference is 6, so the left side is kept. At 0 the lines
  // touch and neither side is kept.
  auto kept = [side](long d) { return side == FILL_SIDE_LEFT ? d > 0 : d < 0; };
  Polygons runs;
  std::vector<CPoint> a;
  std::vector<CPoint> b;
  auto close = [&]() {
    // Both lists are emptied even when the stretch is too short for a polygon, so the next one
    // starts clean.
    if (a.size() + b.size() >= 3) {
      std::vector<CPoint> polygon(a);
      polygon.insert(polygon.end(), b.rbegin(), b.rend());
      runs.push_back(std::move(polygon));
    }
    a.clear();
    b.clear();
  };
  long previous = 0;
  for (int i = 0; i < count; ++i) {
    const long d = static_cast<long>(first[i].x) - second[i].x;
    if (i > 0 && kept(previous) != kept(d)) {
      // The share of the step at which the difference reaches 0: from 6 to -2 it is 6 / 8 = 0.75.
      // The divisor cannot be 0, because equal differences would give the same kept result.
      const double t = static_cast<double>(previous) / static_cast<double>(previous - d);
      const CPoint ca = Between(first[i - 1], first[i], t);
      const CPoint cb = Between(second[i - 1], second[i], t);
      if (kept(previous)) {
        a.push_back(ca);
        b.push_back(cb);
        close();
      } else {
        a.push_back(ca);
        b.push_back(cb);
      }
    }
    if (kept(d)) {
      a.push_back(first[i]);
      b.push_back(second[i]);
    }
    previous = d;
  }
  // A stretch still kept at the last point has no crossing to close it.
  close();
  return runs;
}

}  // namespace

void FillBox(int left, int top, int right, int bottom, CBitmapBrush* brush, CDC* dc) {
  if (!CanFill(brush, dc)) return;
  CRect box(left, top, right, bottom);
  // Corners may come in any order.
  box.NormalizeRect();
  if (box.IsRectEmpty()) return;
  CSymbolFillScope colours(*dc, *brush);
  dc->FillRect(&box, brush);
}

void FillPoly(const CPoint* points, int count, CBitmapBrush* brush, CDC* dc) {
  if (!CanFill(brush, dc) || !points || count < 3) return;
  FillPolygons({std::vector<CPoint>(points, points + count)}, brush, dc);
}

void FillCurve(const CPoint* first, const CPoint* second, int count, CBitmapBrush* brush, CDC* dc, int side) {
  if (!CanFill(brush, dc) || !first || !second || count < 2) return;
  if (side == FILL_SIDE_LEFT || side == FILL_SIDE_RIGHT) {
    FillPolygons(SideRuns(first, second, count, side), brush, dc);
    return;
  }
  std::vector<CPoint> polygon(first, first + count);
  // The second run is added backwards, so the ring goes down one line and returns along the other.
  for (int i = count - 1; i >= 0; --i) polygon.push_back(second[i]);
  FillPolygons({std::move(polygon)}, brush, dc);
}

void FillCurve(int baseX, const CPoint* points, int count, CBitmapBrush* brush, CDC* dc, int side) {
  if (!CanFill(brush, dc) || !points || count < 2) return;
  std::vector<CPoint> base(static_cast<size_t>(count));
  // Each base point takes its partner's y, so SideRuns compares x values at one height.
  for (int i = 0; i < count; ++i) base[static_cast<size_t>(i)] = CPoint(baseX, points[i].y);
  FillCurve(base.data(), points, count, brush, dc, side);
}
