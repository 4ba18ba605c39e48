// The curves of the plot and the values picked for the zones: held by the
// zone and stored in its "ATTRIBUTE" record.
#include "module/annotations/results/AttributeTable.h"
#include "module/annotations/results/ResultObj.h"
#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "suite/datalib/VokRecords.h"

int CResultObj::IsCurveExist(CCurveObj* curve) {
  if (!curve) return 0;
  return CCurveFile(curve->m_WellName, curve->m_VokObjName, VOK_OPEN_READ_DENYWRITE).IsOpen() ? 1 : 0;
}

void CResultObj::ListAllCurves(CDrawObj* object, CObList& list, int onlyPicked) {
  if (!object) return;
  auto* curve = dynamic_cast<CCurveObj*>(object);
  if (curve && (!onlyPicked || curve->m_ValueMethod == CCurveObj::kPickValueMethod) && IsCurveExist(curve))
    list.AddTail(curve);
  POSITION pos = object->GetObjList().GetHeadPosition();
  while (pos) ListAllCurves(object->GetObjList().GetNextObj(pos), list, onlyPicked);
}

PICKUP_VALUE* CResultObj::PickedValue(const RESULT_DATA& zone, const CString& curveName) {
  for (void* entry : zone.PickValues) {
    auto* pick = static_cast<PICKUP_VALUE*>(entry);
    if (corvane::EqualsNoCase(pick->strCurveName.str(), curveName.str())) return pick;
  }
  return nullptr;
}

void CResultObj::PickUp(CCurveObj* curve) {
  RESULT_DATA* zone = CurrentZone();
  if (!curve || !zone) return;
  PICKUP_VALUE* pick = PickedValue(*zone, curve->m_VokObjName);
  if (!pick) {
    pick = new PICKUP_VALUE;
    pick->strCurveName = curve->m_VokObjName;
    zone->PickValues.Add(pick);
  }
  pick->dValue = m_dPickValue;
  CAttributeTable attributes(m_WellName, m_AttrNames);
  const CAttributeTable::Status status = attributes.Load();
  if (status != CAttributeTable::Status::Ready) {
    if (!m_nPickFailure) m_nPickFailure = CAttributeTable::FailureMessage(status);
    return;
  }
  const int record = attributes.Record(CAttributeTable::ZoneKey(zone->Name(), m_nCurZone), m_nLayerSystem);
  const int field = attributes.Field(curve->m_VokObjName);
  if (field >= 0) attributes.SetValue(record, field, static_cast<float>(m_dPickValue));
  if (!attributes.Save() && !m_nPickFailure)
    m_nPickFailure = CAttributeTable::FailureMessage(CAttributeTable::Status::NoFile);
}
