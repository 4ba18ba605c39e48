#pragma once
// Popup menus at a screen point, over the owner's window; the chosen
// command is answered (the framework posts it or returns it).
#include "platform/ui/PopupMenuHost.h"

class CGuiPopupMenu : public IPopupMenuHost {
 public:
  UINT Track(const CMenu& menu, UINT flags, CPoint screenPoint, CWnd* owner) override;
};
