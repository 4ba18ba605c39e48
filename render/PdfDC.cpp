/*
 * Draws onto a Cairo PDF surface whose bytes go to a file through a checked stream. Render marks
 * the page as drawn, EndPage emits it, and EndDoc finishes the document, after which drawing and
 * EndPage have no effect. The destructor calls EndDoc too, so a document left open is still
 * completed.
 */
#include "render/PdfDC.h"

#include <cairo-pdf.h>

#include "render/ImageDC.h"

namespace {
constexpr double kPointsPerUnit = 0.72;
}

CPdfDC::CPdfDC(const std::string& path, int pageWidth, int pageLength, int dpi)
    : CCairoDC(DcKind::Printer, dpi, false),
      m_stream(std::make_unique<CCairoFileStream>(path)),
      m_pageWidth(pageWidth),
      m_pageLength(pageLength) {
  const double wPt = pageWidth * kPointsPerUnit;
  const double hPt = pageLength * kPointsPerUnit;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(CCairoFileStream::Write, m_stream.get(), wPt, hPt);
  // At 600 dpi a width of 827 units becomes 4962 device units; times 72 / 600 that is 595.44 pt,
  // the same as 827 * 0.72.
  const CSize device(pageWidth * dpi / 100, pageLength * dpi / 100);
  Attach(surface, device, 72.0 / dpi);
}

CPdfDC::~CPdfDC() { EndDoc(); }

bool CPdfDC::IsOk() const { return m_stream->IsOk() && cairo_surface_status(Surface()) == CAIRO_STATUS_SUCCESS; }

std::string CPdfDC::ErrorText() const {
  return m_stream->IsOk() ? cairo_status_to_string(cairo_surface_status(Surface())) : m_stream->ErrorText();
}

std::unique_ptr<CDC> CPdfDC::CreateCompatibleDC() {
  return CImageDC(1, 1, DeviceResolution()).CreateCompatibleDC();
}

void CPdfDC::Render(const DrawCall& call) {
  if (m_finished) return;
  m_pageDirty = true;
  CCairoDC::Render(call);
}

int CPdfDC::EndPage() {
  if (m_finished) return -1;
  cairo_show_page(Context());
  ++m_pages;
  m_pageDirty = false;
  return 1;
}

int CPdfDC::EndDoc() {
  if (m_finished) return 1;
  // A page drawn but not ended still belongs to the document.
  if (m_pageDirty) ++m_pages;
  // Finishing the surface still sends bytes through the stream, so it must come before Close.
  cairo_surface_finish(Surface());
  m_stream->Close();
  m_finished = true;
  return IsOk() ? 1 : -1;
}
