#pragma once
// CMenu: menus built from resources or at run time. Handles name menus in
// one table; popups belong to the menu that holds them and go with it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

class CBitmap;
class CWnd;
struct BitmapPixels;
struct MenuResource;

struct HMENU__;
using HMENU = HMENU__*;

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_RADIOCHECK = 0x0200;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT kMenuError = 0xFFFFFFFFu;

// One item as menu hosts and tests read it.
struct MenuItemInfo {
  std::string text;
  UINT id = 0;       // 0 for separators and popups
  UINT flags = 0;
  int image = -1;    // toolbar image index, -1 for none
  HMENU popup = nullptr;
  // Pictures beside the text in place of the check mark, for the item
  // unchecked and checked (nullptr for none); the menu keeps their pixels.
  std::shared_ptr<const BitmapPixels> bitmap;
  std::shared_ptr<const BitmapPixels> checkedBitmap;
  // The picture for the item's check state, nullptr for none.
  const BitmapPixels* Picture() const;
};

class CMenu {
 public:
  HMENU m_hMenu = nullptr;

  CMenu() = default;
  ~CMenu();  // destroys a menu this object created or loaded
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // A wrapper that never destroys the menu (valid while the menu lives).
  static CMenu* FromHandle(HMENU hMenu);
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }  // NOLINT

  BOOL LoadMenu(UINT nIDResource);  // along the resource chain
  BOOL LoadMenuIndirect(const MenuResource& resource);
  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL DestroyMenu();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();

  UINT GetMenuItemCount() const;
  UINT GetMenuItemID(int nPos) const;  // 0xFFFFFFFF for a popup
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;
  CMenu* GetSubMenu(int nPos) const;
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  // MF_POPUP makes the item a popup holding the menu nIDNewItem names.
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);  // a popup goes with its item
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);  // a popup survives
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  BOOL SetItemImage(UINT nID, int image);
  // Pictures shown beside the item instead of its check mark; either may be
  // nullptr. The menu keeps the pixels, so the bitmaps may go before it.
  BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked);
  std::vector<MenuItemInfo> Items() const;
  // Shows the menu at a screen point through the popup host. The chosen
  // command is posted to the owner, or returned with TPM_RETURNCMD.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const CRect* lpRect = nullptr);

 private:
  bool m_bOwned = false;
};

BOOL IsMenu(HMENU hMenu);
// Runs the update handlers of every item (and submenu) against the target,
// as a menu about to open does; items without a handler are disabled when
// bDisableIfNoHndler is set.
class CCmdTarget;
void AfxUpdateMenu(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHndler = TRUE);
// Copies a menu (with its popups) into a new handle that the caller owns.
HMENU AfxCopyMenu(HMENU hMenu);
