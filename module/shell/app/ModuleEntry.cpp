#include "module/shell/app/ModuleEntry.h"

#include "module/res/ModuleResources.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageQueue.h"

namespace {
CorvaneModuleRegistrations& Registrations() {
  static CorvaneModuleRegistrations registered;
  return registered;
}

bool& Attached() {
  static bool attached = false;
  return attached;
}

// The library's load and unload stand in for process attach and detach.
struct ModuleLifetime {
  ModuleLifetime() { CorvaneModuleAttach(); }
  ~ModuleLifetime() { CorvaneModuleDetach(); }
};
}  // namespace

BOOL CorvaneModuleAttach() {
  if (Attached()) return TRUE;
  // Resources first: the run-time classes registered themselves as the
  // library loaded, the resources join the search chain here.
  RegisterModuleResources();
  CorvaneModuleRegistrations& r = Registrations();
  r.fileUpdateMessage = RegisterWindowMessage("VokFileUpdate");
  r.objectUpdateMessage = RegisterWindowMessage("VokObjectUpdate");
  r.curveFormat = RegisterClipboardFormat("Curve");
  r.trackFormat = RegisterClipboardFormat("Track");
  r.quendarFormat = RegisterClipboardFormat("Quendar");
  Attached() = true;
  return TRUE;
}

void CorvaneModuleDetach() { Attached() = false; }

bool CorvaneModuleAttached() { return Attached(); }

const CorvaneModuleRegistrations& CorvaneModuleRegistered() { return Registrations(); }

namespace {
[[maybe_unused]] const ModuleLifetime g_moduleLifetime;
}  // namespace
