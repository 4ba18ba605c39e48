// The exporter on the demo plot: the pages of printing, one printed page,
// the preview's pages, and the output that appears only when complete.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "hosts/common/PlotExporter.h"
#include "module/shell/document/DefaultTemplates.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/os/Printer.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "tests/support/PlotFixture.h"

namespace {

class PlotExporterTest : public PlotFixture {
 protected:
  // The demo well's plot, built from the shipped templates.
  CCorvaneDoc* OpenDemo() {
    EXPECT_TRUE(WriteDefaultTemplates(TemplateFolder().c_str()));
    const std::string data = temp.File("demo.vok");
    EXPECT_TRUE(WriteDemoWell(data));
    return Open(data);
  }
};

TEST_F(PlotExporterTest, PrintingTakesOnePagePerPageLengthOfThePlot) {
  CCorvaneDoc* doc = OpenDemo();
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  const int length = CPlotExporter::PageLength();
  const int bottom = doc->GetRect().bottom;
  // The page ends below the wells.
  ASSERT_FALSE(doc->Wells().empty());
  for (CWellObj* well : doc->Wells()) EXPECT_GE(bottom, well->GetRect().bottom);
  const int pages = CPlotExporter::PageCount(view);
  EXPECT_EQ(pages, (bottom + length - 1) / length);

  // Each printed page shows the next page length of the plot.
  CRecordingDC dc(DcKind::Printer);
  CPlotExporter::DrawPage(view, &dc, 2);
  EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, length));
  // The whole plot is the document page from its origin.
  EXPECT_EQ(CPlotExporter::WholePageSize(view), CSize(doc->GetRect().right, bottom));
}

TEST_F(PlotExporterTest, PreviewPaintsEveryPrintedPage) {
  CCorvaneDoc* doc = OpenDemo();
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  const std::vector<PageImage> pages = CPlotExporter::Preview(view, 25);
  ASSERT_EQ(static_cast<int>(pages.size()), CPlotExporter::PageCount(view));
  for (const PageImage& page : pages) {
    EXPECT_EQ(page.width, MulDiv(CPlotExporter::PageWidth(), 25, 100));
    EXPECT_EQ(page.height, MulDiv(CPlotExporter::PageLength(), 25, 100));
    ASSERT_EQ(page.rgb.size(), static_cast<size_t>(page.width) * page.height * 3);
  }
  // The first page carries the well's title and tracks: not all white.
  const auto& first = pages.front().rgb;
  EXPECT_NE(std::count(first.begin(), first.end(), 255), static_cast<long>(first.size()));
}

TEST_F(PlotExporterTest, AFailedExportLeavesTheOlderFile) {
  CCorvaneDoc* doc = OpenDemo();
  ASSERT_NE(doc, nullptr);
  const std::string target = temp.File("plot.png");
  std::ofstream(target) << "old";
  ExportRequest request;
  request.format = ExportFormat::Png;
  request.path = target;
  request.page = 99;
  std::string error;
  EXPECT_EQ(CPlotExporter::Export(FirstView(doc), request, error), 0);
  EXPECT_NE(error.find("page 99 does not exist"), std::string::npos) << error;
  request.page = 0;
  request.dpi = 100000;
  EXPECT_EQ(CPlotExporter::Export(FirstView(doc), request, error), 0);
  EXPECT_NE(error.find("at most 32,767 pixels a side"), std::string::npos) << error;
  std::ifstream kept(target);
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "old");
}

}  // namespace
