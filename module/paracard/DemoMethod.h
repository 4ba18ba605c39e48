#pragma once
// The processing method "demo" that the demo well's card belongs to: its
// configuration "demo.cfg" (curves, parameters, defaults and groups of a
// shaly-sand porosity and saturation method) and its defaults "demo.def",
// shipped in the template folder "logplot".
#include "platform/core/WinTypes.h"

// The method's name, which names its files.
extern const char kDemoMethodName[];

// Writes both files into the folder (which must exist); TRUE when both were written.
BOOL WriteDemoMethod(const char* folder);
