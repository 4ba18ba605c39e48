#include "module/annotations/results/ResultObj.h"

IMPLEMENT_SERIAL(CResultObj, CDepthZoneObj, 0)

const char CResultObj::kVersion[] = "3.05  ";

CResultObj::CResultObj() {
  m_ClassName = "CResultObj";
  m_Version = kVersion;
  m_VokObjName = "OG_Result";
  m_AliasName.LoadString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
  m_nLayerSystem = 8;
}
