/*
 * Collects resource functions from static objects and runs them against the registry under one
 * module handle. Static initialisation order across sources is open, so both orders work:
 * contributors constructed before registration wait in the list, later ones run at once. A
 * negative handle from FindModule means the module is not registered.
 */
#include "module/res/ModuleResources.h"

#include <vector>

const char kModuleResourceName[] = "corvane";

namespace {
// A function-local list, so contributors of any source may register first.
std::vector<ModuleResourceFn>& Contributors() {
  static std::vector<ModuleResourceFn> list;
  return list;
}
}  // namespace

CModuleResourceContributor::CModuleResourceContributor(ModuleResourceFn fn) {
  // Stored even when fn runs at once below, since a registration after a registry reset replays
  // the whole list.
  Contributors().push_back(fn);
  ResourceRegistry& registry = ResourceRegistry::Instance();
  const HINSTANCE module = registry.FindModule(kModuleResourceName);
  if (module >= 0) fn(registry, module);
}

HINSTANCE RegisterModuleResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  HINSTANCE module = registry.FindModule(kModuleResourceName);
  if (module >= 0) return module;
  module = registry.RegisterModule(kModuleResourceName);
  // The module is registered before this loop because each function needs its handle.
  for (ModuleResourceFn fn : Contributors()) fn(registry, module);
  return module;
}

HINSTANCE AfxGetModuleResourceHandle() { return RegisterModuleResources(); }

namespace {
[[maybe_unused]] const HINSTANCE registeredAtLoad = RegisterModuleResources();
}  // namespace
