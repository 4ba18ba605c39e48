/*
 * Converts the stored variant to a number, flag or text by switching on GetKind, which is the
 * variant's index; Kind must therefore list its values in the order of the variant's alternatives.
 */
#include "platform/ui/PropValue.h"

long CPropValue::AsLong() const {
  switch (GetKind()) {
    case Kind::Long: return std::get<long>(m_value);
    case Kind::Bool: return std::get<bool>(m_value) ? 1 : 0;
    case Kind::String: return corvane::ParseLong(std::get<CString>(m_value).str());
  }
  return 0;
}

bool CPropValue::AsBool() const {
  switch (GetKind()) {
    case Kind::Long: return std::get<long>(m_value) != 0;
    case Kind::Bool: return std::get<bool>(m_value);
    // Only the word "true", in any case, counts as set; the text "1" gives false although the
    // number 1 gives true.
    case Kind::String: return corvane::EqualsNoCase(std::get<CString>(m_value).str(), "true");
  }
  return false;
}

CString CPropValue::AsString() const {
  switch (GetKind()) {
    case Kind::Long: return CString(corvane::Format("%ld", std::get<long>(m_value)));
    case Kind::Bool: return CString(std::get<bool>(m_value) ? "true" : "false");
    case Kind::String: return std::get<CString>(m_value);
  }
  return CString();
}
