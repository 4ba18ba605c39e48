#pragma once
// Popup menus at a screen point, over the owner's window; the chosen
// command is answered (the framework posts it or returns it).
#include <wx/gdicmn.h>

#include "platform/ui/PopupMenuHost.h"

class CGuiPopupMenu : public IPopupMenuHost {
 public:
  UINT Track(const CMenu& menu, UINT flags, CPoint screenPoint, CWnd* owner) override;
};

// The framework screen point that Track shows a menu of this owner at, for
// a point of the toolkit's screen (the framework places windows itself).
CPoint PopupPointOnScreen(CWnd* owner, const wxPoint& toolkitScreen);
