/*
 * Holds each icon as a heap copy of its image, freed by DestroyIcon.
 */
#include "platform/gdi/Icon.h"

HICON CreateIconFromImage(const MaskedImage& image) { return new HICON__{image}; }

BOOL DestroyIcon(HICON icon) {
  if (!icon) return FALSE;
  delete icon;
  return TRUE;
}

const MaskedImage* IconImage(HICON icon) { return icon ? &icon->image : nullptr; }
