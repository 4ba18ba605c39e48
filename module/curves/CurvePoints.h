#pragma once
// Helpers over a curve's plot points: the unbroken runs between missing
// samples, and the reduction of a dense run to what a polyline through it
// covers.
#include <vector>

#include "platform/core/Point.h"

namespace corvane::curves {

// The X of a missing sample's point.
constexpr int kNoX = -2147483647 - 1;
inline bool HasX(const CPoint& point) { return point.x != kNoX; }

// Calls run(first, count) for every stretch of points that all have an X.
template <typename Run>
void ForEachRun(const CPoint* points, int count, Run run) {
  int first = 0;
  while (first < count) {
    while (first < count && !HasX(points[first])) ++first;
    int end = first;
    while (end < count && HasX(points[end])) ++end;
    if (end > first) run(first, end - first);
    first = end;
  }
}

// Whether a run holds so many points per plot row that reducing it pays.
bool IsDenseRun(const CPoint* points, int count);
// The points of a run that a polyline needs to cover what the whole run
// covers: of each stretch of points on one row, the first, the leftmost,
// the rightmost and the last, in their order. Rows are whole plot units,
// so the line through the kept points covers exactly the same segments.
void ReduceRun(const CPoint* points, int count, std::vector<CPoint>& kept);

}  // namespace corvane::curves
