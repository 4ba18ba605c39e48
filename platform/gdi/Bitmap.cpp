/*
 * Creates bitmaps from raw bits or from registry records, converting raw input to one 32-bit value
 * per pixel. Each successful creation or load installs a new pixel block and then marks the object
 * created; a refused call returns before touching the current pixels.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/core/ResourceRegistry.h"

namespace {

void ReadMonochromeRows(BitmapPixels& px, const std::uint8_t* bits) {
  // Rows are padded to whole 16-bit words: a width of 17 needs 4 bytes per row.
  const int rowBytes = ((px.width + 15) / 16) * 2;
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      const std::uint8_t byte = bits[y * rowBytes + x / 8];
      // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
      const bool white = (byte >> (7 - x % 8)) & 1;
      px.pixels[static_cast<size_t>(y) * px.width + x] = white ? 0xFFFFFFu : 0u;
    }
  }
}

// The rows follow each other without padding, so one running index covers the whole image; bits
// must hold 4 bytes for each pixel.
void ReadColourRows(BitmapPixels& px, const std::uint8_t* bits) {
  for (size_t i = 0; i < px.pixels.size(); ++i) {
    const std::uint8_t* p = bits + i * 4;
    px.pixels[i] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
  }
}

}  // namespace

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width <= 0 || height <= 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) {
    return FALSE;
  }
  // 2^28 pixels (1 GiB) is far beyond any bitmap the plot makes.
  if (static_cast<long long>(width) * height > (1LL << 28)) return FALSE;
  auto px = std::make_shared<BitmapPixels>();
  px->width = width;
  px->height = height;
  px->monochrome = bitsPerPixel == 1;
  // Every pixel starts black, which is what remains when bits is null.
  px->pixels.assign(static_cast<size_t>(width) * height, 0u);
  if (bits) {
    const auto* bytes = static_cast<const std::uint8_t*>(bits);
    if (px->monochrome) {
      ReadMonochromeRows(*px, bytes);
    } else {
      ReadColourRows(*px, bytes);
    }
  }
  m_pixels = std::move(px);
  MarkCreated();
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
  return CreateBitmap(width, height, 1, 32, nullptr);
}

CSize CBitmap::GetBitmapDimension() const {
  return m_pixels ? CSize(m_pixels->width, m_pixels->height) : CSize();
}

HBITMAP CBitmap::GetSafeHandle() const {
  // The handle is this object's own address, so it is valid only while the bitmap lives at that
  // address.
  return IsCreated() ? reinterpret_cast<HBITMAP>(const_cast<CBitmap*>(this)) : nullptr;
}

CBitmap* CBitmap::FromHandle(HBITMAP handle) { return reinterpret_cast<CBitmap*>(handle); }

namespace {

// At() indexes without a bounds check, so a record whose pixel count disagrees with its dimensions
// is refused.
bool UsablePixels(const BitmapPixels* px) {
  return px && px->width > 0 && px->height > 0 &&
         px->pixels.size() == static_cast<size_t>(px->width) * px->height;
}

}  // namespace

BOOL CBitmap::LoadBitmap(UINT id) {
  const auto* px = ResourceRegistry::Instance().Find<BitmapPixels>(ResourceType::Bitmap, id);
  if (!UsablePixels(px)) return FALSE;
  // A copy of its own keeps later drawing into this bitmap from changing the registry's record.
  m_pixels = std::make_shared<BitmapPixels>(*px);
  MarkCreated();
  return TRUE;
}

BOOL CBitmap::LoadBitmap(const char* name) {
  if (!name) return FALSE;
  const auto* px = ResourceRegistry::Instance().FindNamed<BitmapPixels>(ResourceType::Bitmap, name);
  if (!UsablePixels(px)) return FALSE;
  m_pixels = std::make_shared<BitmapPixels>(*px);
  MarkCreated();
  return TRUE;
}
