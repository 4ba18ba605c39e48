#pragma once
// A program's windows as the display server shows them, found by the
// process that owns them or by their kind; apart from the tests so the X headers' macros stay
// out of them.
#include <sys/types.h>

#include <optional>

#include <wx/gdicmn.h>

namespace hosttest {

// The process's shown top-level window, where the display server places it.
std::optional<wxRect> ShownWindowOf(pid_t pid);
// A menu that pops up over the screen now (a context or drop-down menu),
// where the display server shows it.
std::optional<wxRect> ShownPopupMenu();

}  // namespace hosttest
