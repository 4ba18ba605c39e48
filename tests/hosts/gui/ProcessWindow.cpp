#include "ProcessWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <wx/utils.h>

namespace hosttest {
namespace {
Display* ToolkitDisplay() { return static_cast<Display*>(wxGetDisplay()); }

// The window's type names as the toolkit tells the display server.
bool IsMenuWindow(Display* display, Window window) {
  const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", True);
  if (typeAtom == None) return false;
  const Atom menus[] = {XInternAtom(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False),
                        XInternAtom(display, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False),
                        XInternAtom(display, "_NET_WM_WINDOW_TYPE_MENU", False)};
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  bool menu = false;
  if (XGetWindowProperty(display, window, typeAtom, 0, 8, False, XA_ATOM, &type, &format, &items, &after, &data) ==
          Success &&
      data) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < items && !menu; ++i)
      for (const Atom m : menus) menu = menu || atoms[i] == m;
  }
  if (data) XFree(data);
  return menu;
}

}  // namespace

std::optional<wxRect> ShownPopupMenu() {
  Display* display = ToolkitDisplay();
  if (!display) return std::nullopt;
  XSync(display, False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<wxRect> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes info;
    if (!XGetWindowAttributes(display, children[i], &info) || info.map_state != IsViewable) continue;
    if (info.width > 1 && info.height > 1 && IsMenuWindow(display, children[i]))
      found = wxRect(info.x, info.y, info.width, info.height);
  }
  if (children) XFree(children);
  return found;
}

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
