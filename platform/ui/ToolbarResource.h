#pragma once
// Toolbar resources (ResourceType::Toolbar): image size and button commands
// (0 a separator); the n-th non-separator button shows image n.
#include <vector>

#include "platform/core/WinTypes.h"

struct ToolbarResource {
  int imageWidth = 16;
  int imageHeight = 15;
  std::vector<UINT> buttons;
};
