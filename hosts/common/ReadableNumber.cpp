/*
 * Formats numbers as short text, grouping a count's digits by how many remain to the right.
 */
#include "hosts/common/ReadableNumber.h"

#include <cstdio>

std::string ReadableCount(long long count) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", count);
  const std::string plain = digits;
  const size_t sign = plain[0] == '-' ? 1 : 0;
  std::string grouped = plain.substr(0, sign);
  for (size_t i = sign; i < plain.size(); ++i) {
    // In "-14350" three digits remain at index 3, giving "-14,350"; the first test prevents
    // "-,350".
    if (i > sign && (plain.size() - i) % 3 == 0) grouped += ',';
    grouped += plain[i];
  }
  return grouped;
}

std::string ReadableValue(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}
