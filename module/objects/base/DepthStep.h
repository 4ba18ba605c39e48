#pragma once
// Depths the user sets or reads by mouse keep to a sampling step: a dragged
// edge snaps to the nearest multiple of the step, and a depth shown in a tool
// tip or preset in a dialog is rounded to the step in whole ten-thousandths.
namespace corvane::depth_step {

// Round(depth / step) x step; a step that is not positive leaves the depth as it is.
double SnapToStep(double depth, double step);
// (trunc((depth + step / 2) x 10000) div n) x n x 0.0001 with n = trunc(step
// x 10000 + 0.5), div truncating toward zero: for positive depths the nearest
// multiple of the step, halves upward. A step under half a ten-thousandth
// leaves the depth as it is.
double RoundToStep(double depth, double step);

}  // namespace corvane::depth_step
