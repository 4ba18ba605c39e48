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

// Copies what the window's own image holds over the part of the target
// image that the rectangle covers (both in screen coordinates).
void Paste(Display* display, Drawable source, const wxRect& sourceRect, const wxRect& screen, const wxRect& target,
           wxImage& image) {
  const wxRect part = wxRect(sourceRect).Intersect(screen).Intersect(target);
  if (part.IsEmpty()) return;
  XImage* shot = XGetImage(display, source, part.x - sourceRect.x, part.y - sourceRect.y,
                           static_cast<unsigned>(part.width), static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
  if (!shot) return;
  const int rs = MaskShift(shot->red_mask), gs = MaskShift(shot->green_mask), bs = MaskShift(shot->blue_mask);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      image.SetRGB(part.x - target.x + x, part.y - target.y + y,
                   static_cast<unsigned char>((pixel & shot->red_mask) >> rs),
                   static_cast<unsigned char>((pixel & shot->green_mask) >> gs),
                   static_cast<unsigned char>((pixel & shot->blue_mask) >> bs));
    }
  }
  XDestroyImage(shot);
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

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
  const wxRect screen(0, 0, rootInfo.width, rootInfo.height);
  const wxRect visible = screenRect.Intersect(screen);
  wxImage image(screenRect.width, screenRect.height, true);
  if (visible.IsEmpty()) return image;
  Paste(display, root, screen, screen, screenRect, image);
  // Without a compositing manager the root's image holds only some of the
  // windows (popup menus and dialogs read black), so each shown top-level
  // window is read from its own image, bottom of the stack first. A window
  // that goes away meanwhile is passed over.
  Window rootBack = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  auto* previous = XSetErrorHandler(IgnoreErrors);
  if (XQueryTree(display, root, &rootBack, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes info;
      if (!XGetWindowAttributes(display, children[i], &info) || info.map_state != IsViewable ||
          info.c_class != InputOutput)
        continue;
      const wxRect placed(info.x + info.border_width, info.y + info.border_width, info.width, info.height);
      Paste(display, children[i], placed, screen, screenRect, image);
    }
    if (children) XFree(children);
  }
  XSync(display, False);
  XSetErrorHandler(previous);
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

