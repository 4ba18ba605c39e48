#pragma once
// DEPTHZONE: one depth zone of a well, which is one layer of its processing
// parameter card: an interval and the parameter values given in it.
#include "platform/core/StringArray.h"

struct DEPTHZONE {
  int nZone = 0;        // kept with the zone; only the insertion rule reads it
  double top = 0;
  double bottom = 0;
  CStringArray names;   // parameter names given in this layer
  CStringArray values;  // their values as text, parallel to names

  ~DEPTHZONE() {
    names.RemoveAll();
    values.RemoveAll();
  }
};
