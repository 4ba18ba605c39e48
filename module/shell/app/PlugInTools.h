#pragma once
// Plug-in object tools: the descriptor behind a tool command and the
// run-time class that the tool's library offers. A library is loaded only
// from the absolute path its settings give (nothing is searched for), must
// export extern "C" GetObjRuntimeClass and must name a depth-indexed object
// class; otherwise no class is offered and nothing is said.
#include "platform/core/WinTypes.h"

struct CRuntimeClass;
struct QuendarObjInfor;

// The descriptor that the main frame's object toolbar gave this command,
// nullptr when it gave none.
const QuendarObjInfor* CorvanePlugInTool(UINT command);
// The class of the tool's library, nullptr when there is none to use. A
// library that offered a class stays loaded for the rest of the process.
const CRuntimeClass* LoadPlugInObjectClass(const QuendarObjInfor& tool);
// Both together: the class of a tool command, nullptr when there is none.
const CRuntimeClass* LoadPlugInObjectClass(UINT command);
