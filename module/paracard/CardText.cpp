/*
 * Cuts card text into items, checks and converts numbers, measures UTF-8 characters and joins
 * items into wrapped lines. The functions keep no state; only CItemLines does, collecting finished
 * lines apart from the one being filled. ParseNumber relies on ReadsAsNumber to settle the syntax
 * before it converts.
 */
#include "module/paracard/CardText.h"

#include <charconv>
#include <cstring>

namespace corvane::card {

namespace {
constexpr size_t kWrapLength = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool SameName(const CString& a, const char* b) { return corvane::EqualsNoCase(a.str(), b ? b : ""); }

bool StartsWithDigit(const CString& line) { return !line.IsEmpty() && IsDigit(line[0]); }

std::vector<CString> SplitItems(std::string_view text, const char* separators) {
  std::vector<CString> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) items.emplace_back(text.substr(start, end - start));
    // Steps past the separator. At the end of the text this makes start exceed the size, which
    // ends the loop; "a,,b" gives "a" and "b".
    start = end + 1;
  }
  return items;
}

bool ReadsAsNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point will do, so "5." and ".5" pass while "." and "+" fail.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

bool ParseNumber(std::string_view text, double& value) {
  if (!ReadsAsNumber(text)) return false;
  // from_chars takes no leading '+'.
  if (text.front() == '+') text.remove_prefix(1);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Well-formed text can still fail here: "1e999" is out of range for a double.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

size_t CharacterLength(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The lead byte's high bits give the length: 0xE4 shifted right by 4 is 0xE, so 3 bytes. A stray
  // continuation byte counts as 1, so the result is never 0. The caller must keep pos inside the
  // text.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (pos + length > text.size()) return 1;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
  return length;
}

CString ItemAt(const CStringArray& list, INT_PTR i) { return i >= 0 && i < list.GetSize() ? list[i] : CString(); }

void CItemLines::Add(const CString& name, const CString& value) {
  // The comma waits for the next item, so the last line ends without one. A line of 39 bytes grows
  // to 40 and goes on; one of 40 grows to 41 and is finished.
  if (!m_line.empty()) {
    m_line += ',';
    if (m_line.size() > kWrapLength) {
      m_lines += m_line + "\r\n";
      m_line.clear();
    }
  }
  m_line += name.str() + "=" + value.str();
}

}  // namespace corvane::card
