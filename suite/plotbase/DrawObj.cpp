/*
 * Base of the drawing objects, which form a tree: each holds a child list it deletes with itself,
 * plus pointers to its parent and document. Document, depth scale and searches travel down the
 * tree by recursion, while size, position and scale changes climb from parent to parent until the
 * root hands them to the document. Loading rebuilds the tree from the archive. Static members hold
 * the state of the one mouse gesture in progress and the next unique number.
 */
#include "suite/plotbase/DrawObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QndArchive.h"

IMPLEMENT_SERIAL(CDrawObj, CCmdTarget, 0)

BEGIN_MESSAGE_MAP(CDrawObj, CCmdTarget)
END_MESSAGE_MAP()

const char CDrawObj::kBaseVersion[] = "1.0   ";
// Shared by all objects; starts at 1 because 0 means no number yet.
DWORD CDrawObj::s_nextUniqueVID = 1;

int CDrawObj::nDragHandle = -1;
int CDrawObj::m_SelectMode = SELECT_NONE;
int CDrawObj::c_ToolShape = TOOL_SELECT;
int CDrawObj::m_xMin = 0;
int CDrawObj::m_xMax = 0;
int CDrawObj::m_yMin = 0;
int CDrawObj::m_yMax = 0;
CPoint CDrawObj::c_down;
CPoint CDrawObj::c_last;

CDrawObj::CDrawObj() = default;

CDrawObj::CDrawObj(const CRect& rect) : m_Rect(rect) {}

CDrawObj::~CDrawObj() { m_ObjList.DeleteAllObjects(); }

void CDrawObj::ResetGesture() {
  nDragHandle = -1;
  m_SelectMode = SELECT_NONE;
  m_xMin = m_yMin = 0;
  m_xMax = m_yMax = 0;
}

int CDrawObj::Round(double x) {
  // Halves go up: 2.5 gives 3 and -2.5 gives -2. The clamp is needed because converting a double
  // outside int's range is undefined.
  const double whole = std::floor(x + 0.5);
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---- creation and the tree ----------------------------------------------

int CDrawObj::CreateObj(const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) {
  m_ObjName = name ? name : "";
  if (!m_ObjName.IsEmpty()) m_AliasName = m_ObjName;
  m_Rect = rect;
  // Sets only the pointer upwards; entering the object in the parent's list is AddObj's work.
  m_pParentObj = parent;
  m_nParentType = PARENT_TYPE_LAYOUT;
  SetDocument(doc ? doc : (parent ? parent->GetDocument() : nullptr));
  return 1;
}

// The object must have been made with new, and neither it nor its children may be used after this
// call.
void CDrawObj::Remove() {
  // Nothing may keep pointing at a destroyed object.
  if (m_pParentObj) m_pParentObj->GetObjList().RemoveObj(this);
  else if (m_pDocument) m_pDocument->GetObjList().RemoveObj(this);
  if (m_pDocument) m_pDocument->DeselectInAllViews(this);
  delete this;
}

void CDrawObj::SetDocument(CDraxelDoc* doc) {
  m_pDocument = doc;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->SetDocument(doc);
}

void CDrawObj::SetParentObj(CDrawObj* parent, WORD parentType) {
  m_pParentObj = parent;
  m_nParentType = parentType;
}

int CDrawObj::AddObj(CDrawObj* obj, WORD parentType) {
  // A loop in the tree would make the recursive walks endless, so the object itself and its
  // ancestors are refused.
  if (!obj || obj == this || obj->IsAncestorOf(this)) return 0;
  m_ObjList.AddUnique(obj);
  obj->SetParentObj(this, parentType);
  if (!obj->GetDocument() && m_pDocument) obj->SetDocument(m_pDocument);
  return 1;
}

// The child is only unlinked, not deleted, so the caller has to see to it from then on; 0 means it
// was not in the list.
int CDrawObj::RemoveObj(CDrawObj* obj, int /*flag*/) { return m_ObjList.RemoveObj(obj) ? 1 : 0; }

void CDrawObj::OrderObj() {}

void CDrawObj::ResetUniqueVID() {
  m_nUniqueVID = 0;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->ResetUniqueVID();
}

// Numbers already given are kept, so a subtree that needs fresh ones must go through
// ResetUniqueVID first.
void CDrawObj::CreateUniqueVID() {
  if (m_nUniqueVID == 0) m_nUniqueVID = s_nextUniqueVID++;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->CreateUniqueVID();
}

BOOL CDrawObj::IsAncestorOf(const CDrawObj* obj) const {
  // The walk starts at obj itself, so an object counts as its own ancestor.
  for (const CDrawObj* p = obj; p; p = p->GetParentObj())
    if (p == this) return TRUE;
  return FALSE;
}

// ---- look-ups -----------------------------------------------------------

void CDrawObj::FindVokObject(CQndObList& list, const char* file, const char* object, int kind) {
  if (MatchVokObject(file, object, kind)) list.AddUnique(this);
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->FindVokObject(list, file, object, kind);
}

void CDrawObj::FindWell(CQndObList& list, const char* file) {
  if (MatchWell(file)) list.AddUnique(this);
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->FindWell(list, file);
}

int CDrawObj::MatchVokObject(const char*, const char*, int) { return 0; }
int CDrawObj::MatchWell(const char*) { return 0; }

CDrawObj* CDrawObj::GetParentWell() {
  for (CDrawObj* p = this; p; p = p->GetParentObj())
    if (p->IsWell()) return p;
  return nullptr;
}

CDrawObj* CDrawObj::ObjectAt(CDraxelView* view, const CPoint& point) {
  // Goes from the tail and asks children before this object, so the last child hit wins over
  // earlier ones and over its parent.
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos) {
    if (CDrawObj* hit = m_ObjList.GetPrevObj(pos)->ObjectAt(view, point)) return hit;
  }
  return HitTest(view, point) >= 0 ? this : nullptr;
}

