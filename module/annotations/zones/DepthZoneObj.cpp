#include "module/annotations/zones/DepthZoneObj.h"

IMPLEMENT_DYNAMIC(CDepthZoneObj, CVokDrawObj)

CDepthZoneObj::CDepthZoneObj() { m_ClassName = "CDepthZoneObj"; }

CDepthZoneObj::~CDepthZoneObj() {
  for (DEPTH_ZONE* zone : m_Zones) delete zone;
}

void CDepthZoneObj::GetZoneName(int index, CString& name) const {
  name.Format("%d", static_cast<int>(m_Zones.at(static_cast<size_t>(index))->nOrder));
}

int CDepthZoneObj::GetZoneOrder(const CString& name) const {
  for (size_t i = 0; i < m_Zones.size(); ++i) {
    CString key;
    GetZoneName(static_cast<int>(i), key);
    if (corvane::EqualsNoCase(key.str(), name.str())) return static_cast<int>(i);
  }
  return -1;
}

CDepthZoneObj* CDepthZoneObj::GetDepthZone(int id, const CString& name) {
  if (id != m_nLayerSystem || m_Zones.empty()) return nullptr;
  return GetZoneOrder(name) >= 0 ? this : nullptr;
}
