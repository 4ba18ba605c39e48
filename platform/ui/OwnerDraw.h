#pragma once
// Owner-drawn controls: a button, static, list or combo whose look is drawn
// by the program. Each item (the control itself for buttons and statics) is
// drawn on demand into a context the host gives: WM_DRAWITEM goes to the
// control's parent first, and what the parent leaves unanswered the control
// draws in its own DrawItem.
#include "platform/core/Rect.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/WinMessages.h"

class CDC;
class CWnd;

// Control types.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
// Why the item is drawn.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
// The item's state.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;  // the closed combo's own field

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;  // the item's index; (UINT)-1 for an empty list or field
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  CDC* pDC = nullptr;
  CRect rcItem;
  DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Whether the control's look is the program's (its owner-draw style).
bool AfxIsOwnerDrawn(const CWnd* control);
// Draws one item of an owner-drawn control (item -1: the control itself or
// an empty field) into dc, in rect, with the ODS_ state.
void AfxDrawControlItem(CWnd* control, CDC* dc, int item, const CRect& rect, UINT state);
// The control's own DrawItem for a WM_DRAWITEM its parent did not answer.
BOOL AfxReflectDrawItem(LPARAM lParam);
// A push button's face in rect for the state: raised, sunken when
// selected (pressed), the focus marked; what lies inside it is returned.
CRect AfxDrawButtonFace(CDC* dc, const CRect& rect, UINT state);
// A list item's background: the highlight when selected; the colour the
// item's text and sample take on it is returned.
COLORREF AfxDrawItemBackground(CDC* dc, const CRect& rect, UINT state);
