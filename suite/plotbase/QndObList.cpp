/*
 * Typed access to a list of plot objects, built on the base list's positions and searches. The
 * casts are unchecked, so nothing but CDrawObj pointers may be added, even through the base class.
 */
#include "suite/plotbase/QndObList.h"

#include "suite/plotbase/DrawObj.h"

IMPLEMENT_DYNAMIC(CQndObList, CObList)

CDrawObj* CQndObList::GetNextObj(POSITION& pos) const { return static_cast<CDrawObj*>(GetNext(pos)); }
CDrawObj* CQndObList::GetPrevObj(POSITION& pos) const { return static_cast<CDrawObj*>(GetPrev(pos)); }
CDrawObj* CQndObList::GetHeadObj() const { return IsEmpty() ? nullptr : static_cast<CDrawObj*>(GetHead()); }
CDrawObj* CQndObList::GetTailObj() const { return IsEmpty() ? nullptr : static_cast<CDrawObj*>(GetTail()); }

BOOL CQndObList::Contains(const CDrawObj* obj) const { return Find(obj) != nullptr; }

BOOL CQndObList::RemoveObj(const CDrawObj* obj) {
  POSITION pos = Find(obj);
  if (!pos) return FALSE;
  RemoveAt(pos);
  return TRUE;
}

void CQndObList::AddUnique(CDrawObj* obj) {
  if (!Contains(obj)) AddTail(obj);
}

// An object listed twice would be deleted twice, so an owning list must hold each pointer once.
void CQndObList::DeleteAllObjects() {
  while (!IsEmpty()) delete static_cast<CDrawObj*>(RemoveHead());
}
