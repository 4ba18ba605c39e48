#include "hosts/gui/host/ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <wx/utils.h>
#include <wx/window.h>

namespace {

Display* ToolkitDisplay() { return static_cast<Display*>(wxGetDisplay()); }

// The shift that brings a channel's mask down to its lowest bit.
int MaskShift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

void SyncDisplay() {
  if (Display* display = ToolkitDisplay()) XSync(display, False);
}

wxImage CaptureScreen(const wxRect& screenRect) {
  Display* display = ToolkitDisplay();
  if (!display || screenRect.width <= 0 || screenRect.height <= 0) return wxImage();
  XSync(display, False);
  const Window root = DefaultRootWindow(display);
  XWindowAttributes rootInfo;
  XGetWindowAttributes(display, root, &rootInfo);
  // Parts outside the screen stay black.
  const wxRect visible = screenRect.Intersect(wxRect(0, 0, rootInfo.width, rootInfo.height));
  wxImage image(screenRect.width, screenRect.height, true);
  if (visible.IsEmpty()) return image;
  XImage* shot = XGetImage(display, root, visible.x, visible.y, static_cast<unsigned>(visible.width),
                           static_cast<unsigned>(visible.height), AllPlanes, ZPixmap);
  if (!shot) return wxImage();
  const int rs = MaskShift(shot->red_mask), gs = MaskShift(shot->green_mask), bs = MaskShift(shot->blue_mask);
  for (int y = 0; y < visible.height; ++y) {
    for (int x = 0; x < visible.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      image.SetRGB(visible.x - screenRect.x + x, visible.y - screenRect.y + y,
                   static_cast<unsigned char>((pixel & shot->red_mask) >> rs),
                   static_cast<unsigned char>((pixel & shot->green_mask) >> gs),
                   static_cast<unsigned char>((pixel & shot->blue_mask) >> bs));
    }
  }
  XDestroyImage(shot);
  return image;
}

wxImage CaptureWindow(wxWindow* window, bool clientOnly) {
  if (!window) return wxImage();
  // Paints still waiting are done first.
  window->Update();
  if (!clientOnly) return CaptureScreen(window->GetScreenRect());
  const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
  return CaptureScreen(wxRect(origin, window->GetClientSize()));
}
