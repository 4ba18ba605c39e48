#pragma once
// Exports a plot view to a file: PDF paginated by the printer's page length
// as printing does, at true scale; PNG and SVG of the whole document page
// or of one printed page. Every file is written under a temporary name and
// renamed when complete.
#include <optional>
#include <string>

#include "platform/core/Size.h"
#include "render/PagePrinter.h"

class CView;

enum class ExportFormat { Pdf, Png, Svg };

struct ExportRequest {
  ExportFormat format = ExportFormat::Pdf;
  std::string path;
  int page = 0;   // PNG and SVG: 0 the whole page, else printed page 1 and up
  int dpi = 0;    // 0: 96 for PNG, 600 for the device units of PDF and SVG
};

class CPlotExport {
 public:
  // "pdf", "png", "svg" (any case); nullopt for anything else.
  static std::optional<ExportFormat> FormatNamed(const std::string& name);
  static const char* Extension(ExportFormat format);
  // The document page in plot units, from its origin.
  static CSize WholePageSize(CView* view);
  // Pages written (1 for PNG and SVG); 0 on failure, with the reason in
  // error. An export beyond the limits below is refused before anything is
  // drawn, with a reason that names the figure.
  static int Export(CView* view, const ExportRequest& request, std::string& error,
                    const CPagePrinter::Progress& progress = {});

  // A PDF's pages, and the printed pages a whole-page SVG or PNG spans.
  static constexpr int kMaxPages = 10000;
  // An image's bytes in memory (4 a pixel), and Cairo's largest image side.
  static constexpr long long kMaxImageBytes = 1LL << 31;
  static constexpr int kMaxImageSide = 32767;
};
