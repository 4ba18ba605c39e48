/*
 * Carries pixels from the framework's bitmaps, icons and drawing surfaces over to toolkit images.
 * One row converter does the copying, and the functions that call it check sizes and buffers
 * first. Owner-drawn items are drawn into an off-screen image, which is then put on the toolkit's
 * context in one step.
 */
#include "hosts/gui/host/OwnerItemPaint.h"

#include <cairo.h>

#include <wx/dc.h>
#include <wx/image.h>

#include "platform/gdi/Icon.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowDC.h"
#include "render/ImageDC.h"

// The caller vouches for the buffer. Row y starts at y * rowPixels, so with 4 pixels a row, row 2
// starts at pixel 8 even if only 3 are shown. A pixel 0x00112233 becomes the bytes 11, 22, 33.
wxImage ImageOfPixelRows(const std::uint32_t* first, int width, int height, int rowPixels) {
  wxImage shown(width, height, false);
  unsigned char* rgb = shown.GetData();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = first + static_cast<size_t>(y) * static_cast<size_t>(rowPixels);
    for (int x = 0; x < width; ++x) {
      *rgb++ = static_cast<unsigned char>(row[x] >> 16);
      *rgb++ = static_cast<unsigned char>(row[x] >> 8);
      *rgb++ = static_cast<unsigned char>(row[x]);
    }
  }
  return shown;
}

wxImage ImageOfPixels(const BitmapPixels& px) {
  if (px.width <= 0 || px.height <= 0 ||
      px.pixels.size() < static_cast<size_t>(px.width) * static_cast<size_t>(px.height))
    return wxImage();
  return ImageOfPixelRows(px.pixels.data(), px.width, px.height, px.width);
}

wxBitmap BitmapOfImage(const CImageDC& image) {
  cairo_surface_t* surface = image.Surface();
  // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || width <= 0 || height <= 0) return wxBitmap();
  // Cairo's RGB24 rows hold native 32-bit 0x00RRGGBB pixels.
  const int rowPixels = cairo_image_surface_get_stride(surface) / 4;
  return wxBitmap(ImageOfPixelRows(reinterpret_cast<const std::uint32_t*>(data), width, height, rowPixels));
}

wxBitmap BitmapOfIcon(const MaskedImage* icon) {
  wxImage image = icon ? ImageOfPixels(icon->pixels) : wxImage();
  if (!image.IsOk()) return wxBitmap();
  const size_t cells = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
  // The mask needs one entry for each pixel, or the loop below would read past its end.
  if (icon->opaque.size() < cells) return wxBitmap();
  // Creates the alpha channel; until then GetAlpha has no buffer to give.
  image.SetAlpha();
  unsigned char* alpha = image.GetAlpha();
  for (size_t i = 0; i < cells; ++i) alpha[i] = icon->opaque[i] ? 255 : 0;
  return wxBitmap(image);
}

void PaintOwnerItem(wxDC& dc, const wxRect& rect, CWnd* control, int item, UINT state) {
  if (!control || rect.width <= 0 || rect.height <= 0) return;
  CImageDC image(rect.width, rect.height, AfxScreenLogPixels(), DcKind::Screen);
  if (!image.IsOk()) return;
  // The model draws from (0, 0) in the image; the offset to rect is applied only when the bitmap
  // is drawn.
  AfxDrawControlItem(control, &image, item, CRect(0, 0, rect.width, rect.height), state);
  dc.DrawBitmap(BitmapOfImage(image), rect.x, rect.y, false);
}
