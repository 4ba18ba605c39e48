#pragma once
// CResultObj: the interpretation results of a well, kept in the data file's
// result table and drawn as zones of result codes. For now only its class
// and constructor values, so that the view can create one inside a track.
#include "module/annotations/zones/DepthZoneObj.h"

class CResultObj : public CDepthZoneObj {
  DECLARE_SERIAL(CResultObj)

 public:
  CResultObj();

  static const char kVersion[];
  // The alias text shown in the head: "解释结论".
  static constexpr UINT kAliasStringId = 7230;
};
