#pragma once
// A toolbar button that opens a menu: the command, the menu shown under it
// (copied by the toolbar), its image in the image collection and its text.
#include "platform/core/String.h"
#include "platform/ui/Menu.h"

class CBCGPToolbarMenuButton {
 public:
  CBCGPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, const char* lpszText = nullptr, BOOL bUserButton = FALSE)
      : m_nID(uiID), m_hMenu(hMenu), m_iImage(iImage), m_strText(lpszText), m_bUserButton(bUserButton) {}

  UINT m_nID;
  HMENU m_hMenu;
  int m_iImage;  // -1: the button keeps its image
  CString m_strText;
  BOOL m_bUserButton;
};
