#pragma once
// CString: the framework's string shape over UTF-8 std::string.
// Lengths and positions are in bytes; case operations fold ASCII only and
// never touch the bytes of multi-byte sequences.
#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/core/WinTypes.h"

class CString {
 public:
  CString() = default;
  CString(const char* s) : m_str(s ? s : "") {}  // NOLINT: implicit like the framework's
  CString(const std::string& s) : m_str(s) {}    // NOLINT
  CString(std::string&& s) : m_str(std::move(s)) {}  // NOLINT
  CString(std::string_view s) : m_str(s) {}      // NOLINT
  CString(const char* s, int length) : m_str(s ? std::string(s, static_cast<size_t>(length)) : "") {}
  CString(char ch, int repeat = 1) : m_str(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}

  operator const char*() const { return m_str.c_str(); }  // NOLINT: LPCTSTR conversion
  const char* c_str() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }
  std::string& str() { return m_str; }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  char GetAt(int i) const { return m_str.at(static_cast<size_t>(i)); }
  void SetAt(int i, char ch) { m_str.at(static_cast<size_t>(i)) = ch; }
  char operator[](int i) const { return GetAt(i); }

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;

  // Positions in bytes; -1 when not found.
  int Find(char ch, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* chars) const;

  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  CString& TrimLeft(char ch);
  CString& TrimRight(char ch);
  CString& TrimLeft(const char* chars);
  CString& TrimRight(const char* chars);
  CString& Trim(const char* chars);

  int Remove(char ch);
  int Replace(char from, char to);
  int Replace(const char* from, const char* to);
  int Insert(int index, char ch);
  int Insert(int index, const char* s);
  int Delete(int index, int count = 1);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  int Compare(const char* s) const;
  int CompareNoCase(const char* s) const;

  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* fmt, va_list args);
  void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // Loads a string-table entry; false (and empty) when the id is unknown.
  BOOL LoadString(UINT id);

  // A writable buffer of at least minLength bytes plus a terminator, for
  // code that fills a C buffer; ReleaseBuffer takes the length back (up to
  // the first NUL when newLength is -1).
  char* GetBuffer(int minLength);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  CString& operator=(const char* s) { m_str = s ? s : ""; return *this; }
  CString& operator=(const std::string& s) { m_str = s; return *this; }
  CString& operator=(char ch) { m_str.assign(1, ch); return *this; }
  CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
  CString& operator+=(const char* s) { if (s) m_str += s; return *this; }
  CString& operator+=(const std::string& s) { m_str += s; return *this; }
  CString& operator+=(char ch) { m_str += ch; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
  friend CString operator+(const CString& a, const std::string& b) { return CString(a.m_str + b); }
  friend CString operator+(const std::string& a, const CString& b) { return CString(a + b.m_str); }
  friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }
  friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_str); }

  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
  friend bool operator==(const char* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

 private:
  std::string m_str;
};

// Free helpers shared by the whole code base.
namespace corvane {

char AsciiToUpper(char c);
char AsciiToLower(char c);
// Compares ignoring ASCII case; <0, 0 or >0 as strcmp.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view s, std::string_view prefix);
bool StartsWithNoCase(std::string_view s, std::string_view prefix);
// Cuts s to at most maxBytes bytes without splitting a UTF-8 sequence.
std::string TruncateUtf8(std::string_view s, size_t maxBytes);
// Copies s into a fixed byte field of size fieldSize (NUL-padded, always
// NUL-terminated, never splitting a UTF-8 sequence).
void CopyToField(char* field, size_t fieldSize, std::string_view s);
// Reads a fixed byte field up to its first NUL.
std::string FromField(const char* field, size_t fieldSize);
// printf into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);
// Parse the leading number as atof/atoi do; 0 when there is none.
double ParseDouble(std::string_view s);
int ParseInt(std::string_view s);
long ParseLong(std::string_view s);

}  // namespace corvane

// Replaces every "%1" in the format with the argument.
CString FormatPercent1(const char* format, const char* arg);
// The framework's AfxFormatString1: the string-table entry id with "%1" replaced.
void AfxFormatString1(CString& out, UINT id, const char* arg);
