/*
 * Shows a context menu and routes the chosen command. Both paths ask for the command id as a
 * return value, so nothing is sent while the menu is up; ShowPopupMenu then posts WM_COMMAND to
 * the owner or the main window, whereas TrackPopupMenu leaves the id to its caller.
 */
#include "platform/ui/ContextMenuManager.h"

#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

BOOL CContextMenuManager::ShowPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                        BOOL bRightAlign) {
  if (!IsMenu(hMenu)) return FALSE;
  UINT chosen = 0;
  if (bOwnMessage && pWndOwner) {
    // The owner handles the commands, so its handlers say which items are enabled.
    CMenu* menu = CMenu::FromHandle(hMenu);
    // The update must come before tracking, or the menu would show stale enabled states.
    AfxUpdateMenu(menu, pWndOwner);
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | (bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    chosen = AfxPopupMenuHost().Track(*menu, flags, CPoint(x, y), pWndOwner);
  } else {
    chosen = TrackPopupMenu(hMenu, x, y, pWndOwner, bRightAlign);
  }
  CWnd* target = bOwnMessage ? pWndOwner : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
  // Posting lets this call return before the command is handled. A dismissed menu gives 0 and
  // posts nothing, yet the result is still TRUE.
  if (chosen && target) ::PostMessage(target->m_hWnd, WM_COMMAND, chosen, 0);
  return TRUE;
}

UINT CContextMenuManager::TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL bRightAlign) {
  CMenu* menu = CMenu::FromHandle(hMenu);
  if (!menu || !IsMenu(hMenu)) return 0;
  const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | (bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
  return static_cast<UINT>(menu->TrackPopupMenu(flags, x, y, pWndOwner));
}
