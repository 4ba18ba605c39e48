/*
 * Builds the control entries of dialog templates. The other builders go through Control, which
 * adds WS_CHILD and WS_VISIBLE to their styles and fills the template entry. They differ only in
 * window class, id and style bits, so a change in Control reaches every dialog laid out with them.
 */
#include "module/res/DialogControls.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/WindowStyles.h"

namespace corvane::controls {

DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect) {
  return DialogControlTemplate{cls, text, id, style | WS_CHILD | WS_VISIBLE, rect, 0};
}

// 0xFFFF is the customary id of static controls that are not looked up; labels share it, so
// GetDlgItem can't tell them apart.
DialogControlTemplate Label(const char* text, CRect rect) { return Control("Static", text, 0xFFFF, 0, rect); }

DialogControlTemplate Edit(UINT id, CRect rect, DWORD style) {
  return Control("Edit", "", id, style | ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, rect);
}

DialogControlTemplate Check(const char* text, UINT id, CRect rect) {
  return Control("Button", text, id, BS_AUTOCHECKBOX | WS_TABSTOP, rect);
}

// A group runs from one WS_GROUP control to the next, so the control listed after the last radio
// button needs WS_GROUP to close it.
DialogControlTemplate Radio(const char* text, UINT id, CRect rect, bool first) {
  return Control("Button", text, id, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0), rect);
}

DialogControlTemplate OkButton(CRect rect) {
  return Control("Button", "确认", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, rect);
}

DialogControlTemplate CancelButton(CRect rect) {
  return Control("Button", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, rect);
}

}  // namespace corvane::controls
