/*
 * Turns a curve segment into lines of text and reads such text back. The writer puts six heading
 * lines before one line per value. The reader checks the start, the line ends and the count
 * against the data lines before it converts a value, so a refused text leaves the result empty.
 * Only the values come back: name, depths and step are passed over.
 */
#include "module/curves/SegmentText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "module/curves/CurveSamples.h"
#include "suite/datalib/VokRecords.h"

namespace corvane::curves {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kCountLine = 4;  // 0-based: "PointNum"
constexpr size_t kFirstDataLine = 6;

// floor(x + 0.5), as the plot base rounds.
double Nearest(double x) { return std::floor(x + 0.5); }

std::string Number(double value) { return corvane::Format("%9.4f", value); }
}  // namespace

CString BuildSegmentText(const CString& name, double top, double bottom, double step, const float* values,
                         int count) {
  std::string text;
  text.append(kSegmentTextStart).append(name.str());
  text.append(kLineEnd).append("StartDepth\t").append(Number(top));
  text.append(kLineEnd).append("EndDepth\t").append(Number(bottom));
  text.append(kLineEnd).append("SpaceLevel\t").append(Number(step));
  text.append(kLineEnd).append(corvane::Format("PointNum\t%d", count));
  text.append(kLineEnd).append("Depth\tValue");
  // Starts one step before the first line, because the loop adds the step before it writes. With
  // top 100.05 and step 0.125, 99.925 / 0.125 = 799.4 rounds to 799, giving 99.875, so the first
  // line reads 100.0000 while StartDepth keeps 100.0500. A zero step would divide by zero; then
  // each line carries top.
  double depth = step != 0 ? Nearest((top - step) / step) * step : top;
  for (int k = 0; values && k < count; ++k) {
    depth += step;
    const double value = IsMissingValue(values[k]) ? VOK_NULL_VALUE : values[k];
    text.append(kLineEnd).append(Number(depth)).append("\t").append(Number(value));
  }
  return CString(text);
}

bool LooksLikeSegmentText(std::string_view text) { return corvane::StartsWith(text, kSegmentTextStart); }

namespace {
// The lines of a CR LF text; false when a line ends in LF alone.
bool SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
  size_t start = 0;
  while (true) {
    const size_t lf = text.find('\n', start);
    // What follows the last LF counts as a line even when empty, so a text of 3 values that ends
    // in CR LF has 4 data lines and is refused.
    if (lf == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return true;
    }
    // An LF at the line's start has no CR of its own; testing that first also keeps lf - 1 from
    // going below 0.
    if (lf == start || text[lf - 1] != '\r') return false;
    lines.push_back(text.substr(start, lf - 1 - start));
    start = lf + 1;
  }
}

std::string_view RightOfTab(std::string_view line) {
  const size_t tab = line.find('\t');
  return tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
}

// A whole decimal count of at least 1 (blanks around it allowed).
bool ReadCount(std::string_view text, long long limit, long long& count) {
  // strtoll needs a terminated string, which a view into the text is not.
  const std::string digits(text);
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
  // count.
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), &end, 10);
  if (errno == ERANGE || end == digits.c_str()) return false;
  while (*end == ' ') ++end;
  if (*end != '\0' || value < 1 || value > limit) return false;
  count = value;
  return true;
}
}  // namespace

bool ParseSegmentText(std::string_view text, std::vector<float>& values) {
  values.clear();
  if (!LooksLikeSegmentText(text)) return false;
  std::vector<std::string_view> lines;
  if (!SplitLines(text, lines) || lines.size() <= kFirstDataLine) return false;
  const std::string_view countLine = lines[kCountLine];
  if (countLine.substr(0, countLine.find('\t')) != "PointNum") return false;
  long long count = 0;
  const long long dataLines = static_cast<long long>(lines.size() - kFirstDataLine);
  if (!ReadCount(RightOfTab(countLine), dataLines, count) || count != dataLines) return false;
  values.reserve(static_cast<size_t>(count));
  for (size_t i = kFirstDataLine; i < lines.size(); ++i) {
    const double value = corvane::ParseDouble(RightOfTab(lines[i]));
    // The bound lies just under the largest float, so the narrowing cannot overflow.
    values.push_back(std::isfinite(value) && std::fabs(value) <= 3.4e38 ? static_cast<float>(value) : VOK_NULL_VALUE);
  }
  return true;
}

}  // namespace corvane::curves
