/*
 * Chooses who shows popup menus: the host that was set, or else the scripted one. The scripted
 * host shows nothing; it takes one queued choice per Track call, looks it up in the menu and
 * records the menu with the result. Choices by id and by text share one order, because a text
 * choice also queues a 0 in the id queue.
 */
#include "platform/ui/PopupMenuHost.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

namespace {

IPopupMenuHost* g_host = nullptr;

bool Enabled(const MenuItemInfo& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED)); }

// Finds an enabled command item by id or text anywhere in the menu.
UINT FindChoice(const CMenu& menu, UINT command, const std::string* text) {
  for (const MenuItemInfo& item : menu.Items()) {
    if (item.popup) {
      // Ids are unsigned and 0 means not found, so the search goes on to the next item when a
      // submenu has no match.
      if (const UINT found = FindChoice(*CMenu::FromHandle(item.popup), command, text)) return found;
      continue;
    }
    if (item.flags & MF_SEPARATOR || !Enabled(item)) continue;
    if (text ? item.text == *text : item.id == command) return item.id;
  }
  return 0;
}

// Depth first: a submenu's own items are pushed before those of the submenus inside it, and these
// before the next sibling's.
void CollectPopups(const CMenu& menu, std::vector<std::vector<MenuItemInfo>>& popups) {
  for (const MenuItemInfo& item : menu.Items()) {
    if (!item.popup) continue;
    const CMenu* sub = CMenu::FromHandle(item.popup);
    popups.push_back(sub->Items());
    CollectPopups(*sub, popups);
  }
}

}  // namespace

CScriptedPopupMenu& AfxScriptedPopupMenu() {
  static CScriptedPopupMenu scripted;
  return scripted;
}

IPopupMenuHost& AfxPopupMenuHost() { return g_host ? *g_host : AfxScriptedPopupMenu(); }
// Only the pointer is kept, so the host must outlive its use here or be reset with nullptr.
void AfxSetPopupMenuHost(IPopupMenuHost* host) { g_host = host; }

CCmdTarget* AfxMenuUpdateTarget(CWnd* owner) {
  CWnd* main = AfxGetMainWnd();
  if (main && owner && (owner == main || main->IsChild(owner)) && dynamic_cast<CFrameWnd*>(main)) return main;
  return owner;
}

UINT CScriptedPopupMenu::Track(const CMenu& menu, UINT, CPoint screenPoint, CWnd* owner) {
  ShownMenu shown;
  shown.items = menu.Items();
  CollectPopups(menu, shown.popups);
  shown.point = screenPoint;
  shown.owner = owner;
  if (!m_choices.empty()) {
    const UINT command = m_choices.front();
    m_choices.pop_front();
    // A 0 is the marker left by QueueChoiceByText, and its text is the front of the other queue.
    // With no text waiting, 0 is looked up as an ordinary id.
    if (command == 0 && !m_textChoices.empty()) {
      const std::string text = m_textChoices.front();
      m_textChoices.pop_front();
      shown.chosen = FindChoice(menu, 0, &text);
    } else {
      shown.chosen = FindChoice(menu, command, nullptr);
    }
  }
  m_shown.push_back(shown);
  return shown.chosen;
}
