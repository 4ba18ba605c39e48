#pragma once
// CDepthBarObj: a depth bar, a depth scale of its own inside a track. For
// now only its class and constructor values, so that the view can create
// one inside a track.
#include "module/annotations/zones/DepthZoneObj.h"

class CDepthBarObj : public CDepthZoneObj {
  DECLARE_SERIAL(CDepthBarObj)

 public:
  CDepthBarObj();

  static const char kVersion[];
  // The alias text shown in the head: "深度棒".
  static constexpr UINT kAliasStringId = 7232;
};
