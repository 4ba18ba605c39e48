#pragma once
// The toolkit takes item ids below 0x7FFF and keeps some for itself, while
// framework commands lie anywhere up to 0xFFFF: every command gets a
// toolkit id of its own, kept for the process.
#include "platform/core/WinTypes.h"

int ToolkitIdOf(UINT command);
// 0 when the toolkit id stands for no command.
UINT CommandOfToolkitId(int toolkitId);
