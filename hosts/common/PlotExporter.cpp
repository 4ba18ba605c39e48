/*
 * Turns a view's print protocol into files and preview images. Export checks the requested page
 * and size first, then hands a temporary path to the writer for the format and renames the result
 * onto the target once the writer reports at least one page. PDF and preview run the framework's
 * page loop through AfxPrintView, while PNG and SVG make one DrawPage call that plays the same
 * protocol for a single page or the whole plot. Sizes are in plot units, 100 to the inch, and
 * become pixels only where an image context is made.
 */
#include "hosts/common/PlotExporter.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "hosts/common/ReadableNumber.h"
#include "platform/os/AtomicOutput.h"
#include "platform/os/Printer.h"
#include "platform/ui/Document.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"
#include "render/ImageDC.h"
#include "render/PdfDC.h"
#include "render/SvgDC.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

// In hundredths of an inch: A4 is 8.27 inches wide.
constexpr int kA4Width = 827;
constexpr int kDefaultImageDpi = 96;
constexpr int kDefaultVectorDpi = 600;

// The framework prints up to 0xFFFF pages; a view that does not say prints one.
CPrintInfo PrintRun(bool preview = false) {
  CPrintInfo info;
  info.m_bPreview = preview ? TRUE : FALSE;
  info.SetMaxPage(1);
  return info;
}

const char* DocumentName(CView* view) {
  CDocument* doc = view ? view->GetDocument() : nullptr;
  return doc ? doc->GetTitle().c_str() : "";
}

// A PDF context that says when each page is done.
class CReportingPdfDC : public CPdfDC {
 public:
  // The progress callback is kept by reference, so it must outlive the context; WritePdf satisfies
  // this because its caller holds the callback for the whole call.
  CReportingPdfDC(const std::string& path, int width, int length, const CPlotExporter::Progress& progress, int total)
      : CPdfDC(path, width, length), m_progress(progress), m_total(total) {}
  int EndPage() override {
    const int result = CPdfDC::EndPage();
    if (m_progress) m_progress(++m_done, m_total);
    return result;
  }

 private:
  const CPlotExporter::Progress& m_progress;
  int m_total;
  int m_done = 0;
};

// Pages of a preview: each finished page is kept as an image and the
// context starts the next one white.
class CPreviewDC : public CImageDC {
 public:
  CPreviewDC(int width, int height, int dpi) : CImageDC(width, height, dpi, DcKind::PrintPreview) {}
  // Order matters: the page is copied out before the surface is wiped. The clip and matrix are
  // reset so that the white paint covers the whole surface, not just the part the view last drew
  // in, and the save and restore pair gives the view back its own clip and mapping for the next
  // page.
  int EndPage() override {
    pages.push_back(Snapshot());
    cairo_t* cr = Context();
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
    return 1;
  }
  std::vector<PageImage> pages;

 private:
  PageImage Snapshot() const {
    cairo_surface_t* surface = Surface();
    // Cairo may hold back pending drawing, so the surface is flushed before its bytes are read
    // directly.
    cairo_surface_flush(surface);
    PageImage image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    unsigned char* out = image.rgb.data();
    for (int y = 0; y < image.height; ++y) {
      // Rows are found by the stride, which Cairo may make longer than the width needs. Each pixel
      // is a 32-bit word with red in bits 16 to 23, so 0x00336699 is stored as the bytes 0x33,
      // 0x66, 0x99; the top byte is dropped.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < image.width; ++x, out += 3) {
        out[0] = static_cast<unsigned char>(row[x] >> 16);
        out[1] = static_cast<unsigned char>(row[x] >> 8);
        out[2] = static_cast<unsigned char>(row[x]);
      }
    }
    return image;
  }
};

// The area a PNG or SVG shows, in plot units.
CSize AreaOf(CView* view, int page) {
  if (page == 0) return CPlotExporter::WholePageSize(view);
  return CSize(CPlotExporter::PageWidth(), CPlotExporter::PageLength());
}

// The PNG's pixels a side.
CSize ImageSize(CView* view, const ExportRequest& request) {
  const int dpi = request.dpi > 0 ? request.dpi : kDefaultImageDpi;
  const CSize area = AreaOf(view, request.page);
  // Rounds down: a width of 827 units at 96 dpi gives 79392 / 100 = 793 pixels. The product is
  // formed in 64 bits and capped at INT_MAX, so a very long plot still shows up as too large in
  // CheckSize instead of wrapping to a small number.
  const auto pixels = [dpi](LONG units) {
    return static_cast<LONG>(std::min<long long>(static_cast<long long>(units) * dpi / 100, INT_MAX));
  };
  return CSize(pixels(area.cx), pixels(area.cy));
}

