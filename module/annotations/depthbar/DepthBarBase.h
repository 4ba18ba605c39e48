#pragma once
// CDepthBarBase: the depth bar's scale page, the depth-scale page of a
// track's depth column over the bar's settings: it works on a copy of them
// and writes them into the bar when the sheet closes with OK.
#include "module/objects/track/DepthPage.h"

class CDepthBarObj;

class CDepthBarBase : public CDepthPage {
  DECLARE_DYNAMIC(CDepthBarBase)

 public:
  explicit CDepthBarBase(CDepthBarObj* bar);

  CDepthBarObj* m_pBar;  // not owned
};
