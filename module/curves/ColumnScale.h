#pragma once
// ColumnScale: how a curve maps between its values and X in its column, for
// hit testing and hand drawing (the cache maps its window itself, in
// CurveData.cpp). X here are plot units of the body, without the well's
// trajectory offset: callers add the offset at each depth (hit testing) or
// take it off (hand drawing).
#include <functional>
#include <vector>

#include "module/curves/CurvePoints.h"

namespace corvane::curves {

struct ColumnScale {
  int left = 0;             // the body's left and right
  int right = 0;
  double drawLeft = 0;      // the effective scale, as values
  double drawRight = 100;
  bool log = false;         // decimal logarithms
  int secondScale = 0;      // 0 clamps to the column; n > 0 wraps around at 1/n of the scale

  // The scale ends as mapped: their decimal logarithms on a logarithmic
  // scale, where an end below 1e-9 makes the scale 0.1 to 100 as drawing does.
  double MappedLeft() const;
  double MappedRight() const;
  // Whether values map to X: finite ends that differ and a column with width.
  bool Maps() const;
  // The value under a column X, beyond the column as the scale goes on.
  double ValueAt(double x) const;
};

// The three samples around the mouse depth as hit testing places them.
struct HitSamples {
  int x[3] = {kNoX, kNoX, kNoX};  // a missing sample has no X
  // The scale ends (mapped) after the middle sample's folds.
  double hitLeft = 0;
  double hitRight = 0;
};

// X of the samples above, at and below the mouse depth: clamped into the
// column with secondScale 0, folded back into it (each fold dividing the
// distance beyond the edge by n) with secondScale n > 0, each fold of the
// middle sample shifting the scale by n spans. False when the scale maps nothing.
bool MapHitSamples(const ColumnScale& scale, const float values[3], HitSamples& hits);

// A point of a hand-drawn path: its depth, and its X as drawn (with the offset).
struct PathPoint {
  double depth = 0;
  int x = 0;
};

// The samples a hand-drawn path from firstDepth to lastDepth rewrites: from
// the first depth rounded to the step to one step past the last depth rounded.
struct HandRange {
  double top = 0;
  double bottom = 0;
  int count = 0;
};
HandRange HandDrawnRange(double firstDepth, double lastDepth, double step);

// The values of count samples from top at step along the path (depths
// ascending): sample d takes the X interpolated by depth between the path's
// points around it (the first point's X before it, the last value beyond the
// last point), less the offset at d, through the scale. A value that is no
// finite float is missing. Empty when the scale maps nothing.
std::vector<float> HandDrawnValues(const std::vector<PathPoint>& path, double top, double step, int count,
                                   const ColumnScale& scale, const std::function<int(double)>& offsetAt);

}  // namespace corvane::curves
