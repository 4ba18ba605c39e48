#pragma once
// The toolkit's widgets drawn compact inside dialogs: the templates place
// controls in rectangles of dialog units made for a tight native look, and
// the desktop theme's minimum heights and paddings (spin buttons, drop-down
// lists, buttons, tab rows) would not fit them.
#include <wx/font.h>

#include "platform/core/Size.h"

class wxMenuItem;
class wxWindow;

// The font every dialog and property sheet shows its controls in.
wxFont DialogFont();
// Its base units: the average width of a letter and the height of a line,
// the pixels of 4 and 8 dialog units.
CSize MeasureDialogBaseUnits();

// Marks a dialog's top-level widget so that the compact style applies to
// everything inside it (the style itself is installed once, on first use).
void UseCompactDialogStyle(wxWindow* topLevel);

// Shows an appended menu item's picture whatever the desktop's setting for
// menu icons (the theme hides them by default, leaving a gap beside the text).
void AlwaysShowMenuItemPicture(wxMenuItem* item);
