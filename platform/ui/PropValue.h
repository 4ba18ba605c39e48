#pragma once
// The value of a property-grid item: a 32-bit integer, a flag or a text,
// standing in for the toolkit's variant.
#include <variant>

#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CPropValue {
 public:
  enum class Kind { Long, Bool, String };

  CPropValue() : m_value(CString()) {}
  CPropValue(long v) : m_value(v) {}                 // NOLINT: implicit like the variant
  CPropValue(int v) : m_value(static_cast<long>(v)) {}  // NOLINT
  CPropValue(unsigned int v) : m_value(static_cast<long>(v)) {}  // NOLINT: colours
  CPropValue(bool v) : m_value(v) {}                 // NOLINT
  CPropValue(const char* v) : m_value(CString(v)) {}  // NOLINT
  CPropValue(const CString& v) : m_value(v) {}       // NOLINT

  Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
  // Conversions as the variant gives them: a text reads as its leading
  // number, a number as its decimal text, a flag as "true"/"false".
  long AsLong() const;
  bool AsBool() const;
  CString AsString() const;
  bool operator==(const CPropValue&) const = default;

 private:
  std::variant<long, bool, CString> m_value;
};
