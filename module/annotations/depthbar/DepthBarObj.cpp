#include "module/annotations/depthbar/DepthBarObj.h"

IMPLEMENT_SERIAL(CDepthBarObj, CDepthZoneObj, 0)

const char CDepthBarObj::kVersion[] = "3.04  ";

CDepthBarObj::CDepthBarObj() {
  m_ClassName = "CDepthBarObj";
  m_Version = kVersion;
  m_AliasName.LoadString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
}
