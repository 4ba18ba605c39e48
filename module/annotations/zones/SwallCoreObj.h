#pragma once
// CSwallCoreObj: the sidewall cores of a well, kept in the data file's
// "Swall_Core" table and drawn beside the depth. For now only its class and
// constructor values, so that the view can create one inside a track.
#include "module/annotations/zones/DepthPointObj.h"

class CSwallCoreObj : public CDepthPointObj {
  DECLARE_SERIAL(CSwallCoreObj)

 public:
  CSwallCoreObj();

  // The alias text shown in the head: "井壁取心".
  static constexpr UINT kAliasStringId = 7231;
};
