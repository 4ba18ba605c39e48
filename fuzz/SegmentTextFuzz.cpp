// The curve segment text pasted from the clipboard onto a selected segment:
// any text is either refused or gives its values, which spread over
// segments of any length; the text of those values reads back as many.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzHost.h"
#include "module/curves/CurveSamples.h"
#include "module/curves/SegmentText.h"

namespace {
// What a copy of a segment puts on the clipboard, and texts typed or damaged by hand.
std::vector<FuzzSeed> Seeds() {
  const float values[] = {12.5f, -9999.0f, 3.0f};
  return {
      {"three-values.txt", corvane::curves::BuildSegmentText("GR", 1000.125, 1000.375, 0.125, values, 3).str()},
      {"bare-lf.txt", "CurveName\tGR\nStartDepth\t1000\nEndDepth\t1001\nSpaceLevel\t0.125\nPointNum\t1\nDepth\tValue\n1000\t1"},
      {"empty-fields.txt", "CurveName\t\r\n\r\n\r\n\r\nPointNum\t2\r\n\r\n\t1e999\r\n\t-inf"},
      {"huge-count.txt",
       "CurveName\tGR\r\nStartDepth\t1\r\nEndDepth\t2\r\nSpaceLevel\t1\r\nPointNum\t99999999999\r\nDepth\tValue\r\n1\tnan"},
  };
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<float> values;
  if (!corvane::curves::ParseSegmentText(text, values)) {
    if (!values.empty()) std::abort();
    return 0;
  }
  if (values.empty()) std::abort();
  const int count = static_cast<int>(values.size());
  for (int n : {1, 2, 3, count, count + 7})
    if (corvane::curves::Resample(values.data(), count, n).size() != static_cast<size_t>(n)) std::abort();
  const CString again = corvane::curves::BuildSegmentText("GR", 1000, 1001, 0.125, values.data(), count);
  std::vector<float> back;
  if (!corvane::curves::ParseSegmentText(again.str(), back) || back.size() != values.size()) std::abort();
  return 0;
}
