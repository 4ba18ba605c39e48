/*
 * Wraps a menu that starts as a copy of a template, or as an empty popup when no copy can be made,
 * and lets its items be cleared and refilled.
 */
#include "platform/ui/PopupMenu.h"

CPopupMenu::CPopupMenu(UINT nParentButtonId, HMENU hTemplate) : m_nParentButton(nParentButtonId) {
  const HMENU copy = AfxCopyMenu(hTemplate);
  if (copy) m_menu.Attach(copy);
  else m_menu.CreatePopupMenu();
}

void CPopupMenu::RemoveAllItems() {
  // The count is also tested against kMenuError, which would otherwise pass as a large count and
  // keep the loop running.
  while (m_menu.GetMenuItemCount() > 0 && m_menu.GetMenuItemCount() != kMenuError) {
    m_menu.DeleteMenu(0, MF_BYPOSITION);
  }
}

BOOL CPopupMenu::InsertItem(UINT nCommand, int nImage, const char* text, int nPos) {
  const UINT position = nPos < 0 ? kMenuError : static_cast<UINT>(nPos);
  if (!m_menu.InsertMenu(position, MF_BYPOSITION | MF_STRING, nCommand, text)) return FALSE;
  // The image is attached by command id, so the item has to be inserted first.
  return m_menu.SetItemImage(nCommand, nImage);
}
