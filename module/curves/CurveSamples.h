#pragma once
// Helpers over curve samples shared by the cache, the segment and its paste.
#include <vector>

namespace corvane::curves {

// Curves sampled this finely or less have no data to draw.
constexpr double kMinStep = 0.001;

// Missing: a null value of the data files, or not finite.
bool IsMissingValue(double value);
// Samples from top to bottom at step, both ends included; 0 for an empty or
// unusable range. A tenth of a step of tolerance keeps a range of whole
// steps from losing its last sample to the rounding of float depths.
int SampleCount(double top, double bottom, double step);
// Values resampled onto n samples with the ends aligned: value j lies at
// base position j x (count - 1) / (n - 1), values between samples are
// interpolated linearly, and one taken next to a missing sample is missing
// (VOK_NULL_VALUE). n equal to count gives the values back.
std::vector<float> Resample(const float* values, int count, int n);

}  // namespace corvane::curves
