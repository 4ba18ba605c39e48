#pragma once
// Corrections of curve samples in memory, shared by a curve's selected
// segment and the channel data editor. A missing sample (a null value of the
// data files) stays missing: no correction turns a gap into a value.
namespace corvane::curves {

// Every value v becomes a x v + b.
void LinearCorrection(float* values, int count, double a, double b);

// The baseline offset between a top offset T at the start depth and a bottom
// offset B at the end depth: value k (from 0) lies at depth start + (k + 1) x
// step and loses (B - T) x (depth - start) / (end - start) + T. With the
// start equal to the end there is no slope: every value loses T.
void BaselineCorrection(float* values, int count, double start, double end, double step, double topOffset,
                        double bottomOffset);

// Filter methods; any other value smooths.
constexpr int kFilterSmooth = 0;  // least-squares quadratic through the window
constexpr int kFilterMean = 1;
constexpr int kFilterMedian = 2;

// Filters the values with a window of N points, h = N / 2: the centres h ..
// count - h - 2 take the value computed from the unfiltered values of their
// window (smoothing and mean over centre - h .. centre + h, the median over
// the N values from centre - h + 1); the values outside keep theirs. A centre
// whose window holds a missing value keeps its own. A window below 2 changes
// nothing (it has no neighbours to filter with), nor does one as long as the values.
void FilterValues(float* values, int count, int method, int window);

// Moves the n values from index first by shift samples (positive towards
// the end) inside an array of count values. Every destination inside the
// array takes its source's value, the sources read before any of them is
// overwritten; sources or destinations outside the array are left out and
// the vacated values keep theirs.
void ShiftValues(float* values, int count, int first, int n, int shift);

}  // namespace corvane::curves
