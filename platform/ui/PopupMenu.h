#pragma once
// The menu of a drop-down toolbar button, filled just before it shows.
#include "platform/ui/Menu.h"

class CPopupMenu {
 public:
  CPopupMenu(UINT nParentButtonId, HMENU hTemplate);  // copies the template
  UINT GetParentButtonId() const { return m_nParentButton; }
  CMenu& GetMenu() { return m_menu; }
  void RemoveAllItems();
  // Inserts a command item at a position (-1: at the end) with an image index.
  BOOL InsertItem(UINT nCommand, int nImage, const char* text, int nPos = -1);
  int GetMenuItemCount() const { return static_cast<int>(m_menu.GetMenuItemCount()); }

 private:
  UINT m_nParentButton;
  CMenu m_menu;
};
