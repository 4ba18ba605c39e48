/*
 * Implements menus as entries in one shared table, where a handle is just a key that is looked up
 * again on use. A CMenu holds such a key and a flag saying whether its destructor destroys the
 * menu. Edits by position or command go through Locate, which yields the item list and index to
 * work on. Popups are table entries of their own, named by the item that holds them, so filling,
 * updating, copying and destroying a menu recurse.
 */
#include "platform/ui/Menu.h"

#include <map>

#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/PopupMenuHost.h"
#include "platform/ui/Wnd.h"

namespace {

struct MenuData {
  std::vector<MenuItemInfo> items;
};

// The wrappers are the CMenu objects FromHandle gives out, one per handle. The counter starts at
// 1, so no menu gets the null handle, and it only goes up, so a stale handle does not come to name
// a newer menu.
struct MenuTable {
  std::map<HMENU, std::unique_ptr<MenuData>> menus;
  std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
  std::uintptr_t next = 1;
};

// A local static is built on first use, so menus can also be made while other files' globals are
// being initialised.
MenuTable& Menus() {
  static MenuTable table;
  return table;
}

MenuData* Data(HMENU h) {
  auto& menus = Menus().menus;
  const auto it = menus.find(h);
  return it == menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu() {
  auto& table = Menus();
  const auto h = reinterpret_cast<HMENU>(table.next++);
  table.menus[h] = std::make_unique<MenuData>();
  return h;
}

// Destroys the popups before the entry that names them, then drops the wrapper, which ends
// pointers got from FromHandle. An unknown handle is ignored.
void Destroy(HMENU h) {
  MenuData* data = Data(h);
  if (!data) return;
  for (const MenuItemInfo& item : data->items) {
    if (item.popup) Destroy(item.popup);
  }
  Menus().menus.erase(h);
  Menus().wrappers.erase(h);
}

void Fill(HMENU h, const std::vector<MenuResourceItem>& items) {
  for (const MenuResourceItem& r : items) {
    MenuItemInfo item;
    item.text = r.text;
    item.flags = r.flags & ~MF_POPUP;
    // Children or the flag alone make a popup, so a popup may be empty; its own id stays 0.
    if (!r.popup.empty() || (r.flags & MF_POPUP)) {
      item.popup = NewMenu();
      item.flags |= MF_POPUP;
      Fill(item.popup, r.popup);
    } else {
      item.id = r.id;
    }
    Data(h)->items.push_back(item);
  }
}

// The menu and index of an item by position or by command (searching popups).
bool Locate(HMENU h, UINT nPosition, UINT nFlags, MenuData*& data, size_t& index) {
  MenuData* menu = Data(h);
  if (!menu) return false;
  // A position counts only the items of this menu; popups are not entered.
  if (nFlags & MF_BYPOSITION) {
    if (nPosition >= menu->items.size()) return false;
    data = menu;
    index = nPosition;
    return true;
  }
  // Goes depth first in item order, so the first of several equal ids wins: in a menu with a popup
  // holding id 5, followed by a plain item 5, the one in the popup is found. The list returned may
  // then be the popup's, so callers must edit through data and not through their own menu.
  for (size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItemInfo& item = menu->items[i];
    // Popups and separators never match a command; they can be reached only by position.
    if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == nPosition) {
      data = menu;
      index = i;
      return true;
    }
    if (item.popup && Locate(item.popup, nPosition, MF_BYCOMMAND, data, index)) return true;
  }
  return false;
}

// MF_BYPOSITION tells how the target was found and is not item state, so it is dropped. With
// MF_POPUP, nIDNewItem is a menu handle and the id stays 0; a separator ignores both id and text.
MenuItemInfo MakeItem(UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
  MenuItemInfo item;
  item.flags = nFlags & ~MF_BYPOSITION;
  if (nFlags & MF_SEPARATOR) return item;
  item.text = text ? text : "";
  if (nFlags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(nIDNewItem);
  else item.id = static_cast<UINT>(nIDNewItem);
  return item;
}

// A menu item's update request.
class CMenuItemCmdUI : public CCmdUI {
 public:
  // Keeps a reference into the menu's item vector, so it must not be used once that vector has
  // grown or shrunk.
  CMenuItemCmdUI(MenuItemInfo& item) : m_item(item) { m_nID = item.id; }
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    // Enabling clears both bits, while disabling sets only MF_GRAYED.
    m_item.flags = bOn ? (m_item.flags & ~(MF_GRAYED | MF_DISABLED)) : (m_item.flags | MF_GRAYED);
  }
  void SetCheck(int nCheck) override { m_item.flags = nCheck ? (m_item.flags | MF_CHECKED) : (m_item.flags & ~MF_CHECKED); }
  void SetRadio(BOOL bOn) override {
    SetCheck(bOn);
    // The radio style stays set when bOn is false; MF_CHECKED alone says whether the item is
    // chosen.
    m_item.flags |= MF_RADIOCHECK;
  }
  void SetText(const char* text) override { m_item.text = text ? text : ""; }

 private:
  MenuItemInfo& m_item;
};

// Sets the item's state bits under mask from flags (which also say whether
// the item is found by command or position); the previous bits, or the
// error value when there is no such item.
UINT ReplaceItemFlags(HMENU h, UINT item, UINT flags, UINT mask) {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(h, item, flags, data, index)) return kMenuError;
  UINT& itemFlags = data->items[index].flags;
  const UINT previous = itemFlags & mask;
  // Bits outside the mask stay as they are: with mask 0x0008, item flags 0x0001 and flags 0x0408
  // (checked, by position), the item becomes 0x0009 and 0 is returned.
  itemFlags = (itemFlags & ~mask) | (flags & mask);
  return previous;
}

}  // namespace

