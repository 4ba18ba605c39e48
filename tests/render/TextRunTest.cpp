// Plain text (printable ASCII) is shaped straight into glyphs, other text
// takes a whole layout: both must measure and draw alike. A zero-width
// space sends the same text down the layout's way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"

namespace {

// The UTF-8 bytes of U+200B. None of them is ASCII, so appending them is enough to leave the plain
// text path.
constexpr char kZeroWidthSpace[] = "\xE2\x80\x8B";

struct Drawn {
  std::vector<COLORREF> pixels;
  CSize extent;
  TEXTMETRIC metrics;
};

// Draws on a fresh image each time, so neither run can see state left by the other. The text is
// anchored well inside the image, leaving room for it to run in whichever direction the escapement
// and alignment send it.
Drawn DrawLabel(const LOGFONT& lf, UINT align, int bkMode, const std::string& text) {
  CImageDC dc(160, 160, 96);
  rendertest::MapPlotUnits(dc);
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> keep(dc, &font);
  dc.SetTextAlign(align);
  dc.SetBkMode(bkMode);
  dc.SetBkColor(RGB(220, 230, 190));
  dc.SetTextColor(RGB(20, 40, 160));
  dc.TextOut(80, 80, CString(text));
  Drawn drawn;
  drawn.extent = dc.GetTextExtent(CString(text));
  dc.GetTextMetrics(&drawn.metrics);
  drawn.pixels = rendertest::Pixels(dc);
  return drawn;
}

TEST(TextRun, PlainTextDrawsAndMeasuresAsALayoutDoes) {
  struct Case {
    const char* face;
    LONG height;
    LONG escapement;
    LONG weight;
    UINT align;
    int bkMode;
    const char* text;
  };
  // Escapements are tenths of a degree, so 2700 is 270 degrees. A negative height asks for a
  // character height, a positive one for a cell height; the cases cover both, along with both
  // background modes.
  const Case cases[] = {
      {"DejaVu Sans", -10, 2700, 400, TA_CENTER | TA_BOTTOM, TRANSPARENT, "1230"},
      {"DejaVu Sans", -8, 0, 700, TA_LEFT | TA_TOP, OPAQUE, "-45.5000"},
      {"DejaVu Serif", -14, 900, 400, TA_RIGHT | TA_BASELINE, TRANSPARENT, "AVATAR Wy."},
      {"", 12, 450, 400, TA_CENTER | TA_TOP, OPAQUE, "GR 0-150 (API)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + c.text + " " + std::to_string(c.escapement));
    LOGFONT lf;
    lf.lfHeight = c.height;
    lf.lfEscapement = c.escapement;
    lf.lfWeight = c.weight;
    lf.SetFaceName(c.face);
    const Drawn plain = DrawLabel(lf, c.align, c.bkMode, c.text);
    const Drawn laidOut = DrawLabel(lf, c.align, c.bkMode, std::string(c.text) + kZeroWidthSpace);
    EXPECT_EQ(plain.extent, laidOut.extent);
    EXPECT_EQ(plain.metrics.tmHeight, laidOut.metrics.tmHeight);
    EXPECT_EQ(plain.metrics.tmAscent, laidOut.metrics.tmAscent);
    int differing = 0;
    int inked = 0;
    // Both images come from DrawLabel and have the same size, so one index serves both. Each
    // comparison adds 0 or 1.
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
      differing += plain.pixels[i] != laidOut.pixels[i];
      inked += plain.pixels[i] != RGB(255, 255, 255);
    }
    EXPECT_EQ(differing, 0);
    // Two blank images would also differ in no pixel, so some of them must be other than white. In
    // the OPAQUE cases the background box counts as well.
    EXPECT_GT(inked, 20);
  }
}

}  // namespace

namespace {

// Several fonts used in turn on one context each keep their own shaped
// text and metrics.
TEST(TextRun, FontsUsedInTurnMeasureAsEachAlone) {
  CImageDC dc(100, 100, 96);
  rendertest::MapPlotUnits(dc);
  std::vector<std::unique_ptr<CFont>> fonts;
  std::vector<CSize> alone;
  std::vector<LONG> heights;
  // Twelve different fonts, from height -6 to -28, with the two faces alternating. Each is
  // measured on a context of its own to get the reference values.
  for (int i = 0; i < 12; ++i) {
    LOGFONT lf;
    lf.lfHeight = -6 - 2 * i;
    lf.SetFaceName(i % 2 ? "DejaVu Sans" : "DejaVu Serif");
    fonts.push_back(std::make_unique<CFont>());
    fonts.back()->CreateFontIndirect(&lf);
    CImageDC own(100, 100, 96);
    rendertest::MapPlotUnits(own);
    CSelectGuard<CFont> keep(own, fonts.back().get());
    alone.push_back(own.GetTextExtent(CString("1230 m")));
    TEXTMETRIC tm;
    own.GetTextMetrics(&tm);
    heights.push_back(tm.tmHeight);
  }
  // The first round meets each font for the first time on this context; the later ones come back
  // to it after the eleven others have been used.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < fonts.size(); ++i) {
      CSelectGuard<CFont> keep(dc, fonts[i].get());
      EXPECT_EQ(dc.GetTextExtent(CString("1230 m")), alone[i]) << i;
      TEXTMETRIC tm;
      dc.GetTextMetrics(&tm);
      EXPECT_EQ(tm.tmHeight, heights[i]) << i;
    }
  }
}

}  // namespace
