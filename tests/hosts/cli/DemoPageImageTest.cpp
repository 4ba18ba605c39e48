// What a printed page draws is bounded by its clip box: each page of the
// demo plot, drawn on its own, shows exactly the pixels of its part of the
// whole plot drawn in one piece, where nothing is cut away.
#include <sstream>

#include <gtest/gtest.h>

#include "hosts/cli/host/CliHost.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "render/ImageDC.h"
#include "render/PagePrinter.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "tests/support/ModuleTestSetup.h"

namespace {

// One plot unit a pixel, so that pages start on whole pixels.
constexpr int kDpi = 100;

class DemoPageImageTest : public ::testing::Test {
 protected:
  DemoPageImageTest() { SetUpModuleTest(temp); }
  ~DemoPageImageTest() override { TearDownModuleTest(temp); }

  TestTempDir temp{"corvane-demo-pages"};
  std::ostringstream err;
};

TEST_F(DemoPageImageTest, EveryPageShowsThePixelsOfTheWholePlotThere) {
  const std::string data = temp.File("demo.vok");
  ASSERT_TRUE(WriteDemoWell(data));
  CCliHost host(err);
  CCorvaneDoc* doc = host.Open(data);
  ASSERT_NE(doc, nullptr) << err.str();
  CCorvaneView* view = CCliHost::ViewOf(doc);
  const int width = CPagePrinter::PageWidth();
  const int length = CPagePrinter::PageLength();
  const int pages = CPagePrinter::PageCount(view);
  ASSERT_GE(pages, 3);

  CImageDC whole(width, pages * length, kDpi, DcKind::Printer);
  ASSERT_TRUE(whole.IsOk());
  CPagePrinter::DrawPage(view, &whole, 0);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    CImageDC printed(width, length, kDpi, DcKind::Printer);
    CPagePrinter::DrawPage(view, &printed, page);
    const int top = (page - 1) * length;
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < length; ++y) {
      for (int x = 0; x < width; ++x) {
        const COLORREF shown = printed.GetPixel(x, y);
        differing += shown != whole.GetPixel(x, top + y);
        inked += shown != RGB(255, 255, 255);
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, width * length / 50) << "the page shows the plot";
  }
}

}  // namespace
