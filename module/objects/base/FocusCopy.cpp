#include "module/objects/base/FocusCopy.h"

#include "suite/plotbase/DrawObj.h"

namespace corvane::focus {

void DrawShapes(CDrawObj& obj, CDrawObj* copy, CDraxelView* view) {
  (copy ? copy : &obj)->DrawFocus(view);
  if (CDrawObj::m_SelectMode != SELECT_MOVE) return;
  POSITION pos = obj.GetObjList().GetHeadPosition();
  while (pos) obj.GetObjList().GetNextObj(pos)->DrawFocusObj(view);
}

}  // namespace corvane::focus
