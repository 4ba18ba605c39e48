#pragma once
// The kinds of the card's parameter types as the property list shows them,
// and the one conversion of an entered value into the text the card stores.
#include <vector>

#include "platform/core/String.h"

namespace corvane::card {

// In the order the type is tested: "INT", "BOOL", "STRING", "CHAR",
// "COLOR", a type beginning with "enumn", one beginning with "enum",
// anything else (a number held as text).
enum class ParaKind { Int, Bool, String, Char, Color, EnumN, Enum, Number };

ParaKind KindOf(const CString& type);
bool IsOptionKind(ParaKind kind);
// The option texts of a type: its words after the first (the type word),
// separated by blanks and line breaks.
std::vector<CString> TypeOptions(const CString& type);
// The text the card stores for a value entered for a parameter of the type:
// a BOOL stores "0" for "false" or "0" and "1" for anything else; an ENUMN
// stores the 1-based position of the option equal to the text (the text
// itself when none is); any other type stores the text.
CString StoredValue(const CString& type, const CString& text);

}  // namespace corvane::card
