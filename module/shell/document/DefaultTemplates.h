#pragma once
// The templates the system ships in its template folder "logplot": the
// default well template "default.hxt" and the default plot template
// "default.cvt", both a well with a depth column at its left and three
// tracks with their grids.
#include "platform/core/WinTypes.h"

// Writes both templates into the folder (which must exist); TRUE when both were written.
BOOL WriteDefaultTemplates(const char* folder);
