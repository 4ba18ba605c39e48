#pragma once
// The curve segment text: a selected segment's values as plain text on the
// clipboard, which another segment can take back. Its lines, separated by
// CR LF with none after the last:
//   CurveName<TAB>name
//   StartDepth<TAB>top        (numbers as "%9.4f")
//   EndDepth<TAB>bottom
//   SpaceLevel<TAB>step
//   PointNum<TAB>count        ("%d")
//   Depth<TAB>Value
//   depth<TAB>value           (one line per value)
// The text arrives from outside (any program can put text on the
// clipboard), so reading it refuses whatever is not of this shape.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/String.h"

namespace corvane::curves {

// The first characters of every segment text.
constexpr std::string_view kSegmentTextStart = "CurveName\t";

// The text of count values from top at step; data line k carries the depth
// reached by adding the step k + 1 times to Round((top - step) / step) x step.
// A missing value is written as -9999.
CString BuildSegmentText(const CString& name, double top, double bottom, double step, const float* values, int count);

// Whether a text may be a segment text (it starts as one).
bool LooksLikeSegmentText(std::string_view text);

// The values of a segment text, in order (a value that is no finite number
// is missing); false, leaving values empty, for a text that is not one: not
// starting with "CurveName\t", with a line ending in LF alone, without a
// "PointNum" count of at least 1 on line 5, or with a number of data lines
// other than that count.
bool ParseSegmentText(std::string_view text, std::vector<float>& values);

}  // namespace corvane::curves
