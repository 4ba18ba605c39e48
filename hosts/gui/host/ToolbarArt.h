#pragma once
// The picture of a toolbar button: the toolkit's own image for a standard
// action, else the button's picture in the image strip of the toolbar
// resource it came from (module tools are drawn as resources of their own).
#include <wx/bitmap.h>

#include "platform/core/WinTypes.h"

class CToolBar;

// An invalid bitmap when the button has no picture anywhere.
wxBitmap ToolbarButtonImage(const CToolBar& bar, int index);
// The toolkit's image of a standard command; invalid for others.
wxBitmap StockCommandImage(UINT command, const wxSize& size);
// The first line of a command's prompt: what the status bar shows for it.
wxString CommandPrompt(UINT command);
// Shows the command's prompt in the main frame's status bar (nothing for 0),
// while the pointer is over its button or its menu item is highlighted.
void ShowCommandPrompt(UINT command);
