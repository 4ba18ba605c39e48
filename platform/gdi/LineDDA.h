#pragma once
#include "platform/core/WinTypes.h"

using LINEDDAPROC = void (*)(int x, int y, LPARAM data);

// Calls proc for every point of the line from (x1, y1) up to, but not
// including, (x2, y2), stepping one unit along the longer axis each time.
BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data);
