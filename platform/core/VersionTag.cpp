/*
 * Builds fixed-width version tags and moves them through an archive as exactly kSize raw bytes,
 * without length or terminator.
 */
#include "platform/core/VersionTag.h"

#include <algorithm>

#include "platform/core/Archive.h"

VersionTag::VersionTag() {
  std::memset(m_bytes, ' ', kSize);
  m_bytes[kSize] = '\0';
}

// Delegating first fills the field with blanks, so a short text overwrites only its own bytes:
// "3.1" leaves three blanks behind it.
VersionTag::VersionTag(std::string_view text) : VersionTag() {
  std::memcpy(m_bytes, text.data(), std::min<size_t>(text.size(), kSize));
}

VersionTag VersionTag::FromBytes(const char* bytes) { return VersionTag(std::string_view(bytes, kSize)); }

void VersionTag::Write(CArchive& ar) const { ar.Write(m_bytes, kSize); }

VersionTag VersionTag::Read(CArchive& ar) {
  char bytes[kSize];
  ar.Read(bytes, kSize);
  return FromBytes(bytes);
}

CArchive& operator<<(CArchive& ar, const VersionTag& tag) {
  tag.Write(ar);
  return ar;
}

CArchive& operator>>(CArchive& ar, VersionTag& tag) {
  tag = VersionTag::Read(ar);
  return ar;
}
