#pragma once
// Shorthands for writing menu resources as nested lists of items.
#include <utility>
#include <vector>

#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"

namespace corvane::menus {

inline MenuResourceItem Item(const char* text, UINT id) { return MenuResourceItem{text, id, 0, {}}; }

inline MenuResourceItem Separator() { return MenuResourceItem{"", 0, MF_SEPARATOR, {}}; }

inline MenuResourceItem Popup(const char* text, std::vector<MenuResourceItem> items) {
  return MenuResourceItem{text, 0, 0, std::move(items)};
}

}  // namespace corvane::menus
