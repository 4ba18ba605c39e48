#include "ProcessWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <wx/utils.h>

namespace hosttest {
namespace {
Display* ToolkitDisplay() { return static_cast<Display*>(wxGetDisplay()); }

}  // namespace

std::optional<wxRect> ShownWindowOf(pid_t pid) {
  Display* display = ToolkitDisplay();
  if (!display) return std::nullopt;
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<wxRect> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  for (unsigned i = 0; i < count && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
      XWindowAttributes info;
      if (XGetWindowAttributes(display, children[i], &info) && info.map_state == IsViewable && info.width > 100)
        found = wxRect(info.x, info.y, info.width, info.height);
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace hosttest
