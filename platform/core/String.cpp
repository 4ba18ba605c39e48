/*
 * Provides the byte-string helpers in corvane and the CString members built on them and on
 * std::string. Positions and lengths are byte counts. Case changes touch ASCII letters only, so
 * the bytes of UTF-8 sequences pass through unchanged. Substring and edit members clamp positions
 * and counts to the string, while searches return -1 when they find nothing. A caller that writes
 * through GetBuffer must call ReleaseBuffer afterwards to set the real length.
 */
#include "platform/core/String.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace corvane {

char AsciiToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
    const auto ca = static_cast<unsigned char>(AsciiToLower(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiToLower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // One is a prefix of the other here, and the shorter sorts first.
  return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string TruncateUtf8(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return std::string(s);
  // s is longer than maxBytes, so s[cut] exists. With a two-byte character at offsets 3 and 4 and
  // maxBytes 4, s[4] is a continuation byte, so cut drops to 3 and the whole character goes.
  size_t cut = maxBytes;
  // Step back over continuation bytes to the start of the cut sequence.
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return std::string(s.substr(0, cut));
}

void CopyToField(char* field, size_t fieldSize, std::string_view s) {
  if (fieldSize == 0) return;
  // Clearing the whole field leaves no old bytes behind and supplies the ending NUL, for which one
  // byte is held back below. s must not point into field, as it would be wiped here.
  std::memset(field, 0, fieldSize);
  const std::string cut = TruncateUtf8(s, fieldSize - 1);
  std::memcpy(field, cut.data(), cut.size());
}

std::string FromField(const char* field, size_t fieldSize) {
  const void* nul = std::memchr(field, 0, fieldSize);
  // A field filled to its last byte has no NUL, so its full size is taken.
  const size_t n = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : fieldSize;
  return std::string(field, n);
}

std::string FormatV(const char* fmt, va_list args) {
  if (!fmt) return {};
  char small[256];
  va_list copy;
  // The first vsnprintf uses up its argument list, and a long result needs a second pass over
  // args.
  va_copy(copy, args);
  const int needed = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (needed < 0) return {};
  // needed leaves out the NUL: 255 characters still fit in small, 256 go to a buffer of 257.
  if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
  std::vector<char> big(static_cast<size_t>(needed) + 1);
  std::vsnprintf(big.data(), big.size(), fmt, args);
  return std::string(big.data(), static_cast<size_t>(needed));
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = FormatV(fmt, args);
  va_end(args);
  return out;
}

double ParseDouble(std::string_view s) {
  // A view need not end in NUL, which strtod requires. Parsing stops at the first character that
  // does not fit, so "12.5mm" gives 12.5 where the locale's decimal point is '.', and text without
  // a number gives 0.
  const std::string text(s);
  return std::strtod(text.c_str(), nullptr);
}

long ParseLong(std::string_view s) {
  const std::string text(s);
  // strtol sets errno on overflow but does not clear it, so an old ERANGE would turn a good value
  // into 0.
  errno = 0;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  return errno == ERANGE ? 0 : v;
}

int ParseInt(std::string_view s) {
  const long v = ParseLong(s);
  // long may be wider than int; a value outside the 32-bit range gives 0, not the nearest limit.
  if (v > 2147483647L || v < -2147483647L - 1) return 0;
  return static_cast<int>(v);
}

}  // namespace corvane

namespace {

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

CString CString::Left(int count) const {
  const int n = Clamp(count, 0, GetLength());
  return CString(m_str.substr(0, static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // The start is clamped first and the count then to what is left: Mid(4, 10) of "abcdef" gives
  // start 4 and count 2, so "ef". A negative first becomes 0 without shortening the count.
  const int start = Clamp(first, 0, GetLength());
  const int n = Clamp(count, 0, GetLength() - start);
  return CString(m_str.substr(static_cast<size_t>(start), static_cast<size_t>(n)));
}

CString CString::Right(int count) const {
  const int n = Clamp(count, 0, GetLength());
  return CString(m_str.substr(m_str.size() - static_cast<size_t>(n)));
}

int CString::Find(char ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t pos = m_str.find(ch, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
  // Unlike the character search, start may equal the length, where an empty sub is still found.
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t pos = m_str.find(sub, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  const size_t pos = m_str.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const {
  if (!chars) return -1;
  const size_t pos = m_str.find_first_of(chars);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_str.size() && IsBlank(m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && IsBlank(m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}

// Trimming the right end first leaves fewer bytes to move when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(char ch) {
  const char set[2] = {ch, '\0'};
  return TrimLeft(set);
}

CString& CString::TrimRight(char ch) {
  const char set[2] = {ch, '\0'};
  return TrimRight(set);
}

CString& CString::TrimLeft(const char* chars) {
  if (!chars) return *this;
  const size_t pos = m_str.find_first_not_of(chars);
  // npos means that every character is in the set, so the whole string goes.
  m_str.erase(0, pos == std::string::npos ? m_str.size() : pos);
  return *this;
}

CString& CString::TrimRight(const char* chars) {
  if (!chars) return *this;
  const size_t pos = m_str.find_last_not_of(chars);
  // pos is the last character to keep: "ab//" trimmed of "/" finds pos 1 and keeps 2 bytes.
  m_str.resize(pos == std::string::npos ? 0 : pos + 1);
  return *this;
}

CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

int CString::Remove(char ch) {
  const size_t before = m_str.size();
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return static_cast<int>(before - m_str.size());
}

int CString::Replace(char from, char to) {
  int n = 0;
  for (char& c : m_str) {
    if (c == from) {
      c = to;
      ++n;
    }
  }
  return n;
}

int CString::Replace(const char* from, const char* to) {
  // An empty search text would match at every position without moving pos forward, so the loop
  // would not end.
  if (!from || !*from) return 0;
  const std::string f(from);
  const std::string t(to ? to : "");
  int n = 0;
  std::string out;
  size_t pos = 0;
  // The search goes on after each match and does not look at inserted text: replacing "aa" by "b"
  // in "aaa" gives "ba" and returns 1.
  for (size_t hit; (hit = m_str.find(f, pos)) != std::string::npos; pos = hit + f.size()) {
    out.append(m_str, pos, hit - pos);
    out += t;
    ++n;
  }
  if (n == 0) return 0;
  out.append(m_str, pos, std::string::npos);
  m_str.swap(out);
  return n;
}

int CString::Insert(int index, char ch) {
  // An index past the end appends, and a negative one inserts at the front.
  const int at = Clamp(index, 0, GetLength());
  m_str.insert(m_str.begin() + at, ch);
  return GetLength();
}

int CString::Insert(int index, const char* s) {
  const int at = Clamp(index, 0, GetLength());
  if (s) m_str.insert(static_cast<size_t>(at), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  const int at = Clamp(index, 0, GetLength());
  // A count reaching past the end deletes just the rest of the string.
  const int n = Clamp(count, 0, GetLength() - at);
  m_str.erase(static_cast<size_t>(at), static_cast<size_t>(n));
  return GetLength();
}

CString& CString::MakeUpper() {
  for (char& c : m_str) c = corvane::AsciiToUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_str) c = corvane::AsciiToLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

int CString::Compare(const char* s) const {
  // strcmp stops at the first NUL, so anything after an embedded one is not compared. The sign is
  // reduced to -1, 0 or 1.
  const int r = std::strcmp(m_str.c_str(), s ? s : "");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* s) const { return corvane::CompareNoCase(m_str, s ? s : ""); }

// The text is complete before m_str is replaced, so an argument may point into this string.
void CString::FormatV(const char* fmt, va_list args) { m_str = corvane::FormatV(fmt, args); }

void CString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(fmt, args);
  va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  m_str += corvane::FormatV(fmt, args);
  va_end(args);
}

char* CString::GetBuffer(int minLength) {
  // Until ReleaseBuffer is called, the NUL padding added here counts as part of the length. A
  // smaller minLength does not shorten the string.
  if (minLength > GetLength()) m_str.resize(static_cast<size_t>(minLength), '\0');
  return m_str.data();
}

char* CString::GetBufferSetLength(int length) {
  m_str.resize(static_cast<size_t>(length > 0 ? length : 0), '\0');
  return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // A negative length means the caller wrote a NUL-terminated text: after GetBuffer(10) and
    // writing "abc", the length goes from 10 to 3.
    m_str.resize(std::strlen(m_str.c_str()));
  } else if (newLength < GetLength()) {
    m_str.resize(static_cast<size_t>(newLength));
  }
}

CString FormatPercent1(const char* format, const char* arg) {
  CString out(format);
  // Each "%1" is replaced, and a null arg removes it; a "%1" inside arg itself stays as text.
  out.Replace("%1", arg ? arg : "");
  return out;
}
