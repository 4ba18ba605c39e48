#pragma once
// Text helpers shared by the card reader, its writers and the method's
// configuration and defaults files.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/StringArray.h"

namespace corvane::card {

// Names, curves and keywords of the card compare without regard to case.
bool SameName(const CString& a, const char* b);
bool StartsWithDigit(const CString& line);

// The items of a text cut at any of the separators, empty items skipped.
std::vector<CString> SplitItems(std::string_view text, const char* separators);
// A decimal number and nothing else: sign, digits with at most one '.',
// an exponent; no blanks, no hexadecimal, no infinity.
bool ReadsAsNumber(std::string_view text);
// The number of a text that reads as one, in any locale.
bool ParseNumber(std::string_view text, double& value);
// The bytes of the character at pos: the whole sequence of a well-formed
// UTF-8 character, else 1.
size_t CharacterLength(std::string_view text, size_t pos);
// The i-th text of one of the card's parallel lists (aliases, types,
// defaults, ...), empty where the list is shorter.
CString ItemAt(const CStringArray& list, INT_PTR i);

// Items written as name=value, joined by ',' into lines of about 40 bytes:
// a line longer than 40 bytes once its ',' is added ends there.
class CItemLines {
 public:
  void Add(const CString& name, const CString& value);
  bool LineEmpty() const { return m_line.empty(); }
  // The finished lines, each with its line end.
  std::string& Lines() { return m_lines; }
  // The line being filled.
  std::string& Line() { return m_line; }

 private:
  std::string m_lines;
  std::string m_line;
};

}  // namespace corvane::card
