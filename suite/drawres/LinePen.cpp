/*
 * Turns a style number into a bit pattern and walks it step by step. CreateLinePen packs the
 * dashes into m_dwPattern; NextStep and SkipSteps then advance the shared m_nPosition, which stays
 * below width times pattern length.
 */
#include "suite/drawres/LinePen.h"

#include <algorithm>
#include <string_view>

namespace {

struct StyleDef {
  const char* name;
  const char* steps;  // '1' drawn, '0' blank; empty: solid
};

// The index is the LineStyle value, so the order must match that enum. A pattern may have at most
// 32 steps, the bits of m_dwPattern.
const StyleDef kStyles[] = {
    {"无", "00000000"},
    {"实线", ""},
    {"虚线", "1111111111110000"},
    {"点线", "1100"},
    {"点划线", "1111111100011000"},
    {"双点划线", "111111110011001100"},
    {"长虚线", "11111111111111111111000000"},
    {"稀点线", "11000000"},
    {"长短线", "111111111111111100001111110000"},
};
constexpr int kStyleCount = static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]));

}  // namespace

BOOL CLinePen::CreateLinePen(int style, int width, COLORREF color) {
  const bool known = style >= 0 && style < kStyleCount;
  m_nStyle = known ? style : LINE_STYLE_SOLID;
  m_Color = color;
  m_nWidth = std::max(width, 0);
  const std::string_view steps(kStyles[m_nStyle].steps);
  m_nPatternLength = static_cast<int>(steps.size());
  m_dwPattern = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // "1100" sets bits 31 and 30, giving 0xC0000000.
    if (steps[i] == '1') m_dwPattern |= 1u << (31 - i);
  }
  Restart();
  return known ? TRUE : FALSE;
}

bool CLinePen::NextStep() {
  if (!HasPattern()) return true;
  const int w = m_nWidth > 0 ? m_nWidth : 1;
  // At width 3 the pattern "1100" draws steps 0 to 5, leaves 6 to 11 blank and starts again at 12.
  const int bit = m_nPosition / w;
  const bool drawn = bit < 32 && ((m_dwPattern >> (31 - bit)) & 1u) != 0;
  if (++m_nPosition >= w * m_nPatternLength) m_nPosition = 0;
  return drawn;
}

void CLinePen::SkipSteps(long long steps) {
  if (steps <= 0) return;
  m_bNewStroke = 1;
  if (!HasPattern()) return;
  const long long period = static_cast<long long>(m_nWidth > 0 ? m_nWidth : 1) * m_nPatternLength;
  // With a period of 12, position 10 and 5 steps to skip, the new position is 15 % 12 = 3.
  m_nPosition = static_cast<int>((m_nPosition + steps % period) % period);
}

int CLinePen::GetStyleCount() { return kStyleCount; }

CString CLinePen::GetStyleName(int style) {
  return style >= 0 && style < kStyleCount ? CString(kStyles[style].name) : CString();
}
