#include "hosts/cli/host/PlotExport.h"

#include <algorithm>
#include <cctype>

#include "hosts/cli/host/AtomicOutput.h"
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
  if (page == 0) return CPlotExport::WholePageSize(view);
  return CSize(CPagePrinter::PageWidth(), CPagePrinter::PageLength());
}

bool CheckPage(CView* view, int page, std::string& error) {
  const int pages = CPagePrinter::PageCount(view);
  if (page < 0 || page > pages) {
    error = "page " + std::to_string(page) + " does not exist; the plot has " + std::to_string(pages) +
            (pages == 1 ? " page" : " pages");
    return false;
  }
  return true;
}

int ExportPng(CView* view, const ExportRequest& request, const std::string& temp, std::string& error) {
  const int dpi = request.dpi > 0 ? request.dpi : kDefaultImageDpi;
  const CSize area = AreaOf(view, request.page);
  const long long width = static_cast<long long>(area.cx) * dpi / 100;
  const long long height = static_cast<long long>(area.cy) * dpi / 100;
  if (width < 1 || height < 1 || width > CPlotExport::kMaxImageSide || height > CPlotExport::kMaxImageSide) {
    error = "the image would be " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels; at most " + std::to_string(CPlotExport::kMaxImageSide) +
            " a side can be written (choose one page with --page, or a lower --dpi)";
    return 0;
  }
  CImageDC dc(static_cast<int>(width), static_cast<int>(height), dpi, DcKind::Printer);
  if (!dc.IsOk()) {
    error = "the image could not be made";
    return 0;
  }
  CPagePrinter::DrawPage(view, &dc, request.page);
  if (!dc.WritePng(temp)) {
    error = "the image could not be written";
    return 0;
  }
  return 1;
}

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
  return CSize(std::max(page.right, 1), std::max(page.bottom, 1));
}

int CPlotExport::Export(CView* view, const ExportRequest& request, std::string& error,
                        const CPagePrinter::Progress& progress) {
  if (!view) {
    error = "nothing to export";
    return 0;
  }
  if (request.format != ExportFormat::Pdf && !CheckPage(view, request.page, error)) return 0;
  CAtomicOutput output(request.path);
  int pages = 0;
  switch (request.format) {
    case ExportFormat::Pdf: pages = CPagePrinter::PrintToPdf(view, output.TempPath(), &error, progress); break;
    case ExportFormat::Png: pages = ExportPng(view, request, output.TempPath(), error); break;
    case ExportFormat::Svg: pages = ExportSvg(view, request, output.TempPath(), error); break;
  }
  if (pages == 0) {
    if (error.empty()) error = "nothing was printed";
    return 0;
  }
  if (!output.Commit(&error)) return 0;
  return pages;
}
