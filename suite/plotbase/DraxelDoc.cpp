/*
 * Holds the top-level plot objects of a document together with its page, depth scale and edit
 * switch. Questions about a point or a file are handed down to the objects, and their change
 * reports come back up through NotifyHint, which turns them into view updates. A page change
 * resets the scroll sizes of the plot views. Undo and redo work only when the concrete document is
 * also a CUndo.
 */
#include "suite/plotbase/DraxelDoc.h"

#include <algorithm>
#include <cstring>

#include "platform/os/Printer.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/Undo.h"

IMPLEMENT_DYNCREATE(CDraxelDoc, CDocument)

BEGIN_MESSAGE_MAP(CDraxelDoc, CDocument)
  ON_COMMAND(ID_EDIT_ENABLE, OnEditEnable)
  ON_UPDATE_COMMAND_UI(ID_EDIT_ENABLE, OnUpdateEditEnable)
  ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
  ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
  ON_COMMAND(ID_PLOT_EDIT_REDO, OnEditRedo)
  ON_UPDATE_COMMAND_UI(ID_PLOT_EDIT_REDO, OnUpdateEditRedo)
END_MESSAGE_MAP()

const char CDraxelDoc::kDefaultMagic[] = "QUENDAR WPF";
const char CDraxelDoc::kVersion[] = "3.12  ";

CDraxelDoc::CDraxelDoc() {
  RegisterPlotBaseResources();
  SetMagic(kDefaultMagic);
  // No view is attached yet, so the page is set without any scroll sizes to reset.
  ComputePageSize();
}

// The document owns its top-level objects, and each of them deletes its own children.
CDraxelDoc::~CDraxelDoc() { m_ObjList.DeleteAllObjects(); }

// ---- objects ------------------------------------------------------------

void CDraxelDoc::AddObj(CDrawObj* obj) {
  if (!obj) return;
  m_ObjList.AddUnique(obj);
  // A null parent marks a top-level object, whose changes are reported to the document instead.
  // SetDocument then covers its children as well.
  obj->m_pParentObj = nullptr;
  obj->SetDocument(this);
}

void CDraxelDoc::RemoveObj(CDrawObj* obj) { m_ObjList.RemoveObj(obj); }

void CDraxelDoc::OnObjectChange(CDrawObj* obj, int hint) { UpdateAllViews(nullptr, hint, obj); }

void CDraxelDoc::NotifyHint(CDrawObj* obj, int hint) {
  // While the flag is off, reports from the objects are dropped, not queued. A direct call of
  // OnObjectChange still reaches the views.
  if (!m_bLayoutNotify) return;
  OnObjectChange(obj, hint);
}

void CDraxelDoc::OnChildCreate(CDrawObj* obj) { NotifyHint(obj, HINT_OBJECT_CREATED); }
void CDraxelDoc::OnChildRemove(CDrawObj* obj) { NotifyHint(obj, HINT_OBJECT_REMOVED); }
void CDraxelDoc::OnChildPosChange(CDrawObj* obj) { NotifyHint(obj, HINT_OBJECT_MOVED); }
void CDraxelDoc::OnChildWidthChange(CDrawObj* obj) { NotifyHint(obj, HINT_OBJECT_RESIZED); }
void CDraxelDoc::OnChildHeightChange(CDrawObj* obj) { NotifyHint(obj, HINT_OBJECT_RESIZED); }
void CDraxelDoc::OnChildScaleChange(CDrawObj* obj) { NotifyHint(obj, HINT_SCALE_CHANGED); }

// ---- look-ups -----------------------------------------------------------

CDrawObj* CDraxelDoc::ObjectAt(CDraxelView* view, const CPoint& point) {
  // The search runs from the tail, so where objects overlap the later one in the list wins.
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos) {
    if (CDrawObj* hit = m_ObjList.GetPrevObj(pos)->ObjectAt(view, point)) return hit;
  }
  return nullptr;
}

BOOL CDraxelDoc::OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point) {
  CDrawObj* obj = ObjectAt(view, point);
  return obj ? obj->OnSetCursor(view, flags, point) : FALSE;
}

BOOL CDraxelDoc::OnToolTip(CDraxelView* view, CRect& rect, CString& text) {
  CDrawObj* obj = ObjectAt(view, rect.TopLeft());
  return obj ? obj->OnToolTip(view, rect, text) : FALSE;
}

CDrawObj* CDraxelDoc::GetLocateObject(CDrawObj* obj) {
  // Tail first, as in ObjectAt; the first object that offers a target ends the search.
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos) {
    if (CDrawObj* target = m_ObjList.GetPrevObj(pos)->GetLocateObject(obj)) return target;
  }
  return nullptr;
}

CClipRectObj* CDraxelDoc::GetClipRectObject() const {
  // Only the top level is searched, and the first clip rectangle from the head is the one used.
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    if (auto* clip = dynamic_cast<CClipRectObj*>(m_ObjList.GetNextObj(pos))) return clip;
  }
  return nullptr;
}

void CDraxelDoc::FindVokObject(CQndObList& list, const char* file, const char* object, int kind) {
  // Each object adds its own matches to the caller's list, which is not emptied here first.
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->FindVokObject(list, file, object, kind);
}

void CDraxelDoc::FindWell(CQndObList& list, const char* file) {
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->FindWell(list, file);
}

// ---- page ---------------------------------------------------------------

