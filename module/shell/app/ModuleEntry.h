#pragma once
// The module's entry: when the library is loaded it joins the framework's
// resource chain (its resources and run-time classes become findable) and
// registers the window messages and clipboard formats it uses; when it is
// unloaded it leaves the extension state. Both happen once per load.
#include "platform/core/WinTypes.h"

// What the module registered when it was loaded.
struct CorvaneModuleRegistrations {
  UINT fileUpdateMessage = 0;    // "VokFileUpdate"
  UINT objectUpdateMessage = 0;  // "VokObjectUpdate"
  UINT curveFormat = 0;          // "Curve"
  UINT trackFormat = 0;          // "Track"
  UINT quendarFormat = 0;        // "Quendar"
};

// The process-attach step (the library's load runs it); always TRUE.
BOOL CorvaneModuleAttach();
// The process-detach step.
void CorvaneModuleDetach();
bool CorvaneModuleAttached();
const CorvaneModuleRegistrations& CorvaneModuleRegistered();
