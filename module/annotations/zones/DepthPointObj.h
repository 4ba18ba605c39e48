#pragma once
// CDepthPointObj: a depth-indexed object holding an ordered list of depth
// points. For now only its class, so that views can tell point lists (and
// the sidewall cores built on them) from other objects.
#include "module/objects/base/VokDrawObj.h"

class CDepthPointObj : public CVokDrawObj {
  DECLARE_SERIAL(CDepthPointObj)

 public:
  CDepthPointObj();
};
