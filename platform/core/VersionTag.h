#pragma once
// VersionTag: the 6-byte, blank-padded version text that begins each class's
// part of an archive record ("3.01  "). Tags compare bytewise over all 6
// bytes, so "3.10  " is newer than "3.06  " and "3.1   " older than "3.10  ".
#include <compare>
#include <cstring>
#include <string>
#include <string_view>

class CArchive;

class VersionTag {
 public:
  static constexpr int kSize = 6;

  VersionTag();  // six blanks
  // Blank-pads a shorter text; a longer one is cut to 6 bytes.
  VersionTag(std::string_view text);  // NOLINT: tags read naturally as "3.01  "
  VersionTag(const char* text) : VersionTag(std::string_view(text ? text : "")) {}  // NOLINT

  static VersionTag FromBytes(const char* bytes);

  const char* Bytes() const { return m_bytes; }  // 6 bytes, NUL-terminated for convenience
  std::string Text() const { return std::string(m_bytes, kSize); }

  friend bool operator==(const VersionTag& a, const VersionTag& b) {
    return std::memcmp(a.m_bytes, b.m_bytes, kSize) == 0;
  }
  friend std::strong_ordering operator<=>(const VersionTag& a, const VersionTag& b) {
    const int c = std::memcmp(a.m_bytes, b.m_bytes, kSize);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

  void Write(CArchive& ar) const;
  static VersionTag Read(CArchive& ar);

 private:
  char m_bytes[kSize + 1];
};

CArchive& operator<<(CArchive& ar, const VersionTag& tag);
CArchive& operator>>(CArchive& ar, VersionTag& tag);
