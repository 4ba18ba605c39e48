#pragma once
// Dialog templates as resources (ResourceType::Dialog): the dialog's caption,
// style and rectangle and its controls (class, text, id, style, rectangle in
// dialog units), in tab order.
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/WinTypes.h"

struct DialogControlTemplate {
  std::string className;  // "Static", "Edit", "Button", "ComboBox", "ListBox", "msctls_updown32",
                          // "msctls_trackbar32", "SysTabControl32" or a custom class ("MFCGridCtrl")
  std::string text;
  UINT id = 0;
  DWORD style = 0;  // WS_VISIBLE etc. and the class's own styles
  CRect rect;
  DWORD exStyle = 0;
};

struct DialogTemplate {
  std::string caption;
  DWORD style = 0;
  CRect rect;
  std::string fontName;
  int fontSize = 9;
  std::vector<DialogControlTemplate> controls;
};

// The template with this id along the resource chain, nullptr when none.
const DialogTemplate* AfxFindDialogTemplate(UINT id);
// Dialog units to pixels, with the base units of the dialog font: a
// character's average width is 4 units, a line's height 8.
CRect AfxDialogUnitsToPixels(const CRect& dialogUnits);
CSize AfxGetDialogBaseUnits();
// A host sets the base units its own dialog font measures (sizes not above zero are ignored).
void AfxSetDialogBaseUnits(CSize units);