// An output whose pages or pixels no reader wants is refused before it is drawn.
bool CheckSize(CView* view, const ExportRequest& request, std::string& error) {
  const bool pdf = request.format == ExportFormat::Pdf;
  const long long length = CPlotExporter::PageLength();
  // A whole plot counts as the printer pages it would span, rounded up: 2500 units on pages of
  // 1100 give (2500 + 1099) / 1100 = 3. A single page of a picture counts as one.
  const long long pages = pdf                 ? CPlotExporter::PageCount(view)
                          : request.page == 0 ? (CPlotExporter::WholePageSize(view).cy + length - 1) / length
                                              : 1;
  if (pages > CPlotExporter::kMaxPages) {
    error = std::string(pdf ? "the PDF would have " : "the picture would be ") + ReadableCount(pages) +
            (pdf ? " pages" : " pages long") + "; at most " + ReadableCount(CPlotExporter::kMaxPages) +
            " are written (draw a shorter depth range with --top and --bottom, or at a larger --scale" +
            (pdf ? ")" : ", or one page with --page)");
    return false;
  }
  // The pixel and byte limits concern bitmaps held in memory; the vector formats are bounded by
  // the page count alone.
  if (request.format != ExportFormat::Png) return true;
  const CSize image = ImageSize(view, request);
  const long long bytes = 4LL * image.cx * image.cy;
  // Both limits are needed: 32767 x 32767 pixels passes the side limit but would take
  // 4,294,705,156 bytes. A side below one pixel arises when a tiny area is rounded down, such as 1
  // unit at 96 dpi.
  if (image.cx < 1 || image.cy < 1 || image.cx > CPlotExporter::kMaxImageSide ||
      image.cy > CPlotExporter::kMaxImageSide || bytes > CPlotExporter::kMaxImageBytes) {
    error = "the image would be " + ReadableCount(image.cx) + " x " + ReadableCount(image.cy) + " pixels (" +
            ReadableCount(bytes) + " bytes); at most " + ReadableCount(CPlotExporter::kMaxImageSide) +
            " pixels a side and " + ReadableCount(CPlotExporter::kMaxImageBytes) +
            " bytes are written (choose one page with --page, or a lower --dpi)";
    return false;
  }
  return true;
}

// Page 0 passes even when the view reports no pages, since it stands for the whole plot and not
// for a printed page.
bool CheckPage(CView* view, int page, std::string& error) {
  const int pages = CPlotExporter::PageCount(view);
  if (page < 0 || page > pages) {
    error = "page " + std::to_string(page) + " does not exist; the plot has " + std::to_string(pages) +
            (pages == 1 ? " page" : " pages");
    return false;
  }
  return true;
}

int WritePdf(CView* view, const std::string& path, std::string& error, const CPlotExporter::Progress& progress) {
  // The pages are counted only when someone listens, because counting runs the view's
  // OnPreparePrinting one more time.
  CReportingPdfDC pdf(path, CPlotExporter::PageWidth(), CPlotExporter::PageLength(), progress,
                      progress ? CPlotExporter::PageCount(view) : 0);
  if (!pdf.IsOk()) {
    error = pdf.ErrorText();
    return 0;
  }
  CPrintInfo info = PrintRun();
  const int pages = AfxPrintView(view, &pdf, &info, DocumentName(view));
  pdf.EndDoc();
  // The state is read again after EndDoc, since finishing the document can still fail; a failure
  // then discards the page count and returns 0.
  if (!pdf.IsOk()) error = pdf.ErrorText();
  return pdf.IsOk() ? pages : 0;
}

int WritePng(CView* view, const ExportRequest& request, const std::string& path, std::string& error) {
  const int dpi = request.dpi > 0 ? request.dpi : kDefaultImageDpi;
  const CSize image = ImageSize(view, request);
  CImageDC dc(image.cx, image.cy, dpi, DcKind::Printer);
  if (!dc.IsOk()) {
    error = "the image could not be made";
    return 0;
  }
  // DrawPage returns nothing, so success is judged by whether the finished image can be written.
  CPlotExporter::DrawPage(view, &dc, request.page);
  return dc.WritePng(path, &error) ? 1 : 0;
}

int WriteSvg(CView* view, const ExportRequest& request, const std::string& path, std::string& error) {
  const CSize area = AreaOf(view, request.page);
  // The picture's size stays in plot units whatever the dpi; the resolution is passed separately
  // for the device units the view draws in.
  CSvgDC dc(path, area.cx, area.cy, request.dpi > 0 ? request.dpi : kDefaultVectorDpi, DcKind::Printer);
  if (!dc.IsOk()) {
    error = dc.ErrorText();
    return 0;
  }
  CPlotExporter::DrawPage(view, &dc, request.page);
  dc.EndDoc();
  if (!dc.IsOk()) {
    error = dc.ErrorText();
    return 0;
  }
  return 1;
}

}  // namespace

std::optional<ExportFormat> CPlotExporter::FormatNamed(const std::string& name) {
  std::string lower = name;
  // The character is taken as unsigned because tolower is undefined for negative values, which
  // bytes outside ASCII can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "pdf") return ExportFormat::Pdf;
  if (lower == "png") return ExportFormat::Png;
  if (lower == "svg") return ExportFormat::Svg;
  return std::nullopt;
}

