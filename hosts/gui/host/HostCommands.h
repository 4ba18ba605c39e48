#pragma once
// What the host application does with the standard commands that no
// window, document or application handler took: opening files, closing
// the active child, leaving, printing and previewing the active view.
#include "platform/core/WinTypes.h"

void RunStandardCommand(UINT id);
