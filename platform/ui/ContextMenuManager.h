#pragma once
// The toolkit's context-menu manager: shows a menu at a screen point for an
// owner, through the popup host (scripted in tests).
#include "platform/ui/Menu.h"

class CWnd;

class CContextMenuManager {
 public:
  // The chosen command goes to the owner when bOwnMessage is TRUE (whose
  // update handlers then enable the items), else to the main window; FALSE
  // when hMenu is not a menu.
  BOOL ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE, BOOL bRightAlign = FALSE);
  // Shows the menu and gives back the chosen command (0: none) without sending it.
  UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
};
