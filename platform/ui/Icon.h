#pragma once
// Icon resources (ResourceType::Icon): pictures held as BitmapPixels, found
// along the resource chain like every other resource.
#include "platform/core/WinTypes.h"

struct BitmapPixels;
struct HICON__;
using HICON = HICON__*;

// nullptr when no module has the icon; the registry keeps owning it.
HICON AfxLoadIcon(UINT nIDResource);
// The pixels of an icon handle, nullptr for none.
const BitmapPixels* AfxIconPixels(HICON hIcon);
