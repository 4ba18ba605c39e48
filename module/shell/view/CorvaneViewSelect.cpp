// The plot view's selection rules: which objects are selected alone, and
// what selecting a well tells the document and the frame.
#include <vector>

#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/ParaCardBar.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"

namespace {
// Point and zone lists (cores, results and depth bars among them) may join
// any selection and are not toggled off by a second click.
bool JoinsAnySelection(const CDrawObj* obj) {
  return dynamic_cast<const CDepthPointObj*>(obj) || dynamic_cast<const CDepthZoneObj*>(obj);
}

void HideParaBars(const std::vector<CDrawObj*>& selected) {
  auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (!frame) return;
  for (CDrawObj* obj : selected) {
    auto* well = dynamic_cast<CWellObj*>(obj);
    if (!well) continue;
    // The pane is a docking bar of the main frame once it has a window.
    if (auto* bar = dynamic_cast<CControlBar*>(well->GetParaBar())) frame->ShowControlBar(bar, FALSE, FALSE);
  }
}

void RefreshActiveScale() {
  auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  if (!frame) return;
  if (auto* child = dynamic_cast<CDraxelMDIChildWnd*>(frame->MDIGetActive())) child->RefreshScale();
}
}  // namespace

BOOL CCorvaneView::IsUnMultiSelectObj(CDrawObj* obj) {
  // A well is a track; every depth-indexed kind derives from CVokDrawObj.
  return dynamic_cast<CTrackObj*>(obj) || dynamic_cast<CVokDrawObj*>(obj);
}

BOOL CCorvaneView::AnyUnMultiSelectObjSelected() {
  for (CDrawObj* obj : SelectedObjects())
    if (IsUnMultiSelectObj(obj)) return TRUE;
  return FALSE;
}

void CCorvaneView::SelectObj(CDrawObj* obj, BOOL add) {
  auto* well = dynamic_cast<CWellObj*>(obj);
  if (well) HideParaBars(SelectedObjects());
  // Recorded before the selection is cleared: a deselected object may hand
  // its state to the one selected instead (a curve passes its segment on).
  m_pCurrentObj = obj;
  if (!add) {
    DeSelectObj(nullptr);
  } else if (obj && !JoinsAnySelection(obj) && (IsUnMultiSelectObj(obj) || AnyUnMultiSelectObjSelected())) {
    DeSelectObj(nullptr);
  }
  m_pCurrentObj = obj;
  CCorvaneDoc* doc = PlotDocument();
  if (doc) doc->m_bMultiSelect = IsUnMultiSelectObj(obj) ? 0 : 1;
  if (!obj) return;
  if (!IsSelected(obj)) {
    m_selection.AddTail(obj);
    obj->SetSelect(this, TRUE);
  } else if (!JoinsAnySelection(obj)) {
    m_selection.RemoveObj(obj);
    obj->SetSelect(this, FALSE);
  }
  if (CDrawObj::c_ToolShape == TOOL_SELECT) obj->InvalObj(this);
  if (well) {
    if (doc) {
      doc->m_nDepthScaleIndex = well->m_nDepthScaleIndex;
      doc->m_DepthScale = well->m_DepthScale;
    }
    RefreshActiveScale();
  }
}

void CCorvaneView::DeSelectObj(CDrawObj* obj) {
  if (obj) {
    // Children first, while the container still links them.
    for (CDrawObj* selected : SelectedObjects())
      if (selected != obj && obj->IsAncestorOf(selected)) CSembrinView::DeSelectObj(selected);
    if (m_pCurrentObj && m_pCurrentObj != obj && obj->IsAncestorOf(m_pCurrentObj)) m_pCurrentObj = nullptr;
  }
  CSembrinView::DeSelectObj(obj);
}

void CCorvaneView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  // Only a selected object is looked at: selected objects are alive.
  auto* obj = static_cast<CDrawObj*>(pHint);
  if (lHint == HINT_OBJECT_REMOVED && obj && IsSelected(obj)) {
    CDrawObj* parent = obj->GetParentObj();
    const CQndObList* container = parent ? &parent->GetObjList() : nullptr;
    if (!container && GetDocument()) container = &GetDocument()->GetObjList();
    if (container && container->Contains(obj)) {
      CScrollView::OnUpdate(pSender, lHint, pHint);
      return;
    }
  }
  CSembrinView::OnUpdate(pSender, lHint, pHint);
}
