// The plot view's creation commands: a track, curves, sidewall cores,
// results, depth bars and plug-in objects inside the last selected track.
#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/annotations/results/ResultObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/curves/CurveObj.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/app/PlugInTools.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/ViewIds.h"
#include "platform/os/DynamicLibrary.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QuendarObjInfor.h"

namespace {
// A new track's head: at most this wide, at the right of its parent's head, this far below its top.
constexpr int kNewTrackHeadWidth = 80;
constexpr int kNewTrackHeadDrop = 44;
// A new object's head starts this high; its track lays it out.
constexpr int kNewVokHeadHeight = 10;

CVokDrawObj* NewBuiltInObject(UINT id) {
  switch (id) {
    case ID_ADD_CURVE:
    case ID_GROUP_LOG_DATA: return new CCurveObj;
    case ID_ADD_RESULT:
    case ID_GROUP_RESULTS: return new CResultObj;
    case ID_ADD_SWALL_CORE:
    case ID_GROUP_GEOLOGY: return new CSwallCoreObj;
    case ID_ADD_DEPTH_BAR:
    case ID_GROUP_ENGINEERING: return new CDepthBarObj;
    default: return nullptr;
  }
}

// The descriptor of a plug-in tool command; the object toolbar lists them.
const QuendarObjInfor* PlugInToolInfor(UINT id) { return CorvanePlugInTool(id); }
}  // namespace

// ---- a track --------------------------------------------------------------------------

CTrackObj* CCorvaneView::AddTrack() {
  CCorvaneDoc* doc = PlotDocument();
  CTrackObj* parent = LastSelectedTrack();
  if (!doc || !parent) return nullptr;
  CEditStep step(doc, IDS_UNDO_ADD_TRACK);
  const CRect head = parent->GetHeadRect();
  CRect rect = head;
  if (head.Width() > kNewTrackHeadWidth) rect.left = head.right - kNewTrackHeadWidth;
  rect.top += kNewTrackHeadDrop;
  auto* track = new CTrackObj;
  track->CreateObj(rect, parent, doc, parent->m_TopDepth, parent->m_BottomDepth);
  track->SetWellName(parent->m_WellName);
  track->OnChangeDepC(parent->GetDepC(), 0);
  if (!parent->AddObj(track, PARENT_TYPE_LAYOUT)) {
    delete track;
    return nullptr;
  }
  SelectObj(track, FALSE);
  doc->SetModifiedFlag(TRUE);
  step.Commit();
  return track;
}

void CCorvaneView::OnAddTrack() { AddTrack(); }

void CCorvaneView::OnUpdateAddTrack(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable && doc->m_bEditTemplate && LastSelectedTrack());
}

// ---- depth-indexed objects ---------------------------------------------------------------

CVokDrawObj* CCorvaneView::AddVokObject(CVokDrawObj* obj, BOOL builtIn) {
  CCorvaneDoc* doc = PlotDocument();
  CTrackObj* target = LastSelectedTrack();
  if (!obj) return nullptr;
  if (!doc || !target) {
    delete obj;
    return nullptr;
  }
  CEditStep step(doc, IDS_UNDO_ADD_OBJECT);
  CRect head = target->GetHeadRect();
  head.bottom = head.top + kNewVokHeadHeight;
  if (!obj->CreateObj(target->m_WellName, "", head, nullptr, doc)) {
    delete obj;
    return nullptr;
  }
  obj->OnChangeDepC(target->GetDepC(), 0);
  if (builtIn) obj->SetDepth(target->m_TopDepth, target->m_BottomDepth);
  // The object's sheet treats it as one being created.
  obj->SetParentType(PARENT_TYPE_CREATING);
  if (!obj->Properties(this) || !target->AddObj(obj, PARENT_TYPE_LAYOUT)) {
    delete obj;
    return nullptr;
  }
  doc->SetModifiedFlag(TRUE);
  SelectObj(target, FALSE);
  step.Commit();
  return obj;
}

BOOL CCorvaneView::OnAddVokObject(UINT id) {
  CVokDrawObj* obj = NewBuiltInObject(id);
  if (!obj) return FALSE;
  AddVokObject(obj, TRUE);
  return TRUE;
}

void CCorvaneView::OnUpdateAddVokObject(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  pCmdUI->Enable(doc && doc->m_bEditEnable && LastSelectedTrack());
}

// The "other" group has no built-in object; its plug-ins come through the tool range.
void CCorvaneView::OnGroupOther() {}

// ---- plug-in objects ------------------------------------------------------------------------

CVokDrawObj* CCorvaneView::AddDynamicObject(const CRuntimeClass* cls) {
  if (!cls || !LastSelectedTrack()) return nullptr;
  // A plug-in names its class: only depth-indexed kinds go into a track.
  if (!cls->IsDerivedFrom(RUNTIME_CLASS(CVokDrawObj))) return nullptr;
  auto* obj = dynamic_cast<CVokDrawObj*>(cls->CreateObject());
  if (!obj) return nullptr;
  m_pDynamicClass = cls;
  return AddVokObject(obj, FALSE);
}

const CRuntimeClass* CCorvaneView::LoadDynamicClass(UINT id) {
  const QuendarObjInfor* info = PlugInToolInfor(id);
  return info ? LoadPlugInObjectClass(*info) : nullptr;
}

void CCorvaneView::OnDoCorvaneDynamicTool(UINT id) {
  if (!LastSelectedTrack()) return;
  if (const CRuntimeClass* cls = LoadDynamicClass(id)) AddDynamicObject(cls);
}

void CCorvaneView::OnUpdateDepthScale(CCmdUI* pCmdUI) {
  pCmdUI->Enable(dynamic_cast<CWellObj*>(GetLastSelected()) != nullptr);
}