CMenu::~CMenu() {
  if (m_bOwned) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
  if (!Data(hMenu)) return nullptr;
  // The first request creates an empty slot that is filled below; later requests for the handle
  // get the same object.
  auto& wrapper = Menus().wrappers[hMenu];
  if (!wrapper) {
    wrapper = std::make_unique<CMenu>();
    wrapper->m_hMenu = hMenu;
  }
  return wrapper.get();
}

BOOL IsMenu(HMENU hMenu) { return Data(hMenu) != nullptr; }

BOOL CMenu::LoadMenu(UINT nIDResource) {
  const auto* resource = ResourceRegistry::Instance().Find<MenuResource>(ResourceType::Menu, nIDResource);
  return resource ? LoadMenuIndirect(*resource) : FALSE;
}

BOOL CMenu::LoadMenuIndirect(const MenuResource& resource) {
  // An object that already holds a menu refuses a second one, so the first is not lost;
  // DestroyMenu or Detach must come before. CreateMenu and Attach keep the same rule.
  if (m_hMenu) return FALSE;
  m_hMenu = NewMenu();
  m_bOwned = true;
  Fill(m_hMenu, resource.items);
  return TRUE;
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  m_hMenu = NewMenu();
  m_bOwned = true;
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // The handle is copied and the members reset first, so that nothing in this object is touched
  // after Destroy.
  const HMENU h = m_hMenu;
  m_hMenu = nullptr;
  m_bOwned = false;
  Destroy(h);  // may delete a wrapper, never this owning object
  return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu) {
  if (m_hMenu || !Data(hMenu)) return FALSE;
  m_hMenu = hMenu;
  // From here on this object's destructor destroys the menu.
  m_bOwned = true;
  return TRUE;
}

// The menu stays in the table, and destroying it becomes the caller's task.
HMENU CMenu::Detach() {
  const HMENU h = m_hMenu;
  m_hMenu = nullptr;
  m_bOwned = false;
  return h;
}

UINT CMenu::GetMenuItemCount() const {
  const MenuData* data = Data(m_hMenu);
  return data ? static_cast<UINT>(data->items.size()) : kMenuError;
}

