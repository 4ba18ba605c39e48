#include "module/curves/CurvePoints.h"

#include <cstdlib>

namespace corvane::curves {

namespace {
// Below this many points per row on average a run is drawn as it is.
constexpr int kDensePointsPerRow = 4;
}  // namespace

bool IsDenseRun(const CPoint* points, int count) {
  if (count < 2) return false;
  const long rows = std::labs(static_cast<long>(points[count - 1].y) - points[0].y) + 1;
  return count > kDensePointsPerRow * rows;
}

void ReduceRun(const CPoint* points, int count, std::vector<CPoint>& kept) {
  kept.clear();
  int first = 0;
  while (first < count) {
    const int y = points[first].y;
    int end = first + 1;
    int low = first, high = first;
    while (end < count && points[end].y == y) {
      if (points[end].x < points[low].x) low = end;
      if (points[end].x > points[high].x) high = end;
      ++end;
    }
    const int last = end - 1;
    // In order of occurrence, each point once.
    int order[4] = {first, low < high ? low : high, low < high ? high : low, last};
    int previous = -1;
    for (int index : order) {
      if (index == previous) continue;
      kept.push_back(points[index]);
      previous = index;
    }
    first = end;
  }
}

}  // namespace corvane::curves
