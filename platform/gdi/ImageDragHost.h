#pragma once
// What an image drag asks of the screen: show the image at a place, move
// it, hide it. The GUI host draws it over its windows; without a host the
// drag is only kept as state (CImageList::DragState) for tests.
#include "platform/core/Point.h"
#include "platform/gdi/Icon.h"

class CWnd;

struct ImageDragState {
  bool active = false;  // between BeginDrag and EndDrag
  bool shown = false;   // entered (or shown again) and not left
  MaskedImage image;
  CPoint hotSpot;       // the image point that sits under the position
  // Relative to the lock window's top-left corner, or on the screen when
  // there is no lock window.
  CPoint position;
  CWnd* lockWindow = nullptr;
  CPoint ImageTopLeft() const { return CPoint(position.x - hotSpot.x, position.y - hotSpot.y); }
};

class IImageDragHost {
 public:
  virtual ~IImageDragHost() = default;
  // Called after every change of the drag: begun, shown, moved, hidden, ended.
  virtual void DragChanged(const ImageDragState& state) = 0;
};

void AfxSetImageDragHost(IImageDragHost* host);  // nullptr: no host
