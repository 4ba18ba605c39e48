#pragma once
// The system's last error for this thread, as the file layer leaves it: an
// errno value after a failed open, read, write or seek; 0 until one fails.
// Code that reports a caught exception only "when the last error is set"
// reads it; nothing clears it but SetLastError.
#include "platform/core/WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD error);
