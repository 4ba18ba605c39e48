// Look-ups over the track's child curves and the track's data commands:
// the children's tables side by side, copied as one table.
#include <algorithm>

#include "module/annotations/zones/DepthZoneObj.h"
#include "module/curves/CurveObj.h"
#include "module/objects/base/DepthStep.h"
#include "module/objects/tableedit/DataTablePropDlg.h"
#include "module/objects/tableedit/TableText.h"
#include "module/objects/track/TrackChildren.h"
#include "platform/ui/Cursor.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelDoc.h"

using namespace track_children;

namespace {
// A copied range starts and ends on a multiple of 0.125.
constexpr double kCopyStep = 0.125;

// Collects the direct children only and does not descend into child tracks. The result is a
// snapshot in list order, so the callers' loops hold no list position while they call into the
// curves.
std::vector<CCurveObj*> Curves(const CQndObList& list) {
  std::vector<CCurveObj*> found;
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    auto* curve = dynamic_cast<CCurveObj*>(list.GetNextObj(pos));
    if (curve && LaidOut(curve)) found.push_back(curve);
  }
  return found;
}

// A row with n tabs has n + 1 columns: "a\tb\tc" gives 2.
int TabCount(const CString& row) {
  int tabs = 0;
  for (int i = 0; i < row.GetLength(); ++i)
    if (row[i] == '\t') ++tabs;
  return tabs;
}
}  // namespace

int CTrackObj::IsFillCurve(CCurveObj* curve) {
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->IsFillCurve(curve)) return 1;
  return 0;
}

int CTrackObj::IsFillCurve(const CString& name) {
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->IsFillCurve(name)) return 1;
  return 0;
}

// Every collected curve is asked, with no stop at the first 0, because several curves may fill
// against the same one. A track without curves gives 1.
int CTrackObj::RemoveFillCurve(CCurveObj* curve) {
  int result = 1;
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->RemoveFillCurve(curve) == 0) result = 0;
  return result;
}

int CTrackObj::RemoveFillCurve(const CString& name) {
  int result = 1;
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->RemoveFillCurve(name) == 0) result = 0;
  return result;
}

// Both the path and the name must match; of several matches the first in list order wins.
CCurveObj* CTrackObj::FindCurve(const CString& path, const CString& name) {
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->m_WellName == path && c->m_VokObjName == name) return c;
  return nullptr;
}

CCurveObj* CTrackObj::FindAliasCurve(const CString& displayName) {
  for (CCurveObj* c : Curves(m_ObjList))
    if (c->GetDisplayName() == displayName) return c;
  return nullptr;
}

// Walks the unfiltered child list, so the direct neighbour counts, not the nearest curve. With the
// children A, zone list, B, asking for B gives nullptr, as does asking for the first child or for
// a curve that is not in the list.
CCurveObj* CTrackObj::FindLastCurve(CCurveObj* curve) {
  CDrawObj* before = nullptr;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    if (child == curve) return dynamic_cast<CCurveObj*>(before);
    before = child;
  }
  return nullptr;
}

// A child track is searched to its end before the next sibling is looked at, so the list order
// decides which of two matching zones is returned.
CDepthZoneObj* CTrackObj::GetDepthZone(int id, const CString& name) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    CDepthZoneObj* found = nullptr;
    if (auto* track = dynamic_cast<CTrackObj*>(child)) found = track->GetDepthZone(id, name);
    else if (auto* zones = dynamic_cast<CDepthZoneObj*>(child)) found = zones->GetDepthZone(id, name);
    if (found) return found;
  }
  return nullptr;
}

// The cast runs after the base call, so obj must still be alive then. Fills are dropped only when
// removeFills is exactly 1; the base class is passed 0 in either case.
int CTrackObj::RemoveObj(CDrawObj* obj, int removeFills) {
  CDrawObj::RemoveObj(obj, 0);
  // The fills that other curves draw against it go with it.
  if (auto* curve = dynamic_cast<CCurveObj*>(obj); curve && removeFills == 1) RemoveFillCurve(curve);
  return 1;
}

// Joins each child's table to the right of what rows already holds. If rows has 3 rows of 2
// columns and the child brings 5 rows of 1 column, the last 2 rows start with 2 tabs, which stand
// for the missing columns. The column count is taken from the first row of each side, so a child
// must return rows of equal width. As step is a reference, a change made by one child reaches the
// next.
int CTrackObj::GetDataArray(CStringArray& rows, double top, double bottom, double& step) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* child = m_ObjList.GetNextObj(pos);
    CStringArray part;
    if (auto* vok = dynamic_cast<CVokDrawObj*>(child)) vok->GetDataArray(part, top, bottom, step);
    else if (auto* track = dynamic_cast<CTrackObj*>(child)) track->GetDataArray(part, top, bottom, step);
    if (part.IsEmpty()) continue;
    // Fillers for the rows that one side lacks.
    const CString left = rows.IsEmpty() ? CString() : CString(std::string(TabCount(rows[0]) + 1, '\t'));
    // One tab fewer than the part has columns, since the join below already adds the separating
    // tab: 3 missing columns take 2 tabs here.
    const CString right(std::string(TabCount(part[0]), '\t'));
    const INT_PTR had = rows.GetSize();
    const INT_PTR count = std::max(had, part.GetSize());
    for (INT_PTR i = 0; i < count; ++i) {
      CString joined = i < had ? (rows[i].IsEmpty() ? rows[i] : rows[i] + "\t") : left;
      joined += i < part.GetSize() ? part[i] : right;
      if (i < had) rows[i] = joined;
      else rows.Add(joined);
    }
  }
  return 1;
}

// Works out a default depth range, lets the dialog change it, then collects the children's rows
// and publishes them as text. Cancelling the dialog publishes nothing.
void CTrackObj::ObjectDataCopy() {
  double top = m_TopDepth;
  double bottom = m_BottomDepth;
  if (CClipRectObj* clip = m_pDocument ? m_pDocument->GetClipRectObject() : nullptr) {
    const CRect r = clip->GetRect();
    // The limit is applied after the rounding, so the track's own range wins even when its end is
    // no multiple of the step: a clip edge rounded to 1000.0 in a track starting at 1000.1 gives
    // 1000.1.
    top = std::max(corvane::depth_step::RoundToStep(YCoorToDepth(r.top), kCopyStep), m_TopDepth);
    bottom = std::min(corvane::depth_step::RoundToStep(YCoorToDepth(r.bottom), kCopyStep), m_BottomDepth);
  }
  CDataTablePropDlg dialog(0);
  if (!dialog.Ask(top, bottom)) return;
  // A named variable is needed because GetDataArray takes the step by reference.
  double step = corvane::ParseDouble(dialog.m_Interval.str());
  CStringArray rows;
  GetDataArray(rows, dialog.m_StartDepth, dialog.m_EndDepth, step);
  // When no child delivered a row, this text is dropped and Publish gets an empty string instead.
  const CString text = CTableText::Build(m_Title, dialog.m_nRowCount, 1, rows);
  // The list document is named after the title, reduced to a plain file name there.
  CTableText::Publish(rows.IsEmpty() ? CString() : text, m_WellName, m_Title);
}

void CTrackObj::OnObjectDataCopy() {
  CWaitCursor wait;
  ObjectDataCopy();
}
