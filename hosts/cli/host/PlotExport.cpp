/*
 * Checks an export request against the view, draws it into a temporary file and renames that to
 * the requested path. Export() runs the steps in order: page number, size limits, temporary name,
 * drawing, commit. The size check and the drawing take their measures from the same helpers, so
 * what was checked is what gets drawn. The helpers return a page count in which 0 means failure.
 */
#include "hosts/cli/host/PlotExport.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "hosts/cli/host/AtomicOutput.h"
#include "hosts/cli/host/ReadableNumber.h"
#include "platform/os/Printer.h"
#include "platform/ui/View.h"
#include "render/ImageDC.h"
#include "render/SvgDC.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

constexpr int kDefaultImageDpi = 96;
constexpr int kDefaultVectorDpi = 600;

// The area a PNG or SVG shows, in plot units.
CSize AreaOf(CView* view, int page) {
  // Page 0 stands for the whole document page here and in the drawing calls.
  if (page == 0) return CPlotExport::WholePageSize(view);
  return CSize(CPagePrinter::PageWidth(), CPagePrinter::PageLength());
}

// The PNG's pixels a side.
CSize ImageSize(CView* view, const ExportRequest& request) {
  const int dpi = request.dpi > 0 ? request.dpi : kDefaultImageDpi;
  const CSize area = AreaOf(view, request.page);
  const auto pixels = [dpi](LONG units) {
    // A plot unit is a hundredth of an inch: 850 units at 96 dpi give 850 * 96 / 100 = 816 pixels,
    // rounded down. The product is formed in long long and capped at INT_MAX, so a huge page
    // reaches the size check as a huge number instead of wrapping around.
    return static_cast<LONG>(std::min<long long>(static_cast<long long>(units) * dpi / 100, INT_MAX));
  };
  return CSize(pixels(area.cx), pixels(area.cy));
}

// An output whose pages or pixels no reader wants is refused before it is drawn.
bool CheckSize(CView* view, const ExportRequest& request, std::string& error) {
  // A whole-page picture counts the printed pages it spans, rounded up: a height of 2500 with
  // pages of 1100 gives (2500 + 1099) / 1100 = 3. A single page counts as 1.
  const long long pages =
      request.format == ExportFormat::Pdf ? CPagePrinter::PageCount(view)
      : request.page == 0 ? (CPlotExport::WholePageSize(view).cy + CPagePrinter::PageLength() - 1LL) / CPagePrinter::PageLength()
                          : 1;
  if (pages > CPlotExport::kMaxPages) {
    error = std::string(request.format == ExportFormat::Pdf ? "the PDF would have " : "the picture would be ") +
            ReadableCount(pages) + (request.format == ExportFormat::Pdf ? " pages" : " pages long") + "; at most " +
            ReadableCount(CPlotExport::kMaxPages) +
            " are written (draw a shorter depth range with --top and --bottom, or at a larger --scale" +
            (request.format == ExportFormat::Pdf ? ")" : ", or one page with --page)");
    return false;
  }
  // SVG has no pixels to hold in memory, so only PNG goes on to the image limits.
  if (request.format != ExportFormat::Png) return true;
  const CSize image = ImageSize(view, request);
  const long long bytes = 4LL * image.cx * image.cy;
  // A side can round down to 0, as 1 unit at 96 dpi does. The byte limit is needed beside the side
  // limit: 32767 x 32767 pixels pass the latter but take about 4.29 billion bytes, twice what is
  // allowed.
  if (image.cx < 1 || image.cy < 1 || image.cx > CPlotExport::kMaxImageSide || image.cy > CPlotExport::kMaxImageSide ||
      bytes > CPlotExport::kMaxImageBytes) {
    error = "the image would be " + ReadableCount(image.cx) + " x " + ReadableCount(image.cy) + " pixels (" +
            ReadableCount(bytes) + " bytes); at most " + ReadableCount(CPlotExport::kMaxImageSide) +
            " pixels a side and " + ReadableCount(CPlotExport::kMaxImageBytes) +
            " bytes are written (choose one page with --page, or a lower --dpi)";
    return false;
  }
  return true;
}

