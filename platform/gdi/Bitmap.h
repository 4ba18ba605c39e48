#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Size.h"
#include "platform/gdi/GdiObject.h"

class CDC;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;

// Pixels of a bitmap: 0x00RRGGBB per pixel, rows top down. A monochrome
// bitmap holds only black (0) and white (0xFFFFFF) pixels; a pattern brush
// made from it takes the context's text colour for black and its background
// colour for white (white stays unpainted in TRANSPARENT background mode).
struct BitmapPixels {
  int width = 0;
  int height = 0;
  bool monochrome = false;
  std::vector<std::uint32_t> pixels;
  // The unused top byte may hold anything a surface wrote there.
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFFu; }
};

// A colour reference (0x00BBGGRR) as a pixel (0x00RRGGBB).
inline std::uint32_t PixelOf(COLORREF c) {
  return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

class CBitmap : public CGdiObject {
 public:
  CBitmap() : CGdiObject(GdiObjectType::Bitmap) {}

  // bitsPerPixel 1: rows of MSB-first bits padded to 16-bit words, 1 = white.
  // bitsPerPixel 32: 4 bytes per pixel in the order blue, green, red, unused.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  // A bitmap resource: the registry holds bitmaps as BitmapPixels records.
  BOOL LoadBitmap(UINT id);
  BOOL LoadBitmap(const char* name);
  // A colour bitmap for the context's surface, black at first.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  CSize GetBitmapDimension() const;
  // The framework's handle, for a static or a button to show (nullptr until
  // created); the bitmap keeps owning it. FromHandle gives the bitmap back.
  HBITMAP GetSafeHandle() const;
  static CBitmap* FromHandle(HBITMAP handle);
  // The pixels; shared with a memory context while selected there.
  const std::shared_ptr<BitmapPixels>& Pixels() const { return m_pixels; }

 protected:
  void ReleaseContents() override { m_pixels.reset(); }

 private:
  std::shared_ptr<BitmapPixels> m_pixels;
};
