/*
 * Writes plots to PDF and SVG files and checks the results from outside: the PDF with the pdfinfo,
 * pdftotext and pdffonts tools, the SVG by searching its text. DrawPage supplies the content for
 * both formats. The file tests keep the context in an inner block, so it is destroyed before the
 * file is read. Font measures are compared directly between a PDF and an image context.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"
#include "render/PdfDC.h"
#include "render/SvgDC.h"
#include "tests/support/TestTempDir.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void DrawPage(CDC& dc, int page, int pageLength) {
  rendertest::MapPlotUnits(dc);
  // Moves the origin to the page's own stretch of the plot: on page 1 with length 1100, the label
  // at y 1200 lands 100 below the top.
  dc.SetWindowOrg(0, page * pageLength);
  LOGFONT lf;
  lf.lfHeight = -20;
  lf.SetFaceName("Noto Sans CJK SC");
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(dc, &font);
  dc.TextOut(100, page * pageLength + 100, CString("\xE4\xBA\x95\xE5\x8F\xB7 Well-1"));
  dc.Rectangle(50, page * pageLength + 50, 800, page * pageLength + 1050);
}

TEST(PdfContext, PagesHaveThePlotSizeInPointsAndEmbedTheCjkFont) {
  TestTempDir dir{"corvane-render"};
  const std::string path = dir.File("plot.pdf");
  {
    CPdfDC pdf(path, 850, 1100);
    ASSERT_TRUE(pdf.IsOk()) << pdf.ErrorText();
    EXPECT_TRUE(pdf.IsPrinting());
    EXPECT_EQ(pdf.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(pdf.PageLength(), 1100);
    CRect clip;
    pdf.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 5100, 6600));  // device units at 600 dpi
    for (int page = 0; page < 2; ++page) {
      DrawPage(pdf, page, pdf.PageLength());
      pdf.EndPage();
    }
    // Both pages were already ended in the loop, so EndDoc must not add a third.
    EXPECT_EQ(pdf.EndDoc(), 1);
    EXPECT_EQ(pdf.PageCount(), 2);
  }
  int rc = -1;
  const std::string info = rendertest::RunTool({"pdfinfo", path}, &rc);
  ASSERT_EQ(rc, 0) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  // Plot units are hundredths of an inch: 850 is 8.5 inches, times 72 gives 612 points, and 1100
  // gives 792.
  EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;

  for (const char* page : {"1", "2"}) {
    // First and last page are the same, so each page has to hold the label itself.
    const std::string text = rendertest::RunTool({"pdftotext", "-f", page, "-l", page, path, "-"}, &rc);
    EXPECT_NE(text.find("Well-1"), std::string::npos) << "page " << page << ": " << text;
  }

  const std::string fonts = rendertest::RunTool({"pdffonts", path}, &rc);
  ASSERT_EQ(rc, 0) << fonts;
  std::istringstream lines(fonts);
  std::string line;
  bool embedded = false;
  while (std::getline(lines, line)) {
    // Searched for anywhere in the line, since an embedded subset's name carries a prefix.
    if (line.find("NotoSansCJK") == std::string::npos) continue;
    // Drops the name column. The type column can be several words, which is why the fields are
    // counted from the end.
    std::istringstream fields(line.substr(line.find(' ')));
    std::string field;
    std::vector<std::string> words;
    while (fields >> field) words.push_back(field);
    // name type... emb sub uni object ID: emb is the fifth field from the end.
    embedded = words.size() >= 5 && words[words.size() - 5] == "yes";
  }
  EXPECT_TRUE(embedded) << fonts;
}

// Text is placed by its metrics (depth labels are centred by tmHeight), so
// a printed page must measure a font as the screen does, in plot units.
TEST(PdfContext, MeasuresFontsInPlotUnitsAsTheImageContextDoes) {
  TestTempDir dir{"corvane-render"};
  CPdfDC pdf(dir.File("metrics.pdf"), 827, 1169);
  CImageDC image(827, 1169, 100);
  struct Case {
    LONG height;
    LONG escapement;
  };
  // Negative heights give the em size, positive ones the whole cell; 2700 turns the text downward,
  // which must not change its measures.
  for (const Case c : {Case{-10, 0}, Case{-10, 2700}, Case{-24, 0}, Case{16, 0}}) {
    TEXTMETRIC metrics[2];
    CSize extents[2];
    int i = 0;
    // Index 0 is the PDF, index 1 the image.
    for (CDC* dc : {static_cast<CDC*>(&pdf), static_cast<CDC*>(&image)}) {
      rendertest::MapPlotUnits(*dc);
      LOGFONT lf;
      lf.lfHeight = c.height;
      lf.lfEscapement = c.escapement;
      CFont font;
      font.CreateFontIndirect(&lf);
      CSelectGuard<CFont> select(*dc, &font);
      dc->GetTextMetrics(&metrics[i]);
      extents[i] = dc->GetTextExtent(CString("1510 Agjy"));
      ++i;
    }
    SCOPED_TRACE(testing::Message() << "height " << c.height << ", escapement " << c.escapement);
    // One plot unit of slack covers rounding at the two different resolutions.
    EXPECT_NEAR(metrics[0].tmHeight, metrics[1].tmHeight, 1);
    EXPECT_NEAR(metrics[0].tmAscent, metrics[1].tmAscent, 1);
    EXPECT_NEAR(metrics[0].tmHeight, extents[0].cy, 1);
    EXPECT_NEAR(extents[0].cy, extents[1].cy, 1);
  }
}

TEST(PdfContext, ReportsAnUnwritablePath) {
  CPdfDC pdf("/nonexistent-folder/x.pdf", 100, 100);
  EXPECT_FALSE(pdf.IsOk());
  EXPECT_FALSE(pdf.ErrorText().empty());
}

TEST(SvgContext, WritesAPictureOfThePlotSize) {
  TestTempDir dir{"corvane-render"};
  const std::string path = dir.File("plot.svg");
  {
    // EndDoc isn't called here, so leaving the block has to complete the file.
    CSvgDC svg(path, 500, 250);
    ASSERT_TRUE(svg.IsOk());
    DrawPage(svg, 0, 250);
  }
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // 500 units are 5 inches, or 360 points, and 250 units are 180. The rectangle drawn beyond that
  // doesn't enlarge the picture.
  EXPECT_NE(text.find("width=\"360pt\""), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("height=\"180pt\""), std::string::npos);
}

}  // namespace
