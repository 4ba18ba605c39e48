/*
 * Computes font metrics and text extents from the LOGFONT alone, unless a host has installed its
 * own measures. Both public functions ask the installed measurer first and fall back to the model,
 * each looking only at its own hook, so one may be replaced without the other.
 */
#include "platform/gdi/TextMetricsModel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gdi/TextMeasurer.h"

namespace {

TextMeasurer& Measurer() {
  static TextMeasurer measurer;
  return measurer;
}

// Heights beyond any real font are cut, so the sums below cannot overflow.
constexpr long long kLargestEm = 1 << 20;

LONG EmOf(const LOGFONT& font) {
  if (font.lfHeight == 0) return 12;
  // Widened before the absolute value is taken, as the most negative LONG has no positive
  // counterpart in its own type.
  return static_cast<LONG>(std::min(std::llabs(static_cast<long long>(font.lfHeight)), kLargestEm));
}

LONG NarrowWidth(const LOGFONT& font) {
  const LONG em = EmOf(font);
  const LONG width = font.lfWidth > 0 ? static_cast<LONG>(std::min<long long>(font.lfWidth, kLargestEm)) : em / 2;
  // Height -20 in bold gives 10 + 2 = 12. The floor of 1 matters for tiny fonts, where em / 2
  // comes to 0.
  return std::max<LONG>(1, width + (font.lfWeight >= FW_BOLD ? em / 10 : 0));
}

}  // namespace

void AfxSetTextMeasurer(TextMeasurer measurer) { Measurer() = std::move(measurer); }

TEXTMETRIC TextMetricsModel::Metrics(const LOGFONT& font) {
  if (Measurer().metrics) return Measurer().metrics(font);
  const LONG em = EmOf(font);
  TEXTMETRIC tm;
  tm.tmHeight = em;
  tm.tmAscent = em * 4 / 5;
  // Taken as the remainder, so ascent and descent add up to the height despite rounding: 12 splits
  // into 9 and 3.
  tm.tmDescent = em - tm.tmAscent;
  tm.tmAveCharWidth = NarrowWidth(font);
  tm.tmMaxCharWidth = std::max(em, tm.tmAveCharWidth);
  tm.tmWeight = font.lfWeight;
  tm.tmItalic = font.lfItalic;
  tm.tmUnderlined = font.lfUnderline;
  tm.tmStruckOut = font.lfStrikeOut;
  return tm;
}

CSize TextMetricsModel::Extent(const LOGFONT& font, std::string_view utf8) {
  if (Measurer().extent) return Measurer().extent(font, utf8);
  const LONG em = EmOf(font);
  const LONG narrow = NarrowWidth(font);
  LONG width = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) {
      width += narrow;
    } else if ((c & 0xC0) != 0x80) {  // the lead byte of a wider character
      width += em;
    }
  }
  return CSize(width, em);
}
