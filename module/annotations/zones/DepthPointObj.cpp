#include "module/annotations/zones/DepthPointObj.h"

IMPLEMENT_SERIAL(CDepthPointObj, CVokDrawObj, 0)

CDepthPointObj::CDepthPointObj() {
  m_ClassName = "CDepthPointObj";
  m_Step = 0.125;
}