UINT CMenu::GetMenuItemID(int nPos) const {
  const MenuData* data = Data(m_hMenu);
  if (!data || nPos < 0 || static_cast<size_t>(nPos) >= data->items.size()) return kMenuError;
  const MenuItemInfo& item = data->items[static_cast<size_t>(nPos)];
  return item.popup ? kMenuError : item.id;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nID, nFlags, data, index)) return kMenuError;
  const MenuItemInfo& item = data->items[index];
  // For a popup the number of its items is added from bit 8 up: flags 0x0010 with 3 items give
  // 0x0310.
  return item.popup ? (item.flags | (static_cast<UINT>(Data(item.popup)->items.size()) << 8)) : item.flags;
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nIDItem, nFlags, data, index)) {
    text.Empty();
    return 0;
  }
  text = data->items[index].text;
  return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  const MenuData* data = Data(m_hMenu);
  if (!data || nPos < 0 || static_cast<size_t>(nPos) >= data->items.size()) return nullptr;
  // A plain item has a null popup, which is not in the table, so the answer is nullptr.
  return FromHandle(data->items[static_cast<size_t>(nPos)].popup);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  MenuData* data = Data(m_hMenu);
  if (!data) return FALSE;
  data->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
  return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  MenuData* data = Data(m_hMenu);
  if (!data) return FALSE;
  MenuData* at = data;
  size_t index = data->items.size();
  // Position kMenuError skips the search and appends to this menu. A command found inside a popup
  // sets at to the popup's list, and the new item goes in there, before the one found.
  if (nPosition != kMenuError && !Locate(m_hMenu, nPosition, nFlags, at, index)) {
    // By position beyond the end appends, as the system does.
    if (!(nFlags & MF_BYPOSITION)) return FALSE;
    at = data;
    index = data->items.size();
  }
  at->items.insert(at->items.begin() + static_cast<std::ptrdiff_t>(index), MakeItem(nFlags, nIDNewItem, lpszNewItem));
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nPosition, nFlags, data, index)) return FALSE;
  MenuItemInfo& item = data->items[index];
  const HMENU oldPopup = item.popup;
  // MakeItem builds a fresh item without pictures, so the old ones are saved here and put back
  // after it.
  MenuItemInfo pictures = item;
  item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
  item.image = pictures.image;
  item.bitmap = std::move(pictures.bitmap);
  item.checkedBitmap = std::move(pictures.checkedBitmap);
  // Nothing names the replaced popup any more, so it is destroyed, unless the new item holds the
  // same handle.
  if (oldPopup && oldPopup != item.popup) Destroy(oldPopup);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nPosition, nFlags, data, index)) return FALSE;
  // Read before the erase, which ends the item.
  const HMENU popup = data->items[index].popup;
  data->items.erase(data->items.begin() + static_cast<std::ptrdiff_t>(index));
  if (popup) Destroy(popup);
  return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nPosition, nFlags, data, index)) return FALSE;
  // The popup stays in the table with no item naming it, so a caller who wants to keep or destroy
  // it must get its handle beforehand.
  data->items.erase(data->items.begin() + static_cast<std::ptrdiff_t>(index));
  return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  return ReplaceItemFlags(m_hMenu, nIDCheckItem, nCheck, MF_CHECKED);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  return ReplaceItemFlags(m_hMenu, nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

BOOL CMenu::SetItemImage(UINT nID, int image) {
  MenuData* data = nullptr;
  size_t index = 0;
  // Searched by command, so a popup item cannot be given an image here.
  if (!Locate(m_hMenu, nID, MF_BYCOMMAND, data, index)) return FALSE;
  data->items[index].image = image;
  return TRUE;
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked,
                               const CBitmap* pBmpChecked) {
  MenuData* data = nullptr;
  size_t index = 0;
  if (!Locate(m_hMenu, nPosition, nFlags, data, index)) return FALSE;
  auto pixelsOf = [](const CBitmap* bitmap) -> std::shared_ptr<const BitmapPixels> {
    return bitmap ? bitmap->Pixels() : nullptr;
  };
  data->items[index].bitmap = pixelsOf(pBmpUnchecked);
  data->items[index].checkedBitmap = pixelsOf(pBmpChecked);
  return TRUE;
}

const BitmapPixels* MenuItemInfo::Picture() const {
  // A checked item without a checked picture falls back to the unchecked one.
  if ((flags & MF_CHECKED) && checkedBitmap) return checkedBitmap.get();
  return bitmap.get();
}

// Returns a copy, so changing it does not alter the menu, but the popup handles in it still name
// the live submenus.
std::vector<MenuItemInfo> CMenu::Items() const {
  const MenuData* data = Data(m_hMenu);
  return data ? data->items : std::vector<MenuItemInfo>{};
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT) {
  if (!Data(m_hMenu)) return FALSE;
  if (pWnd) AfxUpdateMenu(this, AfxMenuUpdateTarget(pWnd));
  const UINT chosen = AfxPopupMenuHost().Track(*this, nFlags, CPoint(x, y), pWnd);
  if (nFlags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // Zero means no command: nothing is posted, though the call still answers TRUE.
  if (chosen && pWnd) ::PostMessage(pWnd->m_hWnd, WM_COMMAND, chosen, 0);
  return TRUE;
}

void AfxUpdateMenu(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  MenuData* data = pMenu ? Data(pMenu->m_hMenu) : nullptr;
  if (!data || !pTarget) return;
  for (size_t i = 0; i < data->items.size(); ++i) {
    if (data->items[i].popup) {
      // The popup's own wrapper is passed, so m_pMenu and m_nIndex in an update request refer to
      // the menu that directly holds the item.
      AfxUpdateMenu(CMenu::FromHandle(data->items[i].popup), pTarget, bDisableIfNoHndler);
      continue;
    }
    // These items are not offered to the target, so they keep their flags and are not disabled for
    // lack of a handler.
    if (data->items[i].flags & MF_SEPARATOR || data->items[i].id == 0) continue;
    CMenuItemCmdUI ui(data->items[i]);
    ui.m_pMenu = pMenu;
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_nIndexMax = static_cast<UINT>(data->items.size());
    ui.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}

HMENU AfxCopyMenu(HMENU hMenu) {
  const MenuData* data = Data(hMenu);
  if (!data) return nullptr;
  const HMENU copy = NewMenu();
  // Each item is taken by value, so giving it a copied popup leaves the source menu alone. Either
  // menu can then be destroyed without the other losing its submenus; the pictures are shared.
  for (MenuItemInfo item : data->items) {
    if (item.popup) item.popup = AfxCopyMenu(item.popup);
    Data(copy)->items.push_back(item);
  }
  return copy;
}
