// Writing a PDF, an SVG or a PNG that the disk refuses: the first failed
// byte is kept with the system's reason, and a file that is not whole is
// never reported as written.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "render/ImageDC.h"
#include "render/PdfDC.h"
#include "render/SvgDC.h"
#include "tests/support/TestTempDir.h"

namespace {

// A page of drawing, enough for every format to write more than one buffer.
void Draw(CDC& dc) {
  rendertest::MapPlotUnits(dc);
  for (int i = 0; i < 400; ++i) dc.Rectangle(10 + i, 10 + i, 600 - i, 900 - i);
  dc.TextOut(100, 100, CString("Well-1"));
}

// /dev/full takes no byte: "No space left on device", as a full disk says it.
constexpr char kFull[] = "/dev/full";

TEST(OutputFailure, APdfOrSvgTheDiskRefusesIsNotOkAndNamesTheReason) {
  {
    CPdfDC pdf(kFull, 850, 1100);
    Draw(pdf);
    pdf.EndPage();
    EXPECT_EQ(pdf.EndDoc(), -1);
    EXPECT_FALSE(pdf.IsOk());
    EXPECT_EQ(pdf.ErrorText(), "No space left on device");
  }
  {
    CSvgDC svg(kFull, 850, 1100);
    Draw(svg);
    EXPECT_EQ(svg.EndDoc(), -1);
    EXPECT_FALSE(svg.IsOk());
    EXPECT_EQ(svg.ErrorText(), "No space left on device");
  }
}

TEST(OutputFailure, APngTheDiskRefusesIsNotWritten) {
  CImageDC image(200, 300);
  Draw(image);
  std::string error;
  EXPECT_FALSE(image.WritePng(kFull, &error));
  EXPECT_EQ(error, "No space left on device");
}

TEST(OutputFailure, AFileThatCannotBeOpenedNamesWhy) {
  TestTempDir dir{"corvane-render"};
  const std::string missing = dir.File("no/such/folder/plot");
  CPdfDC pdf(missing + ".pdf", 850, 1100);
  EXPECT_FALSE(pdf.IsOk());
  EXPECT_EQ(pdf.ErrorText(), "No such file or directory");
  CSvgDC svg(missing + ".svg", 850, 1100);
  EXPECT_FALSE(svg.IsOk());
  EXPECT_EQ(svg.ErrorText(), "No such file or directory");
  CImageDC image(10, 10);
  std::string error;
  EXPECT_FALSE(image.WritePng(missing + ".png", &error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST(OutputFailure, AWholeFileIsOk) {
  TestTempDir dir{"corvane-render"};
  CPdfDC pdf(dir.File("plot.pdf"), 850, 1100);
  Draw(pdf);
  EXPECT_EQ(pdf.EndDoc(), 1);
  EXPECT_TRUE(pdf.IsOk()) << pdf.ErrorText();
  CImageDC image(20, 30);
  std::string error;
  EXPECT_TRUE(image.WritePng(dir.File("image.png"), &error)) << error;
}

}  // namespace
