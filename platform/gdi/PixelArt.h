#pragma once
// Small pictures written as rows of characters, one per pixel, each naming
// a colour of a palette ('.' is the toolbar's transparent colour): how the
// toolbar images are authored as resources of their own.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/gdi/Bitmap.h"

// The colour a toolbar image leaves transparent (the button face shows).
constexpr std::uint32_t kToolbarTransparent = 0xC0C0C0;

using PixelRows = std::vector<std::string_view>;

// One picture; characters outside the palette are transparent.
BitmapPixels PixelArt(const PixelRows& rows);
// Pictures of one size side by side, as a toolbar's image strip.
BitmapPixels PixelArtStrip(std::initializer_list<const PixelRows*> pictures);
