#pragma once
// Movable, shareable memory blocks: the currency of the clipboard and of
// shared memory files. A block belongs to whoever holds the handle until it
// is handed to the clipboard or freed with GlobalFree.
#include <cstddef>

#include "platform/core/WinTypes.h"

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = GMEM_SHARE;
constexpr UINT GMEM_ZEROINIT = 0x0040;

// Blocks are always zeroed and movable, whatever the flags say.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // nullptr when freed
