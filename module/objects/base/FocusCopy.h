#pragma once
// The focus copy of a dragged object: the life cycle that tracks, depth-
// indexed objects and whatever derives from them share. A gesture moves and
// sizes a light copy of the object (its shape alone), drawn in XOR with a
// dotted pen, while the object stays where it is until the button comes up;
// meanwhile the status panes name the gesture and follow the copy.
//
// An object with a gesture of its own (its m_pFocusObj a pointer it owns):
//   CreateFocusObj:  corvane::focus::Create<CMyObj>(m_pFocusObj, view, [&](CMyObj& copy) {
//                      CopyShapeTo(copy);  // the base's shape fields first
//                      copy.m_Own = m_Own;
//                    });
//   DeleteFocusObj:  corvane::focus::Delete(m_pFocusObj, view);
//   DrawFocusObj:    corvane::focus::DrawShapes(*this, m_pFocusObj, view);
//   button down:     limits and select mode, then corvane::focus::Start(*this, m_pFocusObj, view);
//   each move:       the copy's DrawFocus (erases it), MoveHandle, DrawFocus, ShowStatus;
//   button up:       the copy's ReleaseStatusBar, the object takes the copy's shape, DeleteFocusObj;
//   children:        corvane::focus::ToChildren(*this, &CDrawObj::OnMouseMove, view, flags, point)
//                    where the children move along with the object;
//   InitStatusBar:   corvane::status::StartGesture(*this, StatusBar(), startText, name) (StatusPanes.h).
// The owner deletes a copy left over in its destructor.
#include <memory>

#include "platform/core/Rect.h"
#include "platform/core/WinTypes.h"

class CDraxelView;
class CDrawObj;

namespace corvane::focus {

// Replaces the copy by a new Copy that setUp fills in from the object, and draws it.
template <class Copy, class Slot, class SetUp>
void Create(Slot*& slot, CDraxelView* view, SetUp&& setUp) {
  delete slot;
  slot = nullptr;
  auto copy = std::make_unique<Copy>();
  setUp(*copy);
  slot = copy.release();
  slot->DrawFocus(view);
}

// Erases the copy from the view (XOR once more) and deletes it; nothing without one.
template <class Slot>
void Delete(Slot*& slot, CDraxelView* view) {
  if (!slot) return;
  if (view) slot->DrawFocus(view);
  delete slot;
  slot = nullptr;
}

// The start of a gesture: the object makes its copy, which opens the status
// panes while the object is selected.
template <class Obj, class Slot>
void Start(Obj& obj, Slot* const& slot, CDraxelView* view) {
  obj.CreateFocusObj(view);
  if (obj.IsSelected() && slot) slot->InitStatusBar();
}

// The shapes a gesture shows: the copy (the object itself without one) and,
// while the whole object moves, its children's.
void DrawShapes(CDrawObj& obj, CDrawObj* copy, CDraxelView* view);

// One mouse event of a gesture passed on to the object's children, in list
// order, but for those carried along proportionally (their owner places them).
void ToChildren(CDrawObj& obj, void (CDrawObj::*handler)(CDraxelView*, UINT, const CPoint&), CDraxelView* view,
                UINT flags, const CPoint& point);

}  // namespace corvane::focus