void CDraxelDoc::SetRect(const CRect& rect) {
  // An unchanged page stops here, so the views keep their scroll sizes.
  if (rect == m_PageRect) return;
  m_PageRect = rect;
  OnPageSizeChange();
}

void CDraxelDoc::ComputePageSize() {
  // A4 portrait in hundredths of an inch unless the printer says otherwise.
  const int length = DefaultPrinterPageLength();
  // The width follows from the length by the A4 ratio: 1169 gives 827, and 1100 gives 778 after
  // integer division. Multiplying first matters, since 827 / 1169 alone would be 0.
  const int width = length * 827 / 1169;
  // The arguments are edges, not sizes: the margins move the left, top and bottom edges, and the
  // right edge stays at the full width.
  CRect page(m_nLeftMargin, m_nTopMargin, width, length - m_nBottomMargin);
  if (m_bLandscape) page = CRect(m_nLeftMargin, m_nTopMargin, length, width - m_nBottomMargin);
  SetRect(page);
}

void CDraxelDoc::OnPageSizeChange() {
  POSITION pos = GetFirstViewPosition();
  while (pos) {
    if (auto* view = dynamic_cast<CDraxelView*>(GetNextView(pos))) view->ResetScrollSizes();
  }
}

void CDraxelDoc::LPtoPP(CRect* rect) const {
  // Page units differ from plot units only by a shift in Y: with an offset of 1000, Y 1200 becomes
  // 200. PPtoLP adds the same offset back, so the pair cancels out as long as the offset stays
  // unchanged in between.
  if (rect) rect->OffsetRect(0, -m_nPageOffset);
}
void CDraxelDoc::LPtoPP(CPoint* points, int count) const {
  // A null array or a count of 0 or less does nothing.
  for (int i = 0; points && i < count; ++i) points[i].y -= m_nPageOffset;
}
void CDraxelDoc::PPtoLP(CRect* rect) const {
  if (rect) rect->OffsetRect(0, m_nPageOffset);
}
void CDraxelDoc::PPtoLP(CPoint* points, int count) const {
  for (int i = 0; points && i < count; ++i) points[i].y += m_nPageOffset;
}

// ---- depth scale --------------------------------------------------------

double CDraxelDoc::DepCFor(double scaleN, int depthUnit) {
  // At 1:N one plot unit stands for N hundredths of an inch of depth, which is N / 1200 feet or N
  // * 0.000254 metres. A scale of 1:500 gives 0.127 metres, the value a new object starts with.
  return depthUnit == DEPTH_UNIT_FEET ? scaleN / 1200.0 : scaleN * 0.000254;
}

double CDraxelDoc::GetDepC() const { return DepCFor(m_DepthScale, m_nDepthUnit); }

void CDraxelDoc::SetDepC(double depC, int flag) {
  // The value goes only to the objects; m_DepthScale stays, and GetDepC keeps answering from it.
  // The flag arrives in OnChangeDepC as its anchorY.
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->OnChangeDepC(depC, flag);
}

void CDraxelDoc::OnMethodChange(const CMethodInfor& method) { m_MethodInfor = method; }

// ---- views --------------------------------------------------------------

void CDraxelDoc::DeselectInAllViews(CDrawObj* obj) {
  POSITION pos = GetFirstViewPosition();
  while (pos) {
    // Other kinds of view may show the document too; they have no plot selection and are passed
    // over.
    if (auto* view = dynamic_cast<CDraxelView*>(GetNextView(pos))) view->DeSelectObj(obj);
  }
}

void CDraxelDoc::SelectInAllViews(CDrawObj* obj, BOOL add) {
  POSITION pos = GetFirstViewPosition();
  while (pos) {
    if (auto* view = dynamic_cast<CDraxelView*>(GetNextView(pos))) view->SelectObj(obj, add);
  }
}

// ---- commands -----------------------------------------------------------

void CDraxelDoc::OnEditEnable() {
  m_bEditEnable = !m_bEditEnable;
  // Switching editing off also drops the selection, because the objects ignore arrow keys and
  // double clicks while the switch is off.
  if (!m_bEditEnable) DeselectInAllViews();
  UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
}

void CDraxelDoc::OnUpdateEditEnable(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bEditEnable ? 1 : 0); }

void CDraxelDoc::OnEditUndo() {
  // This is a cast across to a second base class: it succeeds only when the concrete document also
  // derives from CUndo, and otherwise the command does nothing.
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->Undo();
}

void CDraxelDoc::OnUpdateEditUndo(CCmdUI* pCmdUI) {
  auto* undo = dynamic_cast<CUndo*>(this);
  // The item is greyed both when the document has no undo support and when there is nothing to
  // undo.
  pCmdUI->Enable(undo && undo->CanUndo());
}

void CDraxelDoc::OnEditRedo() {
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->Redo();
}

void CDraxelDoc::OnUpdateEditRedo(CCmdUI* pCmdUI) {
  auto* undo = dynamic_cast<CUndo*>(this);
  pCmdUI->Enable(undo && undo->CanRedo());
}

void CDraxelDoc::SetMagic(const char* magic) {
  // The field is always 11 characters and a terminator. "ABC" is filled up with eight spaces, a
  // longer text is cut after 11, and null leaves only spaces.
  std::memset(m_Magic, ' ', 11);
  m_Magic[11] = '\0';
  if (magic) std::memcpy(m_Magic, magic, std::min<size_t>(11, std::strlen(magic)));
}
