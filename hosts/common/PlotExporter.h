#pragma once
// The one exporter of both hosts: it drives a view's print protocol as the
// framework prints, onto the Cairo contexts. It tells the pages a view
// prints, draws one printed page or the whole plot onto any context,
// writes a PDF of every page at true scale, a PNG or SVG of one page or of
// the whole plot, and paints the pages as preview images. Files are written
// through CAtomicOutput: under a temporary name, renamed when complete, every
// byte checked; an export beyond the limits below is refused before
// anything is drawn, with a reason that names the figure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Size.h"

class CDC;
class CView;

enum class ExportFormat { Pdf, Png, Svg };

struct ExportRequest {
  ExportFormat format = ExportFormat::Pdf;
  std::string path;
  int page = 0;  // PNG and SVG: 0 the whole plot, else printed page 1 and up
  int dpi = 0;   // 0: 96 for PNG, 600 for the device units of PDF and SVG
};

// One page as the preview shows it: 8-bit RGB, rows top down.
struct PageImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

class CPlotExporter {
 public:
  // Called after each printed page with the pages done and the pages in all.
  using Progress = std::function<void(int done, int total)>;

  // "pdf", "png", "svg" (any case); nullopt for anything else.
  static std::optional<ExportFormat> FormatNamed(const std::string& name);
  static const char* Extension(ExportFormat format);

  // Page size in plot units: the default printer's page (A4 width without one).
  static int PageWidth();
  static int PageLength();
  // Pages the view prints (its OnPreparePrinting); 1 when it does not say.
  static int PageCount(CView* view);
  // The whole plot: the document page in plot units, from its origin (one
  // printer page for a view of another document).
  static CSize WholePageSize(CView* view);

  // Draws printed page `page` (1 and up) of the view on the context, or,
  // with page 0, the whole plot from its origin.
  static void DrawPage(CView* view, CDC* dc, int page);
  // Writes the file; pages written (1 for PNG and SVG), 0 on failure with the reason in error.
  static int Export(CView* view, const ExportRequest& request, std::string& error, const Progress& progress = {});
  // Every printed page painted at the resolution; empty when nothing printed.
  static std::vector<PageImage> Preview(CView* view, int dpi = 96);

  // A PDF's pages, and the printed pages a whole-plot SVG or PNG spans.
  static constexpr int kMaxPages = 10000;
  // An image's bytes in memory (4 a pixel), and Cairo's largest image side.
  static constexpr long long kMaxImageBytes = 1LL << 31;
  static constexpr int kMaxImageSide = 32767;
};
