/*
 * Passes registry-owned icon pixels around as opaque handles by casting only, so a handle needs no
 * release.
 */
#include "platform/ui/Icon.h"

#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"

HICON AfxLoadIcon(UINT nIDResource) {
  const auto* pixels = ResourceRegistry::Instance().Find<BitmapPixels>(ResourceType::Icon, nIDResource);
  return reinterpret_cast<HICON>(const_cast<BitmapPixels*>(pixels));
}

const BitmapPixels* AfxIconPixels(HICON hIcon) { return reinterpret_cast<const BitmapPixels*>(hIcon); }
