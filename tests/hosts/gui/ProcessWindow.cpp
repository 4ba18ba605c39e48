/*
 * Asks the X server, over the toolkit's own connection, for the top-level windows and returns the
 * place of the first viewable one that passes a test. FirstTopWindow walks the list, and the two
 * public functions hand it a lambda that checks the size first and then reads one window property.
 * An empty result can mean no display, a failed query or no match, so a caller cannot tell these
 * apart.
 */
#include "ProcessWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <functional>

#include <wx/utils.h>

namespace hosttest {
namespace {
Display* ToolkitDisplay() { return static_cast<Display*>(wxGetDisplay()); }

// The window's type names as the toolkit tells the display server.
bool IsMenuWindow(Display* display, Window window) {
  // True asks for an existing atom. None means that nobody has used the name on this server, so no
  // window can carry the property.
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
    // Xlib hands over 32-bit property items as an array of long, also where long has 64 bits, so
    // the cast to Atom fits.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < items && !menu; ++i)
      for (const Atom m : menus) menu = menu || atoms[i] == m;
  }
  if (data) XFree(data);
  return menu;
}

// The first viewable top window the display server holds that passes the test, with its place.
std::optional<wxRect> FirstTopWindow(const std::function<bool(Display*, Window, const XWindowAttributes&)>& passes) {
  Display* display = ToolkitDisplay();
  if (!display) return std::nullopt;
  // Waits until the server has handled the requests sent so far, so a window just mapped counts.
  XSync(display, False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<wxRect> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  // The server lists children from the bottom of the stack to the top, so the lowest match wins.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes info;
    if (!XGetWindowAttributes(display, children[i], &info) || info.map_state != IsViewable) continue;
    if (passes(display, children[i], info)) found = wxRect(info.x, info.y, info.width, info.height);
  }
  if (children) XFree(children);
  return found;
}

// The process that owns the window, as the toolkit tells the display server.
bool OwnedBy(Display* display, Window window, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // Success also comes back for a window without the property; the tests of data and items guard
  // the read.
  const bool owned =
      XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
  if (data) XFree(data);
  return owned;
}

}  // namespace

std::optional<wxRect> ShownPopupMenu() {
  return FirstTopWindow([](Display* display, Window window, const XWindowAttributes& info) {
    return info.width > 1 && info.height > 1 && IsMenuWindow(display, window);
  });
}

std::optional<wxRect> ShownWindowOf(pid_t pid) {
  return FirstTopWindow([pid](Display* display, Window window, const XWindowAttributes& info) {
    return info.width > 100 && OwnedBy(display, window, pid);
  });
}

}  // namespace hosttest
