/*
 * Rounds depths to a step, in floating point or in whole ten-thousandths.
 */
#include "module/objects/base/DepthStep.h"

#include <cstdint>

#include "suite/plotbase/DrawObj.h"

namespace corvane::depth_step {

double SnapToStep(double depth, double step) {
  if (!(step > 0)) return depth;
  return CDrawObj::Round(depth / step) * step;
}

double RoundToStep(double depth, double step) {
  const std::int64_t unit = static_cast<std::int64_t>(step * 10000 + 0.5);
  if (unit <= 0) return depth;
  // Depth 12.34 with step 0.125: unit 1250, scaled 124025, quotient 99, result 12.375.
  const std::int64_t scaled = static_cast<std::int64_t>((depth + step / 2) * 10000);
  return static_cast<double>((scaled / unit) * unit) * 0.0001;
}

}  // namespace corvane::depth_step
