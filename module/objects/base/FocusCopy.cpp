/*
 * Passes drawing and mouse events of a gesture from an object to its children. The shared select
 * mode decides whether the children's shapes are drawn; their parent type decides whether they get
 * the event.
 */
#include "module/objects/base/FocusCopy.h"

#include "suite/plotbase/DrawObj.h"

namespace corvane::focus {

void DrawShapes(CDrawObj& obj, CDrawObj* copy, CDraxelView* view) {
  (copy ? copy : &obj)->DrawFocus(view);
  if (CDrawObj::m_SelectMode != SELECT_MOVE) return;
  POSITION pos = obj.GetObjList().GetHeadPosition();
  while (pos) obj.GetObjList().GetNextObj(pos)->DrawFocusObj(view);
}

void ToChildren(CDrawObj& obj, void (CDrawObj::*handler)(CDraxelView*, UINT, const CPoint&), CDraxelView* view,
                UINT flags, const CPoint& point) {
  POSITION pos = obj.GetObjList().GetHeadPosition();
  while (pos) {
    // GetNextObj moves pos on before the handler runs.
    CDrawObj* child = obj.GetObjList().GetNextObj(pos);
    if (child->GetParentType() != PARENT_TYPE_PROPORTIONAL) (child->*handler)(view, flags, point);
  }
}

}  // namespace corvane::focus
