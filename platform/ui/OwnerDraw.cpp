/*
 * Routes the drawing of owner-drawn items and supplies shared button and list looks.
 * AfxDrawControlItem fills a DRAWITEMSTRUCT from the control and sends it to the parent, or
 * straight to the control's DrawItem when there is no parent window. AfxReflectDrawItem turns such
 * a message back into a DrawItem call on the control it names. The button and background helpers
 * only paint, and return the area or text colour the caller goes on with.
 */
#include "platform/ui/OwnerDraw.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

namespace {

UINT ControlType(const CWnd* control) {
  if (dynamic_cast<const CButton*>(control)) return ODT_BUTTON;
  if (dynamic_cast<const CComboBox*>(control)) return ODT_COMBOBOX;
  if (dynamic_cast<const CListBox*>(control)) return ODT_LISTBOX;
  // Other kinds of window end here too, so ODT_STATIC alone does not prove that the control is a
  // CStatic.
  return ODT_STATIC;
}

// An index outside the items, such as -1 for an empty field, gives 0 and never reaches
// GetItemData.
DWORD_PTR ItemData(const CWnd* control, int item) {
  if (item < 0) return 0;
  if (auto* combo = dynamic_cast<const CComboBox*>(control); combo && item < combo->GetCount()) {
    return combo->GetItemData(item);
  }
  if (auto* list = dynamic_cast<const CListBox*>(control); list && item < list->GetCount()) {
    return list->GetItemData(item);
  }
  return 0;
}

}  // namespace

bool AfxIsOwnerDrawn(const CWnd* control) {
  if (!control) return false;
  const DWORD style = control->GetStyle();
  switch (ControlType(control)) {
    // Button types are numbers sharing the low style bits, not separate flags, so the masked value
    // must be compared whole.
    case ODT_BUTTON: return (style & BS_TYPEMASK) == BS_OWNERDRAW;
    case ODT_COMBOBOX: return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    case ODT_LISTBOX: return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    // Without the cast, another kind of window whose low style bits happen to equal SS_OWNERDRAW
    // would count as owner-drawn.
    default: return dynamic_cast<const CStatic*>(control) && (style & SS_TYPEMASK) == SS_OWNERDRAW;
  }
}

void AfxDrawControlItem(CWnd* control, CDC* dc, int item, const CRect& rect, UINT state) {
  if (!control || !dc) return;
  DRAWITEMSTRUCT dis;
  dis.CtlType = ControlType(control);
  dis.CtlID = static_cast<UINT>(control->GetDlgCtrlID());
  dis.itemID = static_cast<UINT>(item);
  dis.itemState = state;
  dis.hwndItem = control->m_hWnd;
  dis.pDC = dc;
  dis.rcItem = rect;
  dis.itemData = ItemData(control, item);
  CWnd* owner = control->GetParent();
  const WPARAM id = static_cast<WPARAM>(dis.CtlID);
  if (owner && owner->m_hWnd) {
    // The structure lives on this stack frame, so a handler may use the pointer only until
    // SendMessage returns.
    owner->SendMessage(WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&dis));
  } else {
    control->DrawItem(&dis);
  }
}

BOOL AfxReflectDrawItem(LPARAM lParam) {
  auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
  CWnd* control = dis ? CWnd::FromHandle(dis->hwndItem) : nullptr;
  if (!control) return FALSE;
  control->DrawItem(dis);
  return TRUE;
}

namespace {
// A disabled item's text and sample: a lighter grey than the system's grey text.
constexpr COLORREF kGrayText = RGB(128, 128, 128);

// One pixel edges: top and left in one colour, bottom and right in the other.
void DrawEdges(CDC* dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left lines stop one pixel short, which leaves the top-right and bottom-left
  // corners to the bottom-right colour.
  dc->FillSolidRect(r.left, r.top, r.Width() - 1, 1, topLeft);
  dc->FillSolidRect(r.left, r.top, 1, r.Height() - 1, topLeft);
  dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
  dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
}
}  // namespace

// Two one-pixel edges, then a two-pixel margin: a face of (0,0)-(100,30) returns (4,4)-(96,26).
// When pressed, the edge colours swap sides and the content moves by one pixel, giving
// (5,5)-(97,27).
CRect AfxDrawButtonFace(CDC* dc, const CRect& rect, UINT state) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), darkShadow = GetSysColor(COLOR_3DDKSHADOW);
  dc->FillSolidRect(&rect, face);
  const bool pressed = (state & ODS_SELECTED) != 0;
  CRect r = rect;
  DrawEdges(dc, r, pressed ? darkShadow : light, pressed ? light : darkShadow);
  r.DeflateRect(1, 1);
  DrawEdges(dc, r, pressed ? shadow : face, pressed ? face : shadow);
  r.DeflateRect(1, 1);
  if (pressed) r.OffsetRect(1, 1);
  if (state & ODS_FOCUS) {
    CRect focus = r;
    focus.DeflateRect(1, 1);
    dc->DrawFocusRect(&focus);
  }
  r.DeflateRect(2, 2);
  return r;
}

COLORREF AfxDrawItemBackground(CDC* dc, const CRect& rect, UINT state) {
  const bool selected = (state & ODS_SELECTED) != 0;
  dc->FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // Disabled wins over selected for the text colour, while the background still shows the
  // highlight.
  if (state & ODS_DISABLED) return kGrayText;
  return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}
