// The curve segment text pasted from the clipboard onto a selected segment:
// any text is either refused or gives its values, which spread over
// segments of any length; the text of those values reads back as many.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "module/curves/CurveSamples.h"
#include "module/curves/SegmentText.h"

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
