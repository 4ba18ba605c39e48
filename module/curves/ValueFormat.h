#pragma once
// The number format of a curve's values in tables ("%8.3f"). The text comes
// from plot files, so it is never handed to printf: only its width and
// precision are taken, from the form %[width][.precision]f, and any other
// text formats as "%8.3f". The curve's statistics and its data page use it.
#include <string>
#include <string_view>

#include "platform/core/String.h"

namespace corvane::curves {

struct ValueFormat {
  int width = 8;
  int precision = 3;
};

// Widths and precisions beyond these are not a number format of a table.
constexpr int kMaxFormatWidth = 64;
constexpr int kMaxFormatPrecision = 20;

// The width and precision of "%[width][.precision]f" (printf's defaults, no
// width and 6 decimals, for the parts left out); false for any other text.
bool ParseValueFormat(std::string_view text, ValueFormat& format);
// The width and precision of the text, "%8.3f"'s when it has none.
ValueFormat ValueFormatOf(std::string_view text);
// The value as the text asks (as "%8.3f" when it is no number format).
CString FormatValue(std::string_view text, double value);

}  // namespace corvane::curves