const char* CPlotExporter::Extension(ExportFormat format) {
  switch (format) {
    case ExportFormat::Png: return "png";
    case ExportFormat::Svg: return "svg";
    case ExportFormat::Pdf: break;
  }
  return "pdf";
}

// A landscape page is described by its portrait sides, so its height becomes the width. With 4960
// pixels at 600 to the inch, MulDiv rounds 826.67 to 827 units. Without a page or a usable
// resolution the A4 width stands in, which also avoids dividing by zero.
int CPlotExporter::PageWidth() {
  const auto page = PrinterService::Printer().DefaultPrinterPage();
  if (!page || page->pixelsPerInchY <= 0) return kA4Width;
  const int width = page->landscape ? page->physicalHeight : page->physicalWidth;
  return MulDiv(width, 100, page->pixelsPerInchY);
}

int CPlotExporter::PageLength() { return DefaultPrinterPageLength(); }

int CPlotExporter::PageCount(CView* view) {
  if (!view) return 0;
  CPrintInfo info = PrintRun();
  if (!view->OnPreparePrinting(&info)) return 0;
  // Both ends are included, so pages 3 to 7 count as 5. A maximum below the minimum is raised to
  // it and counts as one page.
  return static_cast<int>(std::max(info.GetMinPage(), info.GetMaxPage()) - info.GetMinPage() + 1);
}

CSize CPlotExporter::WholePageSize(CView* view) {
  auto* doc = view ? dynamic_cast<CDraxelDoc*>(view->GetDocument()) : nullptr;
  if (!doc) return CSize(PageWidth(), PageLength());
  const CRect page = doc->GetRect();
  // The right and bottom edges are used, not the rectangle's width and height, because the plot is
  // measured from the origin. At least one unit a side is returned even for an empty rectangle.
  return CSize(std::max(page.right, 1), std::max(page.bottom, 1));
}

// Follows the framework's order: prepare, begin, set up the context, print, end. The current page
// must be set before OnPrepareDC, where a view works out its origin from it. Once OnBeginPrinting
// has run, OnEndPrinting follows even if no page was drawn, so the view can release what it made
// for printing.
void CPlotExporter::DrawPage(CView* view, CDC* dc, int page) {
  if (!view || !dc) return;
  CPrintInfo info = PrintRun();
  if (!view->OnPreparePrinting(&info)) return;
  view->OnBeginPrinting(dc, &info);
  // The whole plot is drawn from the first page's origin.
  info.m_nCurPage = static_cast<UINT>(std::max(page, 1));
  view->OnPrepareDC(dc, &info);
  // OnPrepareDC may clear m_bContinuePrinting to say that the page lies past the end; the whole
  // plot is drawn regardless of that.
  if (page == 0 || info.m_bContinuePrinting) view->OnPrint(dc, &info);
  view->OnEndPrinting(dc, &info);
}

int CPlotExporter::Export(CView* view, const ExportRequest& request, std::string& error, const Progress& progress) {
  if (!view) {
    error = "nothing to export";
    return 0;
  }
  // A PDF holds the view's full print run and ignores request.page, so the page is checked for
  // pictures only. Both checks come before the output is created, so a refused request touches no
  // file.
  if (request.format != ExportFormat::Pdf && !CheckPage(view, request.page, error)) return 0;
  if (!CheckSize(view, request, error)) return 0;
  CAtomicOutput output(request.path);
  if (!output.IsOk()) {
    error = output.Error();
    return 0;
  }
  int pages = 0;
  switch (request.format) {
    case ExportFormat::Pdf: pages = WritePdf(view, output.TempPath(), error, progress); break;
    case ExportFormat::Png: pages = WritePng(view, request, output.TempPath(), error); break;
    case ExportFormat::Svg: pages = WriteSvg(view, request, output.TempPath(), error); break;
  }
  if (pages == 0) {
    // A writer's own reason is kept; this text covers a print run that ended without pages and
    // without an error.
    if (error.empty()) error = "nothing was printed";
    return 0;
  }
  if (!output.Commit(&error)) return 0;
  return pages;
}

std::vector<PageImage> CPlotExporter::Preview(CView* view, int dpi) {
  if (!view) return {};
  // The dpi must be positive here, as no default replaces zero. MulDiv rounds to the nearest
  // pixel, so 827 units at 96 dpi give 794, one more than ImageSize gives for a PNG.
  CPreviewDC dc(MulDiv(PageWidth(), dpi, 100), MulDiv(PageLength(), dpi, 100), dpi);
  if (!dc.IsOk()) return {};
  CPrintInfo info = PrintRun(true);
  AfxPrintView(view, &dc, &info, DocumentName(view));
  // The pages are a member of a local object, so without the explicit move the images would be
  // copied.
  return std::move(dc.pages);
}
