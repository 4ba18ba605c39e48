/*
 * Backs a drawing context with a Cairo RGB24 image surface, either its own or one laid over a
 * bitmap's pixels. Both constructors create a surface and pass it to Attach, and BitmapSelected
 * later puts another in its place. PNG output and pixel reads work on whichever surface is current
 * and flush it first, so that pending drawing has reached the pixels.
 */
#include "render/ImageDC.h"

#include "render/CairoFileStream.h"

CImageDC::CImageDC(int width, int height, int dpi, DcKind kind) : CCairoDC(kind, dpi, true) {
  // Sizes below 1 are raised to 1, so a request for 0 x 50 gives a 1 x 50 image.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  Attach(surface, CSize(width, height), 1.0);
  // A new Cairo image is zeroed, which is black in RGB24, hence the white paint. Save and restore
  // keep the white source from staying set for later drawing.
  cairo_save(Context());
  cairo_set_source_rgb(Context(), 1, 1, 1);
  cairo_paint(Context());
  cairo_restore(Context());
}

CImageDC::CImageDC(MemoryTag, int dpi) : CCairoDC(DcKind::Memory, dpi, true) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  Attach(surface, CSize(1, 1), 1.0);
}

std::unique_ptr<CDC> CImageDC::CreateCompatibleDC() {
  return std::unique_ptr<CDC>(new CImageDC(MemoryTag{}, DeviceResolution()));
}

void CImageDC::BitmapSelected(CBitmap* bitmap) {
  const std::shared_ptr<BitmapPixels>& px = bitmap->Pixels();
  if (!px || px->width < 1 || px->height < 1) return;
  // The surface writes straight into the bitmap's pixels (0x00RRGGBB rows).
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(px->pixels.data()), CAIRO_FORMAT_RGB24, px->width, px->height,
      px->width * 4);
  Attach(surface, CSize(px->width, px->height), 1.0);
  // Cairo does not own memory given to it this way, so this reference keeps the pixels alive while
  // the surface points at them. It is replaced after Attach, so the former pixels are still held
  // during the swap.
  m_bound = px;
}

bool CImageDC::IsOk() const { return cairo_surface_status(Surface()) == CAIRO_STATUS_SUCCESS; }

bool CImageDC::WritePng(const std::string& path, std::string* error) const {
  cairo_surface_flush(Surface());
  CCairoFileStream stream(path);
  const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), CCairoFileStream::Write, &stream);
  const bool closed = stream.Close();
  if (status == CAIRO_STATUS_SUCCESS && closed) return true;
  // A stream failure is reported first because Cairo's own status would only say that writing
  // failed.
  if (error) *error = !stream.IsOk() ? stream.ErrorText() : std::string(cairo_status_to_string(status));
  return false;
}

COLORREF CImageDC::GetPixel(int x, int y) const {
  // 0xFFFFFFFF is GDI's CLR_INVALID; RGB() leaves the top byte 0, so no real colour equals it.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0xFFFFFFFFu;
  cairo_surface_flush(Surface());
  const unsigned char* data = cairo_image_surface_get_data(Surface());
  if (!data) return 0xFFFFFFFFu;
  const int stride = cairo_image_surface_get_stride(Surface());
  const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  // Cairo keeps red in the high colour byte, COLORREF in the lowest: pixel 0x00112233 comes back
  // as 0x00332211.
  return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}
