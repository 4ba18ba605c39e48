#pragma once
// INTERLINING_TYPE: one interlayer of a result zone, a thin barren bed that
// does not count towards the zone's effective thickness. Curves read arrays
// of pointers to these to leave interlayers out of their statistics.
#include "platform/core/WinTypes.h"

struct INTERLINING_TYPE {
  int id = 0;        // sequence number among the zone's interlayers (never stored)
  float top = 0;     // depths
  float bottom = 0;
  char name[16] = {};  // at most 15 bytes and the terminator
};
