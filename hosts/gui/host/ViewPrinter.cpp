/*
 * Prints a view to PDF and renders its pages as preview images. Page size and PDF output come from
 * CPagePrinter; for a preview, AfxPrintView draws into an image context that keeps a copy of the
 * page at each EndPage, and RenderPreview returns those copies.
 */
#include "hosts/gui/host/ViewPrinter.h"

#include <cairo.h>

#include <algorithm>

#include "platform/os/Printer.h"
#include "platform/ui/Document.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"
#include "render/ImageDC.h"
#include "render/PagePrinter.h"

namespace {

// Pages of a preview: each finished page is kept as an image and the
// context starts the next one white.
class CPreviewDC : public CImageDC {
 public:
  CPreviewDC(int width, int height, int dpi) : CImageDC(width, height, dpi, DcKind::PrintPreview) {}
  int EndPage() override {
    pages.push_back(Snapshot());
    cairo_t* cr = Context();
    // Drawing may have left a clip or a transform that would keep the white from covering the
    // whole surface. Both are lifted for the fill only, and the restore puts them back.
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
    return 1;
  }
  std::vector<wxImage> pages;

 private:
  wxImage Snapshot() const {
    cairo_surface_t* surface = Surface();
    // Cairo has to finish pending drawing before its pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(w, h, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < h; ++y) {
      // Rows are found by the stride, which may be larger than w * 4 bytes. Each pixel is a 32-bit
      // value with red in bits 16 to 23; its top byte is dropped.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < w; ++x, out += 3) {
        out[0] = static_cast<unsigned char>(row[x] >> 16);
        out[1] = static_cast<unsigned char>(row[x] >> 8);
        out[2] = static_cast<unsigned char>(row[x]);
      }
    }
    return image;
  }
};

void SinglePageUnlessTold(CPrintInfo& info) { info.SetMaxPage(1); }

const char* DocumentName(CView* view) {
  CDocument* doc = view ? view->GetDocument() : nullptr;
  return doc ? doc->GetTitle().c_str() : "";
}

}  // namespace

int CViewPrinter::PageWidth() { return CPagePrinter::PageWidth(); }

int CViewPrinter::PageLength() { return CPagePrinter::PageLength(); }

int CViewPrinter::PrintToPdf(CView* view, const std::string& path, std::string* error) {
  return CPagePrinter::PrintToPdf(view, path, error);
}

std::vector<wxImage> CViewPrinter::RenderPreview(CView* view, int dpi) {
  if (!view) return {};
  // Page sizes count hundredths of an inch: a width of 850 at 96 dpi makes 816 pixels.
  CPreviewDC dc(MulDiv(PageWidth(), dpi, 100), MulDiv(PageLength(), dpi, 100), dpi);
  if (!dc.IsOk()) return {};
  CPrintInfo info;
  info.m_bPreview = TRUE;
  SinglePageUnlessTold(info);
  AfxPrintView(view, &dc, &info, DocumentName(view));
  // A plain return would copy the images, because pages is a member of the local context and not a
  // local itself.
  return std::move(dc.pages);
}
