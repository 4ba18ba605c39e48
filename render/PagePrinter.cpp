/*
 * Runs a view's printing callbacks against Cairo contexts, either all pages into a PDF or one page
 * onto a context the caller supplies. Page sizes are taken from the default printer and turned
 * into hundredths of an inch. Each run sets the maximum to one page before the view is asked, so
 * the view's own answer wins when it gives one.
 */
#include "render/PagePrinter.h"

#include <algorithm>

#include "platform/os/Printer.h"
#include "platform/ui/Document.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"
#include "render/PdfDC.h"

namespace {

constexpr int kA4Width = 827;

// The framework prints up to 0xFFFF pages; a view that does not say prints one.
void SinglePageUnlessTold(CPrintInfo& info) { info.SetMaxPage(1); }

const char* DocumentName(CView* view) {
  CDocument* doc = view ? view->GetDocument() : nullptr;
  return doc ? doc->GetTitle().c_str() : "";
}

// A PDF context that says when each page is done.
class CReportingPdfDC : public CPdfDC {
 public:
  CReportingPdfDC(const std::string& path, int width, int length, const CPagePrinter::Progress& progress, int total)
      : CPdfDC(path, width, length), m_progress(progress), m_total(total) {}
  int EndPage() override {
    const int result = CPdfDC::EndPage();
    // The count goes up before the call, so the first finished page reports 1.
    if (m_progress) m_progress(++m_done, m_total);
    return result;
  }

 private:
  // Held by reference, so the callable must outlive this context; PrintToPdf passes its own
  // parameter, which does.
  const CPagePrinter::Progress& m_progress;
  int m_total;
  int m_done = 0;
};

}  // namespace

int CPagePrinter::PageWidth() {
  const auto page = PrinterService::Printer().DefaultPrinterPage();
  if (!page || page->pixelsPerInchY <= 0) return kA4Width;
  // The physical sizes are those of the upright sheet, so landscape swaps them. An upright sheet
  // 4960 pixels wide at 600 per inch gives 4960 * 100 / 600, rounded to 827.
  const int width = page->landscape ? page->physicalHeight : page->physicalWidth;
  return MulDiv(width, 100, page->pixelsPerInchY);
}

int CPagePrinter::PageLength() { return DefaultPrinterPageLength(); }

int CPagePrinter::PageCount(CView* view) {
  if (!view) return 0;
  CPrintInfo info;
  SinglePageUnlessTold(info);
  if (!view->OnPreparePrinting(&info)) return 0;
  // Pages 2 to 5 count as 4; a maximum below the minimum still counts as 1.
  return static_cast<int>(std::max(info.GetMinPage(), info.GetMaxPage()) - info.GetMinPage() + 1);
}

int CPagePrinter::PrintToPdf(CView* view, const std::string& path, std::string* error, const Progress& progress) {
  if (!view) return 0;
  // Counting the pages calls the view's OnPreparePrinting an extra time, so it is done only when
  // someone listens for progress.
  CReportingPdfDC pdf(path, PageWidth(), PageLength(), progress, progress ? PageCount(view) : 0);
  if (!pdf.IsOk()) {
    if (error) *error = pdf.ErrorText();
    return 0;
  }
  CPrintInfo info;
  SinglePageUnlessTold(info);
  const int pages = AfxPrintView(view, &pdf, &info, DocumentName(view));
  // Finishing writes the rest of the file and closes it, so success can be judged only after this.
  pdf.EndDoc();
  if (!pdf.IsOk() && error) *error = pdf.ErrorText();
  return pdf.IsOk() ? pages : 0;
}

void CPagePrinter::DrawPage(CView* view, CDC* dc, int page) {
  if (!view || !dc) return;
  CPrintInfo info;
  SinglePageUnlessTold(info);
  if (!view->OnPreparePrinting(&info)) return;
  view->OnBeginPrinting(dc, &info);
  // The whole page is drawn from the first page's origin.
  info.m_nCurPage = static_cast<UINT>(std::max(page, 1));
  view->OnPrepareDC(dc, &info);
  // OnPrepareDC can clear m_bContinuePrinting for a page past the end, which is then skipped. Page
  // 0 is drawn regardless, and OnEndPrinting still follows in both cases.
  if (page == 0 || info.m_bContinuePrinting) view->OnPrint(dc, &info);
  view->OnEndPrinting(dc, &info);
}
