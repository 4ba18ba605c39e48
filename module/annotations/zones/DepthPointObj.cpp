// The point list's members, record, edits and commands.
#include "module/annotations/zones/DepthPointObj.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "module/annotations/zones/ListDrag.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/well/WellObj.h"
#include "platform/core/Archive.h"
#include "platform/ui/CmdUI.h"
#include "suite/datalib/VokUpdateHub.h"

IMPLEMENT_SERIAL(CDepthPointObj, CVokDrawObj, 0)

BEGIN_MESSAGE_MAP(CDepthPointObj, CVokDrawObj)
  ON_COMMAND(ID_POINT_INSERT, OnAddDepthPoint)
  ON_UPDATE_COMMAND_UI(ID_POINT_INSERT, OnUpdateAddDepthPoint)
  ON_COMMAND(ID_POINT_DELETE, OnDeleteDepthPoint)
  ON_UPDATE_COMMAND_UI(ID_POINT_DELETE, OnUpdateDeleteDepthPoint)
  ON_COMMAND(ID_POINT_EDIT, OnEditDepthPoint)
  ON_UPDATE_COMMAND_UI(ID_POINT_EDIT, OnUpdateEditDepthPoint)
END_MESSAGE_MAP()

CDepthPointObj::CDepthPointObj() {
  m_ClassName = "CDepthPointObj";
  m_Step = kDefaultStep;
}

CDepthPointObj::~CDepthPointObj() {
  for (DEPTH_POINT* point : m_Points) delete point;
}

DEPTH_POINT* CDepthPointObj::Point(int index) const {
  // Returns null for an index out of range, including the -1 that stands for no current point, so
  // callers use it as their range check.
  return index >= 0 && index < PointCount() ? m_Points[static_cast<size_t>(index)] : nullptr;
}

CString CDepthPointObj::dtos(double depth) { return ::dtos(depth, 6); }

// ---- record and binding ---------------------------------------------------------------

void CDepthPointObj::Serialize(CArchive& ar) {
  CVokDrawObj::Serialize(ar);
  SerializeVersion(ar, m_Version);
  // The well gives the step again when the object is bound (InitVokObject).
  m_Step = kDefaultStep;
}

int CDepthPointObj::GetHandleCount() { return 8; }

void CDepthPointObj::InitVokObject() {
  // An object without a well name keeps the default step and reads no data.
  if (HasNoWellName(m_WellName)) return;
  if (CWellObj* well = ParentWell()) m_Step = well->m_ZoneStep;
  ReadZoneData();
}

void CDepthPointObj::ReadZoneData() { ReadDataFlags(); }

void CDepthPointObj::WriteZoneData() { SetUpdateVokObject(m_WellName, m_VokObjName, VOK_UPDATE_TABLE); }

void CDepthPointObj::RemoveData() {
  for (DEPTH_POINT* point : m_Points) FreePoint(point);
  m_Points.clear();
}

void CDepthPointObj::FreePoint(DEPTH_POINT* point) { delete point; }

void CDepthPointObj::SetSelect(CDraxelView* view, BOOL select) {
  CVokDrawObj::SetSelect(view, select);
  if (select) return;
  // Point indices mean something only while the object is selected, so both kinds are dropped with
  // the selection.
  m_nCurPoint = -1;
  m_SelPointIndex.RemoveAll();
}

// ---- edits -------------------------------------------------------------------------------

void CDepthPointObj::CorrectOrder() {
  const int count = PointCount();
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices rather than points, so that the old places stay known. The sort is stable:
  // points at equal depths keep their order.
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return Point(a)->fDepth < Point(b)->fDepth; });
  std::vector<int> newIndex(static_cast<size_t>(count));
  std::vector<DEPTH_POINT*> sorted(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    // newIndex is the reverse of order. Depths 30, 10, 20 give order {1, 2, 0} and newIndex {2, 0,
    // 1}, so a selected index 0 becomes 2 and still names the point at 30.
    newIndex[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    sorted[static_cast<size_t>(k)] = m_Points[static_cast<size_t>(order[static_cast<size_t>(k)])];
  }
  m_Points.swap(sorted);
  for (int k = 0; k < count; ++k) m_Points[static_cast<size_t>(k)]->nOrder = k + 1;
  // Indices name points: they follow their points to their new places.
  corvane::list_drag::Remap(m_SelPointIndex, newIndex);
  // The check keeps -1 from being used as an index into newIndex.
  if (Point(m_nCurPoint)) m_nCurPoint = newIndex[static_cast<size_t>(m_nCurPoint)];
}

void CDepthPointObj::GetInsertZoneData(DEPTH_POINT* point) {
  // Uses the y stored by the right click that opened the menu.
  point->fDepth = static_cast<float>(corvane::depth_step::SnapToStep(YCoorToDepth(m_nClickY), m_Step));
}

void CDepthPointObj::OnInsertZone() { InsertPoint(std::make_unique<DEPTH_POINT>()); }

void CDepthPointObj::InsertPoint(std::unique_ptr<DEPTH_POINT> point) {
  GetInsertZoneData(point.get());
  // The list takes ownership here. Adding at the end leaves the existing indices valid until
  // CorrectOrder moves the point to its place and renumbers the list.
  m_Points.push_back(point.release());
  CorrectOrder();
  WriteZoneData();
}

void CDepthPointObj::OnDeleteZone() {
  auto remove = [this](int index) {
    FreePoint(m_Points[static_cast<size_t>(index)]);
    m_Points.erase(m_Points.begin() + index);
  };
  // Without a selection the command applies to the point last hit, if there is one.
  if (m_SelPointIndex.GetSize() == 0) {
    if (Point(m_nCurPoint)) remove(m_nCurPoint);
  } else {
    // Runs from the highest index down, because each removal shifts the points behind it. With {1,
    // 3} selected, removing 3 first leaves 1 correct. This relies on the ascending order of the
    // selection.
    for (INT_PTR k = m_SelPointIndex.GetSize() - 1; k >= 0; --k)
      if (Point(m_SelPointIndex[k])) remove(m_SelPointIndex[k]);
    m_SelPointIndex.RemoveAll();
  }
  // The old indices no longer fit the shortened list, so both this one and the selection are
  // cleared before CorrectOrder would map them.
  m_nCurPoint = -1;
  CorrectOrder();
  WriteZoneData();
}

void CDepthPointObj::OnEditPointData() {}

double CDepthPointObj::MoveDelta() {
  // The distance is measured at the first selected point, so without one there is no move.
  if (m_SelPointIndex.GetSize() == 0 || !Point(m_SelPointIndex[0])) return 0;
  // The band stands one unit above its first point, hence the + 1. If that point was at y 100, the
  // band began at 99; dragged to 119, it gives the depth at y 120 less the point's stored depth,
  // snapped to the step.
  return corvane::depth_step::SnapToStep(YCoorToDepth(m_DragRect.top + 1) - Point(m_SelPointIndex[0])->fDepth, m_Step);
}

// ---- commands ------------------------------------------------------------------------------

void CDepthPointObj::OnAddDepthPoint() { OnInsertZone(); }
void CDepthPointObj::OnDeleteDepthPoint() { OnDeleteZone(); }
void CDepthPointObj::OnEditDepthPoint() { OnEditPointData(); }

void CDepthPointObj::OnUpdateAddDepthPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CDepthPointObj::OnUpdateDeleteDepthPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
// Editing needs exactly one selected point.
void CDepthPointObj::OnUpdateEditDepthPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(m_SelPointIndex.GetSize() == 1); }
