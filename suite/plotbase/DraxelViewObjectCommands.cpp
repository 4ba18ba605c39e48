// The object commands of the context menus: the selected object's sheet and
// information, and its place among its siblings (what draws over what).
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/CmdUI.h"
#include "suite/plotbase/DrawObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/EditStep.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// Plot units (hundredths of an inch) in millimetres, one decimal.
std::string Millimetres(int units) {
  // One unit is 2.54 tenths of a millimetre: 100 units give 254 tenths, shown as "25.4".
  const long tenths = std::lround(units * 2.54);
  std::string text = std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
  // Integer division loses the sign when the whole part is 0: -1 unit gives -3 tenths, which
  // prints as "0.3" until the minus is put in front.
  if (tenths < 0 && tenths / 10 == 0) text = "-" + text;
  return text;
}

std::string LoadedString(UINT id) {
  std::string text;
  ResourceRegistry::Instance().LookupString(id, text);
  return text;
}

}  // namespace

// Returns nullptr while editing is off or unless exactly one object is selected, so callers need
// only test the pointer.
CDrawObj* CDraxelView::EditedObject() const {
  CDraxelDoc* doc = GetDocument();
  if (!doc || !doc->m_bEditEnable || m_selection.GetCount() != 1) return nullptr;
  return GetLastSelected();
}

// The result points to the live list, so reordering through it changes the drawing itself. A null
// obj gives nullptr, which lets callers pass EditedObject() on untested.
CQndObList* CDraxelView::ListHolding(CDrawObj* obj) {
  if (!obj) return nullptr;
  if (CDrawObj* parent = obj->GetParentObj()) return &parent->GetObjList();
  CDraxelDoc* doc = GetDocument();
  return doc ? &doc->GetObjList() : nullptr;
}

void CDraxelView::OnUpdateSingleObject(CCmdUI* pCmdUI) {
  // Information is there to read also while editing is off.
  const bool info = pCmdUI->m_nID == ID_OBJECT_INFO;
  pCmdUI->Enable(info ? m_selection.GetCount() == 1 : EditedObject() != nullptr);
}

void CDraxelView::OnObjectProperties() {
  if (CDrawObj* obj = EditedObject()) obj->Properties(this);
}

void CDraxelView::OnObjectInfo() {
  // Tests the count itself, because EditedObject returns nothing while editing is off.
  if (m_selection.GetCount() != 1) return;
  const CDrawObj* obj = GetLastSelected();
  const CRect& r = obj->GetRect();
  std::string text = LoadedString(IDS_OBJECT_INFO_KIND) + obj->GetClassNameText().str() + "\n";
  text += LoadedString(IDS_OBJECT_INFO_NAME) + obj->GetObjName().str() + "\n";
  if (!obj->GetObjAliasName().IsEmpty()) text += LoadedString(IDS_OBJECT_INFO_ALIAS) + obj->GetObjAliasName().str() + "\n";
  text += LoadedString(IDS_STATUS_POSITION) + Millimetres(r.left) + ", " + Millimetres(r.top) + "\n";
  text += LoadedString(IDS_STATUS_SIZE) + Millimetres(r.Width()) + " x " + Millimetres(r.Height()) + "\n";
  text += LoadedString(IDS_OBJECT_INFO_CHILDREN) + std::to_string(obj->GetObjList().GetCount());
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
}

void CDraxelView::OnUpdateObjectOrder(CCmdUI* pCmdUI) {
  CDrawObj* obj = EditedObject();
  const CQndObList* list = ListHolding(obj);
  if (!obj || !list || list->GetCount() < 2) {
    pCmdUI->Enable(FALSE);
    return;
  }
  const bool toBack = pCmdUI->m_nID == ID_OBJECT_TO_BACK || pCmdUI->m_nID == ID_OBJECT_BACKWARD;
  // Drawn last is in front: nothing to do for the object already at that end.
  pCmdUI->Enable(toBack ? list->GetHeadObj() != obj : list->GetTailObj() != obj);
}

void CDraxelView::OnObjectOrder(UINT nID) {
  CDrawObj* obj = EditedObject();
  CQndObList* list = ListHolding(obj);
  CDraxelDoc* doc = GetDocument();
  POSITION at = list ? list->Find(obj) : nullptr;
  // Also catches the case of no edited object, for which ListHolding returns nullptr. Past this
  // point obj and doc are both set, as EditedObject needs a document.
  if (!at) return;
  // The early returns below leave the step uncommitted, so an object already at its end records no
  // undo step.
  CEditStep step(doc, IDS_UNDO_ORDER);
  POSITION neighbour = at;
  switch (nID) {
    case ID_OBJECT_TO_FRONT:
      if (list->GetTailObj() == obj) return;
      list->RemoveAt(at);
      list->AddTail(obj);
      break;
    case ID_OBJECT_TO_BACK:
      if (list->GetHeadObj() == obj) return;
      list->RemoveAt(at);
      list->AddHead(obj);
      break;
    case ID_OBJECT_FORWARD:
      // Moves neighbour on to the next sibling, or to nullptr at the tail; this has to happen
      // before RemoveAt ends the use of at. With the list A, B, C and A selected, neighbour is B
      // and the list becomes B, A, C.
      list->GetNext(neighbour);
      if (!neighbour) return;
      list->RemoveAt(at);
      list->InsertAfter(neighbour, obj);
      break;
    default:
      list->GetPrev(neighbour);
      if (!neighbour) return;
      list->RemoveAt(at);
      list->InsertBefore(neighbour, obj);
      break;
  }
  doc->SetModifiedFlag(TRUE);
  doc->UpdateAllViews(nullptr);
  // Committed last, once the list has its new order.
  step.Commit();
}
