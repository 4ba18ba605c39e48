/*
 * Reads a width and a precision out of a format text and prints with those two numbers alone.
 * Parsing accepts or refuses the whole text; a refused one falls back to the defaults of
 * ValueFormat, so formatting always has a usable pair.
 */
#include "module/curves/ValueFormat.h"

#include <cctype>

namespace corvane::curves {

namespace {
// Reads the digits at pos (at least one); false without a digit or past the limit.
bool ReadNumber(std::string_view text, size_t& pos, int limit, int& number) {
  const size_t start = pos;
  number = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    number = number * 10 + (text[pos] - '0');
    // Testing after each digit stops a long run early: with limit 64 the number never passes 649,
    // so it cannot overflow.
    if (number > limit) return false;
    ++pos;
  }
  return pos > start;
}
}  // namespace

bool ParseValueFormat(std::string_view text, ValueFormat& format) {
  if (text.size() < 2 || text.front() != '%' || text.back() != 'f') return false;
  const std::string_view body = text.substr(1, text.size() - 2);
  ValueFormat parsed{0, 6};
  size_t pos = 0;
  // "%.2f" skips the width and keeps 0; "%-8.3f" fails here, as '-' is no digit.
  if (pos < body.size() && body[pos] != '.' && !ReadNumber(body, pos, kMaxFormatWidth, parsed.width)) return false;
  if (pos < body.size()) {
    if (body[pos] != '.') return false;
    ++pos;
    // "%8.f" is printf's precision 0.
    parsed.precision = 0;
    if (pos < body.size() && !ReadNumber(body, pos, kMaxFormatPrecision, parsed.precision)) return false;
  }
  if (pos != body.size()) return false;
  // Written only on success, so a refused text leaves the caller's format untouched.
  format = parsed;
  return true;
}

ValueFormat ValueFormatOf(std::string_view text) {
  ValueFormat format;
  if (!ParseValueFormat(text, format)) format = ValueFormat{};
  return format;
}

CString FormatValue(std::string_view text, double value) {
  const ValueFormat format = ValueFormatOf(text);
  return CString(corvane::Format("%*.*f", format.width, format.precision, value));
}

}  // namespace corvane::curves
