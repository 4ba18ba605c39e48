#pragma once
// Builders of the dialog controls the module's resource files lay out; every
// control is a visible child.
#include "platform/ui/DialogTemplate.h"

namespace corvane::controls {

DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect);
// A static text without an id of its own.
DialogControlTemplate Label(const char* text, CRect rect);
// A bordered, scrolling edit field; style adds to that (ES_NUMBER, ES_READONLY, ...).
DialogControlTemplate Edit(UINT id, CRect rect, DWORD style = 0);
DialogControlTemplate Check(const char* text, UINT id, CRect rect);
// first starts a radio group and takes the tab stop.
DialogControlTemplate Radio(const char* text, UINT id, CRect rect, bool first);
// The default "确认" button and the "取消" button of a dialog.
DialogControlTemplate OkButton(CRect rect);
DialogControlTemplate CancelButton(CRect rect);

}  // namespace corvane::controls
