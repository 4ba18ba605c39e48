/*
 * Changes arrays of float samples in place, with the caller owning the array and passing its
 * length. The functions keep no state between calls and do nothing on a null pointer. The linear,
 * baseline and filter corrections compute in double and narrow to float when storing, and they
 * test for missing samples before using a value. The shift only moves samples, so a missing one
 * travels like any other.
 */
#include "module/curves/CurveCorrections.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "module/curves/CurveSamples.h"

namespace corvane::curves {

void LinearCorrection(float* values, int count, double a, double b) {
  if (!values) return;
  for (int i = 0; i < count; ++i)
    if (!IsMissingValue(values[i])) values[i] = static_cast<float>(a * values[i] + b);
}

// With start 100, end 102, step 1 and offsets 1 and 3, the first value lies at 101 and loses 2,
// the second at 102 and loses 3. Depths past the end are not clamped: the slope simply continues.
void BaselineCorrection(float* values, int count, double start, double end, double step, double topOffset,
                        double bottomOffset) {
  if (!values) return;
  const double span = end - start;
  double depth = start;
  for (int i = 0; i < count; ++i) {
    // Advances before the missing test, so a gap still takes up its step and later values keep
    // their depths.
    depth += step;
    if (IsMissingValue(values[i])) continue;
    const double shift = span == 0 ? topOffset : (bottomOffset - topOffset) * (depth - start) / span + topOffset;
    values[i] = static_cast<float>(values[i] - shift);
  }
}

namespace {
// Both ends are inclusive and must lie inside x; nothing is checked here.
bool AnyMissing(const std::vector<double>& x, long long first, long long last) {
  for (long long k = first; k <= last; ++k)
    if (IsMissingValue(x[static_cast<size_t>(k)])) return true;
  return false;
}
}  // namespace

void FilterValues(float* values, int count, int method, int window) {
  if (!values || count <= 0 || window < 2) return;
  // An even window still gives the mean and the smoothing an odd span: N = 4 has h = 2 and m = 5,
  // while the median takes exactly 4 values.
  const long long h = window / 2;
  const long long m = 2 * h + 1;
  // Centres run from h while below count - h - 1.
  if (count - h - 1 <= h) return;
  const std::vector<double> x(values, values + count);
  // Results go to y, so no centre reads an already filtered neighbour; starting as a copy, y keeps
  // the input at edges and skipped centres.
  std::vector<double> y = x;
  // Sums of j^2 and j^4 over -h .. h. For h = 2 they are 10 and 34, which makes the smoothing
  // weights -6, 24, 34, 24, -6 over 70. For h = 1 the quadratic passes through all three points
  // and changes nothing.
  double s2 = 0, s4 = 0;
  for (long long j = 1; j <= h; ++j) {
    const double j2 = static_cast<double>(j) * static_cast<double>(j);
    s2 += 2 * j2;
    s4 += 2 * j2 * j2;
  }
  std::vector<double> sorted(static_cast<size_t>(window));
  for (long long i = h; i < count - h - 1; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (method == kFilterMedian) {
      // With an odd window the last value read is i + h + 1, still inside the array because
      // centres end at count - h - 2.
      const long long first = i - h + 1;
      if (AnyMissing(x, first, first + window - 1)) continue;
      std::copy(x.begin() + first, x.begin() + first + window, sorted.begin());
      // Descending order: for an even window, index h is the lower of the two middle values, so 1,
      // 2, 3, 4 gives 2.
      std::nth_element(sorted.begin(), sorted.begin() + h, sorted.end(), std::greater<double>());
      y[at] = sorted[static_cast<size_t>(h)];
      continue;
    }
    if (AnyMissing(x, i - h, i + h)) continue;
    if (method == kFilterMean) {
      double sum = 0;
      for (long long k = i - h; k <= i + h; ++k) sum += x[static_cast<size_t>(k)];
      y[at] = sum / static_cast<double>(m);
      continue;
    }
    double sy = x[at], s2y = 0;
    for (long long j = 1; j <= h; ++j) {
      const double pair = x[static_cast<size_t>(i - j)] + x[static_cast<size_t>(i + j)];
      sy += pair;
      s2y += static_cast<double>(j) * static_cast<double>(j) * pair;
    }
    y[at] = (sy * s4 - s2y * s2) / (static_cast<double>(m) * s4 - s2 * s2);
  }
  for (int i = 0; i < count; ++i) values[i] = static_cast<float>(y[static_cast<size_t>(i)]);
}

void ShiftValues(float* values, int count, int first, int n, int shift) {
  if (!values || n <= 0) return;
  // Computed in long long so that index plus shift cannot overflow int before the bounds test.
  auto move = [&](int j) {
    const long long from = static_cast<long long>(first) + j;
    const long long to = from + shift;
    if (from >= 0 && from < count && to >= 0 && to < count) values[to] = values[from];
  };
  // Downwards the last source goes first, upwards the first: none is overwritten before it is read.
  if (shift >= 0) {
    // Moving 3 values from index 0 by 1 turns 1, 2, 3, 4 into 1, 1, 2, 3.
    for (int j = n - 1; j >= 0; --j) move(j);
  } else {
    for (int j = 0; j < n; ++j) move(j);
  }
}

}  // namespace corvane::curves
