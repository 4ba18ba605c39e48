#pragma once
// Printing and previewing a view through the Cairo contexts: printing
// writes the pages to a PDF file, previewing paints them into images.
// A view that does not say how many pages it has prints one.
#include <string>
#include <vector>

#include <wx/image.h>

class CView;

class CViewPrinter {
 public:
  // Page size in plot units: the default printer's page (A4 width without one).
  static int PageWidth();
  static int PageLength();

  // Pages written; 0 when the view printed nothing or the file failed.
  static int PrintToPdf(CView* view, const std::string& path, std::string* error = nullptr);
  // One image per page at the given resolution.
  static std::vector<wxImage> RenderPreview(CView* view, int dpi = 96);
};
