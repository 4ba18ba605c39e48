#include "module/curves/CurveSamples.h"

#include <cmath>

#include "suite/datalib/VokRecords.h"

namespace corvane::curves {

namespace {
constexpr double kStepTolerance = 0.1;
}  // namespace

bool IsMissingValue(double value) {
  // Every null value of the data files lies below -998: most samples need one comparison.
  return !std::isfinite(value) || (value < -998 && IsVokNullValue(value));
}

int SampleCount(double top, double bottom, double step) {
  if (!(step > 0) || !(bottom >= top)) return 0;
  // Depths and steps come from the file as floats: a range of whole steps
  // may come out a little short, and must not lose its last sample.
  const double steps = std::floor((bottom - top) / step + kStepTolerance);
  return steps >= 2147483646.0 ? 0 : static_cast<int>(steps) + 1;
}

std::vector<float> Resample(const float* values, int count, int n) {
  if (!values || count <= 0 || n <= 0) return {};
  std::vector<float> out(static_cast<size_t>(n), VOK_NULL_VALUE);
  const double scale = n > 1 ? static_cast<double>(count - 1) / (n - 1) : 0.0;
  for (int j = 0; j < n; ++j) {
    // The last value is the last base value exactly, whatever the rounding.
    const double p = j == n - 1 ? count - 1 : j * scale;
    const int k = static_cast<int>(p);
    const double w = p - k;
    const float low = values[k];
    const float high = values[k + 1 < count ? k + 1 : k];
    if (w == 0) {
      if (!IsMissingValue(low)) out[static_cast<size_t>(j)] = low;
    } else if (!IsMissingValue(low) && !IsMissingValue(high)) {
      out[static_cast<size_t>(j)] = static_cast<float>((1 - w) * low + w * high);
    }
  }
  return out;
}

}  // namespace corvane::curves
