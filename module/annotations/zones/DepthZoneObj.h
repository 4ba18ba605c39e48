#pragma once
// CDepthZoneObj: a depth-indexed object holding an ordered list of depth
// intervals, its zones. For now only the name-keyed look-up that tracks
// make of their zone lists.
#include <vector>

#include "module/annotations/zones/ZoneInterval.h"
#include "module/objects/base/VokDrawObj.h"

class CDepthZoneObj : public CVokDrawObj {
  DECLARE_DYNAMIC(CDepthZoneObj)

 public:
  CDepthZoneObj();
  ~CDepthZoneObj() override;

  // The key text of a zone: its order number.
  void GetZoneName(int index, CString& name) const;
  // The first zone whose key equals the name ignoring case; -1 when none.
  int GetZoneOrder(const CString& name) const;
  // This object when the id is its layer system and a zone has that key.
  virtual CDepthZoneObj* GetDepthZone(int id, const CString& name);

  int m_nLayerSystem = -1;           // -1 none
  std::vector<DEPTH_ZONE*> m_Zones;  // owned, ascending by top
};
