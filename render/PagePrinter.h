#pragma once
// Printing a view as the framework prints it, onto the Cairo contexts: a
// PDF of its pages at true scale, or one page (or the whole page of the
// document) onto any context. Shared by the hosts; toolkit-neutral.
#include <functional>
#include <string>

class CDC;
class CView;

class CPagePrinter {
 public:
  // Called after each printed page with the pages done and the pages in all.
  using Progress = std::function<void(int done, int total)>;

  // Page size in plot units: the default printer's page (A4 width without one).
  static int PageWidth();
  static int PageLength();
  // Pages the view prints (its OnPreparePrinting); 1 when it does not say.
  static int PageCount(CView* view);

  // Pages written; 0 when the view printed nothing or the file failed.
  static int PrintToPdf(CView* view, const std::string& path, std::string* error = nullptr,
                        const Progress& progress = {});
  // Draws printed page `page` (1 and up) of the view on the context, or,
  // with page 0, the whole document page from its origin.
  static void DrawPage(CView* view, CDC* dc, int page);
};
