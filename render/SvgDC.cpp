/*
 * Draws one picture onto a Cairo SVG surface that streams to a file. Drawing is passed on until
 * EndDoc, which finishes the surface before closing the stream because finishing still writes; the
 * destructor runs it as well.
 */
#include "render/SvgDC.h"

#include <cairo-svg.h>

#include "render/ImageDC.h"

CSvgDC::CSvgDC(const std::string& path, int width, int height, int dpi, DcKind kind)
    : CCairoDC(kind, dpi, false), m_stream(std::make_unique<CCairoFileStream>(path)) {
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(CCairoFileStream::Write, m_stream.get(), width * 0.72, height * 0.72);
  // At 600 dpi 200 units become 1200 device units, and 1200 * 72 / 600 gives the same 144 pt as
  // 200 * 0.72.
  Attach(surface, CSize(width * dpi / 100, height * dpi / 100), 72.0 / dpi);
}

CSvgDC::~CSvgDC() { EndDoc(); }

bool CSvgDC::IsOk() const { return m_stream->IsOk() && cairo_surface_status(Surface()) == CAIRO_STATUS_SUCCESS; }

std::string CSvgDC::ErrorText() const {
  return m_stream->IsOk() ? cairo_status_to_string(cairo_surface_status(Surface())) : m_stream->ErrorText();
}

std::unique_ptr<CDC> CSvgDC::CreateCompatibleDC() {
  return CImageDC(1, 1, DeviceResolution()).CreateCompatibleDC();
}

void CSvgDC::Render(const DrawCall& call) {
  if (!m_finished) CCairoDC::Render(call);
}

int CSvgDC::EndDoc() {
  if (m_finished) return 1;
  cairo_surface_finish(Surface());
  m_stream->Close();
  m_finished = true;
  return IsOk() ? 1 : -1;
}
