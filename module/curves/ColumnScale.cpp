/*
 * Converts between curve values and column X in both directions. Hit testing goes from values to
 * X: a value is mapped (as its logarithm on a log scale), scaled to the column width, then clamped
 * or folded back inside. Hand drawing goes the other way: HandDrawnRange fixes the sample grid,
 * whose top, step and count HandDrawnValues uses to interpolate the path. Both directions give up
 * when Maps() is false, which guards their divisions.
 */
#include "module/curves/ColumnScale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "module/curves/CurveSamples.h"
#include "suite/datalib/VokRecords.h"

namespace corvane::curves {

namespace {
constexpr double kMinLogEnd = 1e-9;
constexpr double kLogFallbackLeft = 0.1;
constexpr double kLogFallbackRight = 100;
// Logarithms are taken of at least this.
constexpr double kMinLogValue = 1e-8;
// Folds stop after this many; X stay within this many units of the column first.
constexpr int kMaxFolds = 64;
// 2^28 leaves room in an int for adding the column's left edge and for the fold arithmetic.
constexpr double kReach = 1 << 28;
// Path points closer in depth than this share their X.
constexpr double kSameDepth = 0.00001;

// One bad end replaces both: a log scale from 0 to 1000 maps as 0.1 to 100, with mapped ends -1
// and 2.
bool LogFallback(const ColumnScale& s) { return s.log && (s.drawLeft < kMinLogEnd || s.drawRight < kMinLogEnd); }

double Mapped(const ColumnScale& s, double value) {
  if (!s.log) return value;
  return std::log10(std::max(value, kMinLogValue));
}

int Nearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// With a column of 0 to 100 and secondScale 2, X -30 folds to 100 - 30 / 2 = 85, and X 130 folds
// to 30 / 2 + 0 = 15. The integer division drops fractions.
int FoldLeft(int x, const ColumnScale& s) { return s.right - (s.left - x) / s.secondScale; }
int FoldRight(int x, const ColumnScale& s) { return (x - s.right) / s.secondScale + s.left; }

int FoldOuter(int x, const ColumnScale& s) {
  for (int folds = 0; folds < kMaxFolds && (x < s.left || x > s.right); ++folds)
    x = x < s.left ? FoldLeft(x, s) : FoldRight(x, s);
  // With secondScale 1 a fold takes off just one column width, so a distant X can still be outside
  // after the last fold and ends on the edge.
  return std::clamp(x, s.left, s.right);
}
}  // namespace

double ColumnScale::MappedLeft() const {
  if (LogFallback(*this)) return std::log10(kLogFallbackLeft);
  return log ? std::log10(drawLeft) : drawLeft;
}

double ColumnScale::MappedRight() const {
  if (LogFallback(*this)) return std::log10(kLogFallbackRight);
  return log ? std::log10(drawRight) : drawRight;
}

// A negative span is accepted: a scale from 100 down to 0 maps right to left.
bool ColumnScale::Maps() const {
  const double span = MappedRight() - MappedLeft();
  return right > left && std::isfinite(span) && span != 0 && std::isfinite((right - left) / span);
}

double ColumnScale::ValueAt(double x) const {
  const double mapped = MappedLeft() + (x - left) * (MappedRight() - MappedLeft()) / (right - left);
  return log ? std::pow(10.0, mapped) : mapped;
}

bool MapHitSamples(const ColumnScale& scale, const float values[3], HitSamples& hits) {
  hits = HitSamples{};
  if (!scale.Maps()) return false;
  const double left = scale.MappedLeft();
  hits.hitLeft = left;
  hits.hitRight = scale.MappedRight();
  const double k = (scale.right - scale.left) / (hits.hitRight - hits.hitLeft);
  for (int j = 0; j < 3; ++j) {
    if (IsMissingValue(values[j])) continue;
    // Every sample on the scale as drawn; only the middle one's folds shift it afterwards.
    const double x = std::clamp(k * (Mapped(scale, values[j]) - left), -kReach, kReach);
    int X = Nearest(x) + scale.left;
    if (scale.secondScale == 0) {
      X = std::clamp(X, scale.left, scale.right);
    } else if (scale.secondScale > 0 && j != 1) {
      X = FoldOuter(X, scale);
    } else if (scale.secondScale > 0) {
      const double n = scale.secondScale;
      for (int folds = 0; folds < kMaxFolds && (X < scale.left || X > scale.right); ++folds) {
        // The span is taken before either end moves, and each fold makes it n times as wide. With
        // n = 2 a fold to the right turns the scale 0 to 100 into 100 to 300; value 130, folded
        // from X 130 to 15 in a column of 0 to 100, then reads as 100 + 0.15 * 200 = 130.
        const double span = hits.hitRight - hits.hitLeft;
        if (X < scale.left) {
          X = FoldLeft(X, scale);
          hits.hitRight = hits.hitLeft;
          hits.hitLeft -= n * span;
        } else {
          X = FoldRight(X, scale);
          hits.hitLeft = hits.hitRight;
          hits.hitRight += n * span;
        }
      }
      X = std::clamp(X, scale.left, scale.right);
    }
    hits.x[j] = X;
  }
  return true;
}

HandRange HandDrawnRange(double firstDepth, double lastDepth, double step) {
  HandRange range;
  // Written as a negation so that a NaN step is refused too.
  if (!(step > 0)) return range;
  range.top = Nearest(firstDepth / step) * step;
  range.bottom = (Nearest(lastDepth / step) + 1) * step;
  // The small addend keeps a quotient just under a whole number from losing a sample. With step
  // 0.125, depths 1000.05 to 1000.3 give top 1000, bottom 1000.375, 3 steps and 4 samples.
  const double steps = std::trunc((range.bottom - range.top) / step + 1e-6);
  range.count = steps >= 0 && steps < 2147483646.0 ? static_cast<int>(steps) + 1 : 0;
  return range;
}

std::vector<float> HandDrawnValues(const std::vector<PathPoint>& path, double top, double step, int count,
                                   const ColumnScale& scale, const std::function<int(double)>& offsetAt) {
  if (path.empty() || count <= 0 || !scale.Maps()) return {};
  std::vector<float> values(static_cast<size_t>(count), VOK_NULL_VALUE);
  auto valueAt = [&](double x, double depth) {
    const double value = scale.ValueAt(x - (offsetAt ? offsetAt(depth) : 0));
    // The range is checked before the cast, because converting a double beyond float's range is
    // undefined.
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : VOK_NULL_VALUE;
  };
  // The path end's own value serves only when the first sample already lies below the path.
  // Otherwise samples past the end repeat the last one interpolated.
  float last = valueAt(path.back().x, path.back().depth);
  // Moves forward only, which is why the path's depths must ascend.
  size_t next = 0;
  for (int j = 0; j < count; ++j) {
    const double d = top + j * step;
    while (next < path.size() && path[next].depth < d) ++next;
    if (next == path.size()) {
      values[static_cast<size_t>(j)] = last;
      continue;
    }
    double x = path[next].x;
    if (next > 0) {
      const PathPoint& before = path[next - 1];
      const PathPoint& after = path[next];
      const double gap = after.depth - before.depth;
      // Between depth 10 at X 20 and depth 12 at X 40, a sample at 10.5 gets 20 + 20 * 0.5 / 2 =
      // 25.
      if (d - before.depth < kSameDepth || gap <= 0) x = before.x;
      else x = before.x + (after.x - before.x) * (d - before.depth) / gap;
    }
    last = values[static_cast<size_t>(j)] = valueAt(x, d);
  }
  return values;
}

}  // namespace corvane::curves
