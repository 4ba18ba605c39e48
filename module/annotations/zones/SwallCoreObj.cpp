#include "module/annotations/zones/SwallCoreObj.h"

IMPLEMENT_SERIAL(CSwallCoreObj, CDepthPointObj, 0)

CSwallCoreObj::CSwallCoreObj() {
  m_ClassName = "CSwallCoreObj";
  m_VokObjName = "Swall_Core";
  m_AliasName.LoadString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
}