bool CheckPage(CView* view, int page, std::string& error) {
  const int pages = CPagePrinter::PageCount(view);
  // 0 passes as the whole page; numbered pages run from 1 to the page count.
  if (page < 0 || page > pages) {
    error = "page " + std::to_string(page) + " does not exist; the plot has " + std::to_string(pages) +
            (pages == 1 ? " page" : " pages");
    return false;
  }
  return true;
}

int ExportPng(CView* view, const ExportRequest& request, const std::string& temp, std::string& error) {
  const int dpi = request.dpi > 0 ? request.dpi : kDefaultImageDpi;
  const CSize image = ImageSize(view, request);
  CImageDC dc(image.cx, image.cy, dpi, DcKind::Printer);
  if (!dc.IsOk()) {
    error = "the image could not be made";
    return 0;
  }
  CPagePrinter::DrawPage(view, &dc, request.page);
  if (!dc.WritePng(temp, &error)) return 0;
  return 1;
}

// The drawing goes to the file through the context, so its state is tested once after opening and
// again after EndDoc().
int ExportSvg(CView* view, const ExportRequest& request, const std::string& temp, std::string& error) {
  const CSize area = AreaOf(view, request.page);
  CSvgDC dc(temp, area.cx, area.cy, request.dpi > 0 ? request.dpi : kDefaultVectorDpi, DcKind::Printer);
  if (!dc.IsOk()) {
    error = dc.ErrorText();
    return 0;
  }
  CPagePrinter::DrawPage(view, &dc, request.page);
  dc.EndDoc();
  if (!dc.IsOk()) {
    error = dc.ErrorText();
    return 0;
  }
  return 1;
}

}  // namespace

std::optional<ExportFormat> CPlotExport::FormatNamed(const std::string& name) {
  std::string lower = name;
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "pdf") return ExportFormat::Pdf;
  if (lower == "png") return ExportFormat::Png;
  if (lower == "svg") return ExportFormat::Svg;
  return std::nullopt;
}

const char* CPlotExport::Extension(ExportFormat format) {
  switch (format) {
    case ExportFormat::Png: return "png";
    case ExportFormat::Svg: return "svg";
    case ExportFormat::Pdf: break;
  }
  return "pdf";
}

CSize CPlotExport::WholePageSize(CView* view) {
  auto* doc = view ? dynamic_cast<CDraxelDoc*>(view->GetDocument()) : nullptr;
  if (!doc) return CSize(CPagePrinter::PageWidth(), CPagePrinter::PageLength());
  const CRect page = doc->GetRect();
  // Uses the right and bottom edges, not width and height, so a page from 50 to 900 counts as 900
  // wide. Each side is at least 1.
  return CSize(std::max(page.right, 1), std::max(page.bottom, 1));
}

int CPlotExport::Export(CView* view, const ExportRequest& request, std::string& error,
                        const CPagePrinter::Progress& progress) {
  if (!view) {
    error = "nothing to export";
    return 0;
  }
  // A PDF holds all pages, so its request's page number is not looked at.
  if (request.format != ExportFormat::Pdf && !CheckPage(view, request.page, error)) return 0;
  if (!CheckSize(view, request, error)) return 0;
  // Created only after the checks, and its destructor removes the temporary file on every return
  // without a commit.
  CAtomicOutput output(request.path);
  if (!output.IsOk()) {
    error = output.Error();
    return 0;
  }
  int pages = 0;
  switch (request.format) {
    case ExportFormat::Pdf: pages = CPagePrinter::PrintToPdf(view, output.TempPath(), &error, progress); break;
    case ExportFormat::Png: pages = ExportPng(view, request, output.TempPath(), error); break;
    case ExportFormat::Svg: pages = ExportSvg(view, request, output.TempPath(), error); break;
  }
  if (pages == 0) {
    // Keeps a failure from reaching the user without a reason.
    if (error.empty()) error = "nothing was printed";
    return 0;
  }
  // The PNG and SVG contexts are local to their helpers and already destroyed here, so nothing of
  // theirs still writes to the file being renamed.
  if (!output.Commit(&error)) return 0;
  return pages;
}
