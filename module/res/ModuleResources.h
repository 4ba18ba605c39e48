#pragma once
// The module's resources. Each part of the module adds its strings, dialog
// templates, menus and cursors through a contributor (a static object in its
// own source under module/res/); all of them are registered under the
// module's own handle when the library loads, and again when the registry was
// reset (tests do that between cases).
#include "platform/core/ResourceRegistry.h"

using ModuleResourceFn = void (*)(ResourceRegistry& registry, HINSTANCE module);

// Adds a contributor at static initialisation; it runs at once when the
// module's resources are registered already.
class CModuleResourceContributor {
 public:
  explicit CModuleResourceContributor(ModuleResourceFn fn);
};

// The name the module registers its resources under.
extern const char kModuleResourceName[];

// Registers the module and every contributor unless the registry holds the
// module already; returns the module's handle.
HINSTANCE RegisterModuleResources();
// The module's handle (registering first when needed), for scopes that put
// the module's resources in force while a dialog runs.
HINSTANCE AfxGetModuleResourceHandle();
