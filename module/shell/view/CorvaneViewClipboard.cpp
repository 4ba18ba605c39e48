// The plot view's delete, cut and paste: objects leave their parent (or the
// document) with everything inside them, and pasted object lists go to the
// document or into the last selected track.
#include <exception>
#include <vector>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "module/shell/view/ViewIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

// ---- delete and cut ---------------------------------------------------------------------

void CCorvaneView::DeleteSelectedObjects() {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  // A copy: deleting selects parents and destroys whole subtrees.
  std::vector<CDrawObj*> pending = SelectedObjects();
  if (pending.empty()) return;
  CEditStep step(doc, IDS_UNDO_DELETE);
  for (size_t i = pending.size(); i-- > 0;) {
    CDrawObj* obj = pending[i];
    if (!obj) continue;  // went with a container deleted before it
    DeSelectObj(obj);
    if (CDrawObj* parent = obj->GetParentObj()) {
      parent->RemoveObj(obj, 0);
      SelectObj(parent, FALSE);
      parent->OnChildRemove(obj);
    } else {
      doc->RemoveObj(obj);
      doc->OnChildRemove(obj);
    }
    // Selected objects inside this one are destroyed with it.
    for (size_t j = 0; j < i; ++j)
      if (pending[j] && obj->IsAncestorOf(pending[j])) pending[j] = nullptr;
    obj->Remove();
    InvalidateRect(nullptr, FALSE);
    doc->SetModifiedFlag(TRUE);
  }
  step.Commit();
}

void CCorvaneView::OnEditClear() { DeleteSelectedObjects(); }

void CCorvaneView::OnEditCut() {
  // A copy that fails leaves the selection in place.
  if (!CopyToClipboard()) return;
  DeleteSelectedObjects();
}

// ---- paste ----------------------------------------------------------------------------------

void CCorvaneView::OnEditPaste() {
  CSembrinView::OnEditPaste();
  if (CCorvaneDoc* doc = PlotDocument()) doc->UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

void CCorvaneView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  CCorvaneDoc* doc = PlotDocument();
  COleDataObject data;
  data.AttachClipboard();
  CDrawObj* last = GetLastSelected();
  bool available;
  if (dynamic_cast<CTrackObj*>(last)) {
    available = data.IsDataAvailable(TrackFormat()) || data.IsDataAvailable(CurveFormat()) || data.CanCreateItem();
  } else if (dynamic_cast<CVokDrawObj*>(last)) {
    available = false;
  } else {
    available = data.IsDataAvailable(QuendarFormat()) || data.CanCreateItem();
  }
  pCmdUI->Enable(doc && doc->m_bEditEnable && available);
}

BOOL CCorvaneView::DoPasteItem(COleDataObject& data) {
  for (UINT format : {TrackFormat(), CurveFormat(), QuendarFormat()}) {
    if (data.IsDataAvailable(format)) {
      PasteNative(data, static_cast<WORD>(format));
      return FALSE;
    }
  }
  return CSembrinView::DoPasteItem(data);
}

BOOL CCorvaneView::PlacePastedObject(CDrawObj* obj) {
  CCorvaneDoc* doc = PlotDocument();
  auto* track = dynamic_cast<CTrackObj*>(obj);
  auto* vok = dynamic_cast<CVokDrawObj*>(obj);
  const bool well = dynamic_cast<CWellObj*>(obj) != nullptr;
  if (well || (!track && !vok)) {
    if (!well) {
      const CPoint from = obj->GetRect().TopLeft();
      const CPoint to = GetInitialPosition().TopLeft();
      obj->MoveHandle(this, 0, CPoint(to.x - from.x, to.y - from.y));
    }
    doc->AddObj(obj);
    SelectObj(obj, TRUE);
    return TRUE;
  }
  CTrackObj* target = LastSelectedTrack();
  if (!target) return FALSE;
  const CRect targetHead = target->GetHeadRect();
  if (track) {
    const CPoint from = track->GetRect().TopLeft();
    track->Move(CPoint(targetHead.left - from.x, targetHead.top - from.y));
    track->OnChangeDepC(target->GetDepC(), 0);
    track->SetWellName(target->m_WellName);
  } else {
    const CRect own = vok->GetHeadRect();
    const int width = vok->GetDrawDirect() == VOK_DRAW_VERTICAL ? own.Width() : targetHead.Width();
    vok->SetHeadRect(CRect(targetHead.left, targetHead.top, targetHead.left + width, targetHead.top + own.Height()));
    vok->SetDepth(target->m_TopDepth, target->m_BottomDepth);
    vok->SetParentType(PARENT_TYPE_CREATING);
    vok->OnChangeDepC(target->GetDepC(), 0);
    auto* targetWell = dynamic_cast<CTrackObj*>(target->GetParentWell());
    vok->SetWellName((targetWell ? targetWell : target)->m_WellName);
  }
  return target->AddObj(obj, PARENT_TYPE_LAYOUT) ? TRUE : FALSE;
}

void CCorvaneView::PasteNative(COleDataObject& data, WORD format) {
  CCorvaneDoc* doc = PlotDocument();
  if (!doc) return;
  // The clipboard is outside input: the whole list must load before
  // anything is placed, and loading refuses places beyond any plot.
  std::vector<CDrawObj*> objects;
  try {
    if (!ReadClipboardObjects(data, format, objects)) return;
  } catch (const CUserException&) {
    return;  // the load told the user already (a newer record)
  } catch (const std::exception&) {
    AfxMessageBox(IDS_PASTE_BAD_DATA, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (format == QuendarFormat()) DeSelectObj(nullptr);
  bool placed = false;
  for (CDrawObj* obj : objects) {
    if (!PlacePastedObject(obj)) {
      // No track takes it here.
      delete obj;
      continue;
    }
    placed = true;
    obj->ResetUniqueVID();
    obj->CreateUniqueVID();
    doc->OnChildPosChange(obj);
  }
  for (CDrawObj* obj : SelectedObjects()) obj->InvalObj(this);
  // A list whose objects all found no place changed nothing.
  if (placed) doc->SetModifiedFlag(TRUE);
}
