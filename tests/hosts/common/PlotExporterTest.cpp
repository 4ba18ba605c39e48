// The exporter on the demo plot: the pages of printing, one printed page
// as the whole plot draws it there, the preview's pages, and the output that
// appears only when complete.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "hosts/common/PlotExporter.h"
#include "module/shell/document/DefaultTemplates.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/os/Printer.h"
#include "render/ImageDC.h"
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

// Takes the curves out of every track below the object, so that what is
// left is the well's frame: bands, depth columns, grids, zones and points.
void RemoveCurves(CDrawObj* parent) {
  const CRuntimeClass* curve = CRuntimeClass::FromName("CCurveObj");
  std::vector<CDrawObj*> curves;
  POSITION pos = parent->GetObjList().GetHeadPosition();
  while (pos) {
    CDrawObj* child = parent->GetObjList().GetNextObj(pos);
    if (curve && child->IsKindOf(curve)) curves.push_back(child);
    else RemoveCurves(child);
  }
  for (CDrawObj* c : curves) {
    parent->RemoveObj(c, 1);
    delete c;
  }
}

// What a printed page draws is bounded by its clip box: each page of the
// demo plot's well, drawn on its own, shows exactly the pixels of its part
// of the whole plot drawn in one piece, where nothing is cut away. (Curve
// lines are left out: their strokes come out a little different with the
// extent of the line Cairo is handed.)
TEST_F(PlotExporterTest, EveryPageShowsThePixelsOfTheWholePlotThere) {
  // One plot unit a pixel, so that pages start on whole pixels.
  constexpr int kDpi = 100;
  CCorvaneDoc* doc = OpenDemo();
  ASSERT_NE(doc, nullptr);
  int wellsBottom = 0;
  for (CWellObj* well : doc->Wells()) {
    RemoveCurves(well);
    wellsBottom = std::max<int>(wellsBottom, well->GetRect().bottom);
  }
  CCorvaneView* view = FirstView(doc);
  const int width = CPlotExporter::PageWidth();
  const int length = CPlotExporter::PageLength();
  const int pages = CPlotExporter::PageCount(view);
  ASSERT_GE(pages, 3);

  CImageDC whole(width, pages * length, kDpi, DcKind::Printer);
  ASSERT_TRUE(whole.IsOk());
  CPlotExporter::DrawPage(view, &whole, 0);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const int top = (page - 1) * length;
    CImageDC printed(width, length, kDpi, DcKind::Printer);
    // Hatches and patterns that no object anchors start at the device's
    // origin, as a printer's do: the page takes the whole image's phase.
    printed.SetBrushOrg(0, -top);
    CPlotExporter::DrawPage(view, &printed, page);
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
    // Pages below the well's end may be blank.
    if (top + length / 2 < wellsBottom) {
      EXPECT_GT(inked, width * length / 50) << "the page shows the plot";
    }
  }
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
