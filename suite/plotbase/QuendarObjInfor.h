#pragma once
// QuendarObjInfor: one plug-in object tool as the registry lists it.
#include "platform/core/String.h"

struct QuendarObjInfor {
  CString ObjName;      // menu text
  int ToolID = 8;       // tool group: 18 log data, 19 results, 20 geology, 21 engineering, 8 other
  CString SubKeyName;   // the tool's registry subkey
  CString FilePath;     // the plug-in library
};
