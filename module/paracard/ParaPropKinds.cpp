/*
 * Sorts a type text into a kind by testing it in a fixed order, and uses that kind, with the
 * option words of an ENUMN type, to turn an entered value into the stored text.
 */
#include "module/paracard/ParaPropKinds.h"

#include "module/paracard/CardText.h"

namespace corvane::card {

ParaKind KindOf(const CString& type) {
  const std::string& t = type.str();
  if (EqualsNoCase(t, "INT")) return ParaKind::Int;
  if (EqualsNoCase(t, "BOOL")) return ParaKind::Bool;
  if (EqualsNoCase(t, "STRING")) return ParaKind::String;
  if (EqualsNoCase(t, "CHAR")) return ParaKind::Char;
  if (EqualsNoCase(t, "COLOR")) return ParaKind::Color;
  // This must come before the "enum" test, which a type beginning with "enumn" would pass as well.
  if (StartsWithNoCase(t, "enumn")) return ParaKind::EnumN;
  if (StartsWithNoCase(t, "enum")) return ParaKind::Enum;
  return ParaKind::Number;
}

bool IsOptionKind(ParaKind kind) { return kind == ParaKind::EnumN || kind == ParaKind::Enum; }

std::vector<CString> TypeOptions(const CString& type) {
  std::vector<CString> words = SplitItems(type.str(), " \t\r\n");
  if (!words.empty()) words.erase(words.begin());
  return words;
}

CString StoredValue(const CString& type, const CString& text) {
  switch (KindOf(type)) {
    case ParaKind::Bool:
      return SameName(text, "false") || text == "0" ? CString("0") : CString("1");
    case ParaKind::EnumN: {
      const std::vector<CString> options = TypeOptions(type);
      // For the type "ENUMN low high" the options are "low" and "high", so the text "high" matches
      // at i = 1 and is stored as "2".
      for (size_t i = 0; i < options.size(); ++i)
        if (SameName(options[i], text.c_str())) return CString(std::to_string(i + 1));
      return text;
    }
    default:
      return text;
  }
}

}  // namespace corvane::card
