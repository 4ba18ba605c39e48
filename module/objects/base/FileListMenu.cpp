/*
 * Builds a popup from a folder listing and resolves command ids back to paths. An item's id is the
 * first id plus its index in the path list, so menu and list must grow together.
 */
#include "module/objects/base/FileListMenu.h"

#include "platform/core/PathUtil.h"
#include "platform/os/DirectoryListing.h"

void CFileListMenu::Destroy() {
  if (m_menu.GetSafeHmenu()) m_menu.DestroyMenu();
  m_paths.clear();
}

void CFileListMenu::Rebuild(const std::string& folder, const char* pattern, UINT firstId) {
  Destroy();
  m_menu.CreatePopupMenu();
  m_firstId = firstId;
  for (const std::string& name : ListDirectory(folder, pattern)) {
    if (static_cast<int>(m_paths.size()) >= kMaxItems) break;
    const UINT id = firstId + static_cast<UINT>(m_paths.size());
    m_menu.AppendMenu(MF_STRING, id, corvane::FileTitle(name).c_str());
    m_paths.push_back(corvane::JoinPath(folder, name));
  }
}

const std::string* CFileListMenu::PathFor(UINT id) const {
  // Tested before the subtraction, which is unsigned and would wrap for a smaller id.
  if (id < m_firstId) return nullptr;
  const size_t index = id - m_firstId;
  return index < m_paths.size() ? &m_paths[index] : nullptr;
}

void CFileListMenu::AttachTo(CMenu* menu, UINT id, UINT textId) {
  CString text;
  text.LoadString(textId);
  menu->ModifyMenu(id, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(Handle()), text);
}

void CFileListMenu::DetachPopups(CMenu* menu, HMENU keep1, HMENU keep2) {
  // Runs backwards, since removing an item shifts down the positions of those after it.
  for (int i = static_cast<int>(menu->GetMenuItemCount()) - 1; i >= 0; --i) {
    CMenu* popup = menu->GetSubMenu(i);
    if (!popup) continue;
    // RemoveMenu only detaches a popup, whereas destroying the parent menu would destroy its
    // attached popups too.
    if (popup->m_hMenu == keep1 || popup->m_hMenu == keep2) menu->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    else DetachPopups(popup, keep1, keep2);
  }
}
