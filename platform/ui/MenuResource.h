#pragma once
// Menu resources (ResourceType::Menu): items with texts, command ids,
// flags and popups.
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct MenuResourceItem {
  std::string text;  // empty with MF_SEPARATOR
  UINT id = 0;
  UINT flags = 0;    // MF_SEPARATOR, MF_CHECKED, MF_GRAYED...; MF_POPUP is implied by children
  std::vector<MenuResourceItem> popup;
};

struct MenuResource {
  std::vector<MenuResourceItem> items;
};