CDrawObj* CDrawObj::GetLocateObject(CDrawObj* obj) {
  // Returning before the children are asked keeps an object from being placed into its own
  // subtree.
  if (!obj || obj == this) return nullptr;
  POSITION pos = m_ObjList.GetTailPosition();
  while (pos) {
    if (CDrawObj* target = m_ObjList.GetPrevObj(pos)->GetLocateObject(obj)) return target;
  }
  // The centre decides: a body from (0,0) to (100,50) is matched by the point (50,25), and
  // children are preferred to this object.
  CRect body = obj->GetRect();
  body.NormalizeRect();
  return m_Rect.PtInRect(body.CenterPoint()) ? this : nullptr;
}

BOOL CDrawObj::OnSetCursor(CDraxelView* view, UINT flags, const CPoint& point) {
  if (!m_bSelected) return FALSE;
  const int handle = HitTest(view, point);
  if (handle < 0) return FALSE;
  HCURSOR cursor = GetHandleCursor(view, flags, handle);
  if (!cursor) return FALSE;
  ::SetCursor(cursor);
  return TRUE;
}

// ---- depth scale and notifications --------------------------------------

void CDrawObj::OnChangeDepC(double depC, int anchorY) {
  m_DepC = depC;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) m_ObjList.GetNextObj(pos)->OnChangeDepC(depC, anchorY);
}

void CDrawObj::NotifyParent(void (CDrawObj::*parentCall)(CDrawObj*), int documentHint) {
  if (m_pParentObj) {
    (m_pParentObj->*parentCall)(this);
    return;
  }
  if (!m_pDocument) return;
  switch (documentHint) {
    case HINT_OBJECT_MOVED: m_pDocument->OnChildPosChange(this); break;
    case HINT_SCALE_CHANGED: m_pDocument->OnChildScaleChange(this); break;
    // One resize hint covers width and height, so the parent call tells them apart.
    default:
      if (parentCall == &CDrawObj::OnChildWidthChange) m_pDocument->OnChildWidthChange(this);
      else m_pDocument->OnChildHeightChange(this);
      break;
  }
}

// Each level reports itself, not the child that changed: if A in B in C changes, C hears from B
// and the document from C. With m_bNotify off the report stops here.
void CDrawObj::ForwardChildChange(void (CDrawObj::*parentCall)(CDrawObj*), int documentHint) {
  if (!m_bNotify) return;
  NotifyParent(parentCall, documentHint);
}

// A created or removed child changes this object's extent.
void CDrawObj::OnChildCreate(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED); }
void CDrawObj::OnChildRemove(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED); }
void CDrawObj::OnChildPosChange(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildPosChange, HINT_OBJECT_MOVED); }
void CDrawObj::OnChildWidthChange(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildWidthChange, HINT_OBJECT_RESIZED); }
void CDrawObj::OnChildHeightChange(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildHeightChange, HINT_OBJECT_RESIZED); }
void CDrawObj::OnChildScaleChange(CDrawObj*) { ForwardChildChange(&CDrawObj::OnChildScaleChange, HINT_SCALE_CHANGED); }

// ---- editing ------------------------------------------------------------

int CDrawObj::Properties(CDraxelView*) { return 0; }

void CDrawObj::SetSelect(CDraxelView*, BOOL select) { m_bSelected = select ? TRUE : FALSE; }

void CDrawObj::MarkModified() {
  if (m_pDocument) m_pDocument->SetModifiedFlag(TRUE);
}

// ---- persistence --------------------------------------------------------

VersionTag CDrawObj::SerializeVersion(CArchive& ar, const VersionTag& own) {
  if (ar.IsStoring()) {
    ar << own;
    return own;
  }
  VersionTag stored;
  ar >> stored;
  // A newer tag ends the load with an exception, as its layout is unknown here; an older one is
  // returned so the caller can tell the layouts apart.
  if (stored > own) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  return stored;
}

// Fields are read back in the order they were written, so both branches must change together.
void CDrawObj::Serialize(CQndArchive& ar) {
  SerializeVersion(ar, kBaseVersion);
  if (ar.IsStoring()) {
    ar << m_Rect;
    ar << m_ObjName << m_AliasName;
    ar << m_nParentType;
    ar << m_nUniqueVID;
    ar << m_DepC;
    ar.WriteCount(static_cast<DWORD>(m_ObjList.GetCount()));
    POSITION pos = m_ObjList.GetHeadPosition();
    while (pos) ar.WriteObject(m_ObjList.GetNextObj(pos));
    return;
  }
  m_pDocument = ArchiveDocument(ar);
  ar >> m_Rect;
  ar >> m_ObjName >> m_AliasName;
  ar >> m_nParentType;
  ar >> m_nUniqueVID;
  ar >> m_DepC;
  corvane::RequireDrawable(ar, {m_Rect});
  corvane::RequireWithin(ar, {m_DepC}, kMaxPlotDepth);
  // A loaded number of 41 moves the counter to at least 42, so CreateUniqueVID does not give it
  // out again.
  if (m_nUniqueVID >= s_nextUniqueVID) s_nextUniqueVID = m_nUniqueVID + 1;
  // Each child is at least an empty class name.
  const DWORD count = ar.ReadCount(1);
  for (DWORD i = 0; i < count; ++i) {
    CDrawObj* child = nullptr;
    ar >> child;
    if (!child) continue;
    // In the list at once, so the destructor can free the children read so far if a later one
    // throws.
    m_ObjList.AddTail(child);
    // Set directly, since SetParentObj would overwrite the parent type the child has just read.
    child->m_pParentObj = this;
  }
}
