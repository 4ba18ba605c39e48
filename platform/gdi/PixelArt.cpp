/*
 * Turns pictures typed as rows of characters into bitmaps and joins several into one strip.
 * PixelArt makes a single picture through ColourOf, and PixelArtStrip calls it for each part
 * before copying the results side by side. Whatever no character or part covers keeps the
 * transparent colour.
 */
#include "platform/gdi/PixelArt.h"

#include <algorithm>

namespace {

// Colours are written 0xRRGGBB. Letters are case-sensitive: 'G' is grey, 'g' is green.
std::uint32_t ColourOf(char c) {
  switch (c) {
    case 'k': return 0x000000;  // ink
    case 'G': return 0x808080;  // grey
    case 'g': return 0x00A040;  // green
    case 'b': return 0x2050C0;  // blue
    case 'c': return 0x40B0E0;  // light blue
    case 'r': return 0xD02020;  // red
    case 'y': return 0xF0C000;  // yellow
    case 'o': return 0xE07010;  // orange
    case 'n': return 0x8B5A2B;  // brown
    case 'w': return 0xFFFFFF;  // paper
    default: return kToolbarTransparent;
  }
}

}  // namespace

BitmapPixels PixelArt(const PixelRows& rows) {
  BitmapPixels art;
  art.height = static_cast<int>(rows.size());
  // The longest row sets the width; shorter rows end in transparent pixels.
  for (std::string_view row : rows) art.width = std::max(art.width, static_cast<int>(row.size()));
  art.pixels.assign(static_cast<size_t>(art.width) * art.height, kToolbarTransparent);
  for (int y = 0; y < art.height; ++y) {
    const std::string_view row = rows[static_cast<size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x)
      art.pixels[static_cast<size_t>(y) * art.width + x] = ColourOf(row[static_cast<size_t>(x)]);
  }
  return art;
}

BitmapPixels PixelArtStrip(std::initializer_list<const PixelRows*> pictures) {
  std::vector<BitmapPixels> parts;
  BitmapPixels strip;
  for (const PixelRows* rows : pictures) {
    parts.push_back(PixelArt(*rows));
    // The tallest part sets the height, and lower parts are aligned at the top.
    strip.height = std::max(strip.height, parts.back().height);
  }
  int x = 0;
  for (const BitmapPixels& part : parts) x += part.width;
  strip.width = x;
  strip.pixels.assign(static_cast<size_t>(strip.width) * strip.height, kToolbarTransparent);
  // From here x is the left edge of the current part: after a part 16 wide the next starts at
  // column 16.
  x = 0;
  for (const BitmapPixels& part : parts) {
    for (int y = 0; y < part.height; ++y)
      for (int px = 0; px < part.width; ++px)
        strip.pixels[static_cast<size_t>(y) * strip.width + x + px] = part.At(px, y);
    x += part.width;
  }
  return strip;
}
