/*
 * Turns the text of a style file into a list of RESULT_STYLE blocks. ReadStyles fetches one line
 * at a time through ReadLine into a single buffer and passes it to StyleReader, which splits it
 * into a keyword and values and stores them in the block opened last. Order in the file therefore
 * matters: a RESULT line has to come before the lines that describe it, and END has to close the
 * list for a count to be returned.
 */
#include "module/annotations/results/ResultStyle.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/core/String.h"
#include "suite/wellbase/WellBase.h"

COLORREF RESULT_STYLE::Color(int entry) const {
  // An entry outside the colour table gives 0, which is black, instead of reading past the arrays.
  if (entry < 0 || entry >= kColors) return 0;
  return RGB(nRed[entry], nGreen[entry], nBlue[entry]);
}

namespace corvane::result_style {

namespace {

constexpr const char kFileName[] = "drawresult.inf";
// The keyword ends at one of these; the values are separated by the others.
// CR separates as well: the file may come with CR LF line ends.
constexpr std::string_view kKeywordSeparators = " ,=\t\n\r";
constexpr std::string_view kValueSeparators = " ,()\t\n\r";

// Both members are views into the caller's line and hold only until the next ReadLine overwrites
// that buffer.
struct Words {
  std::string_view keyword;
  std::vector<std::string_view> values;
};

bool IsIn(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// The keyword and the values, as strtok gives them with the two separator
// sets: the character that ends the keyword is used up.
Words Split(std::string_view line) {
  Words words;
  size_t i = 0;
  while (i < line.size() && IsIn(kKeywordSeparators, line[i])) ++i;
  const size_t start = i;
  while (i < line.size() && !IsIn(kKeywordSeparators, line[i])) ++i;
  words.keyword = line.substr(start, i - start);
  // "LTHICK=(2, 40)" gives LTHICK, 2 and 40: this step uses up the '=', and the bracket is skipped
  // as a value separator.
  if (i < line.size()) ++i;
  while (i < line.size()) {
    while (i < line.size() && IsIn(kValueSeparators, line[i])) ++i;
    if (i >= line.size()) break;
    const size_t from = i;
    while (i < line.size() && !IsIn(kValueSeparators, line[i])) ++i;
    words.values.push_back(line.substr(from, i - from));
    if (i < line.size()) ++i;
  }
  return words;
}

// Numbers as the C library reads decimal text; what no drawing can use
// (not a number, infinite) reads as 0, as a word that is no number does.
double Number(std::string_view word) {
  const double value = corvane::ParseDouble(word);
  return std::isfinite(value) ? value : 0.0;
}

int Integer(std::string_view word) { return corvane::ParseInt(word); }

class StyleReader {
 public:
  explicit StyleReader(ResultStyles& styles) : m_styles(styles) {}

  // False at END.
  bool Line(std::string_view line) {
    const Words words = Split(line);
    const std::string_view key = words.keyword;
    const auto& v = words.values;
    if (EqualsNoCase(key, "END")) return false;
    if (EqualsNoCase(key, "RESULT")) {
      m_styles.push_back(std::make_unique<RESULT_STYLE>());
      m_styles.back()->nCode = v.empty() ? 0 : Integer(v.back());
      return true;
    }
    // Lines ahead of the first RESULT have no block to go to and are skipped.
    if (m_styles.empty()) return true;
    RESULT_STYLE& s = *m_styles.back();
    if (EqualsNoCase(key, "LINE")) {
      // Points are taken in pairs, so an odd last value is dropped; further LINE lines of the
      // block append to the same list.
      for (size_t i = 0; i + 1 < v.size() && s.nLinePoints < RESULT_STYLE::kMaxLinePoints; i += 2) {
        s.dLineX[s.nLinePoints] = Number(v[i]);
        s.dLineY[s.nLinePoints] = Number(v[i + 1]);
        ++s.nLinePoints;
      }
    } else if (EqualsNoCase(key, "LTHICK")) {
      if (v.size() >= 2) {
        // The last whole pair counts: with 5 values, (5 / 2 - 1) * 2 = 2, so values 2 and 3 are
        // used.
        const size_t last = (v.size() / 2 - 1) * 2;
        s.nLineWidth = Integer(v[last]);
        s.nRepeatHeight = Integer(v[last + 1]);
      }
    } else if (EqualsNoCase(key, "LCOLOR")) {
      SetLastColor(s, RESULT_STYLE::kLineColor, v);
    } else if (EqualsNoCase(key, "SCOLOR")) {
      SetLastColor(s, RESULT_STYLE::kSymbolColor, v);
    } else if (EqualsNoCase(key, "FILL")) {
      if (s.nPolygons >= RESULT_STYLE::kMaxPolygons) return true;
      // The slot is taken even when the line holds no point, which keeps later polygons in step
      // with their colours.
      const int p = s.nPolygons++;
      int& n = s.nPolygonPoints[p];
      for (size_t i = 0; i + 1 < v.size() && n < RESULT_STYLE::kMaxPolygonPoints; i += 2) {
        s.dFillX[p][n] = Number(v[i]);
        s.dFillY[p][n] = Number(v[i + 1]);
        ++n;
      }
    } else if (EqualsNoCase(key, "FCOLOR")) {
      // Colours are counted apart from polygons and matched by position: the third triple goes to
      // entry 2 + 2 = 4, the third polygon's.
      for (size_t i = 0; i + 2 < v.size() && s.nFillColors < RESULT_STYLE::kMaxPolygons; i += 3)
        SetColor(s, RESULT_STYLE::kFirstPolygonColor + s.nFillColors++, v[i], v[i + 1], v[i + 2]);
    } else if (EqualsNoCase(key, "SYMBOL")) {
      for (size_t i = 0; i + 2 < v.size() && s.nSymbols < RESULT_STYLE::kMaxSymbols; i += 3) {
        s.dSymbolX[s.nSymbols] = Number(v[i]);
        s.dSymbolY[s.nSymbols] = Number(v[i + 1]);
        // Copied, because the view would not outlive the line buffer.
        s.strSymbol[s.nSymbols] = std::string(v[i + 2]);
        ++s.nSymbols;
      }
    } else if (EqualsNoCase(key, "SSIZE")) {
      if (!v.empty()) s.nSymbolSize = Integer(v.back());
    }
    return true;
  }

 private:
  static void SetColor(RESULT_STYLE& s, int entry, std::string_view r, std::string_view g, std::string_view b) {
    s.nRed[entry] = Integer(r);
    s.nGreen[entry] = Integer(g);
    s.nBlue[entry] = Integer(b);
  }
  // The last whole triple counts; a line without one changes nothing.
  static void SetLastColor(RESULT_STYLE& s, int entry, const std::vector<std::string_view>& v) {
    if (v.size() < 3) return;
    // With 7 values, (7 / 3 - 1) * 3 = 3, so values 3 to 5 are used.
    const size_t last = (v.size() / 3 - 1) * 3;
    SetColor(s, entry, v[last], v[last + 1], v[last + 2]);
  }

  ResultStyles& m_styles;
};

}  // namespace

int ReadLine(FILE* file, char* buffer) {
  // The limit leaves one byte for the terminator; the rest of a longer line comes with the next
  // call, as a line of its own.
  if (!file || !buffer || !std::fgets(buffer, kLineLimit + 1, file)) return 0;
  if (char* end = std::strchr(buffer, '\n')) *end = '\0';
  return 1;
}

int ReadStyles(FILE* file, ResultStyles& styles) {
  StyleReader reader(styles);
  char buffer[kLineLimit + 1];
  // The count returned at END is the whole list's, including styles it held before; without END
  // the result is 0, though the styles read stay in the list.
  while (ReadLine(file, buffer))
    if (!reader.Line(std::string_view(buffer, std::strlen(buffer)))) return static_cast<int>(styles.size());
  return 0;
}

std::string StyleFilePath() {
  CString dir;
  if (!GetOstranSystemDir(dir)) return {};
  // No separator is put between the two, so the folder has to end with one.
  return std::string(dir.str()) + kFileName;
}

}  // namespace corvane::result_style
