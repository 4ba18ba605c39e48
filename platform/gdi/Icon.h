#pragma once
// Icons: an image with its own transparency, as image lists hand them out
// for buttons. HICON is the framework's handle type for them.
#include <cstdint>
#include <vector>

#include "platform/gdi/Bitmap.h"

// Pixels with a per-pixel opaque flag (1 = drawn, 0 = transparent).
struct MaskedImage {
  BitmapPixels pixels;
  std::vector<std::uint8_t> opaque;
  bool IsOpaque(int x, int y) const { return opaque[static_cast<size_t>(y) * pixels.width + x] != 0; }
  bool operator==(const MaskedImage& o) const {
    return pixels.width == o.pixels.width && pixels.height == o.pixels.height && pixels.pixels == o.pixels.pixels &&
           opaque == o.opaque;
  }
};

struct HICON__ {
  MaskedImage image;
};
using HICON = HICON__*;

// A new icon owned by the caller until DestroyIcon.
HICON CreateIconFromImage(const MaskedImage& image);
BOOL DestroyIcon(HICON icon);
// The icon's image; nullptr for a null icon.
const MaskedImage* IconImage(HICON icon);
