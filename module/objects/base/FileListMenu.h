#pragma once
// A popup of the files of one folder that match a pattern: one item per file
// (its name without extension), with consecutive command ids. Each id stays
// bound to the path it was built from, so that a command chosen later runs
// that file even when the folder has changed meanwhile.
#include <string>
#include <vector>

#include "platform/ui/Menu.h"

class CFileListMenu {
 public:
  // Items per popup, so that one id range never runs into the next.
  static constexpr int kMaxItems = 200;

  // Destroys the popup and makes it again, empty, then lists the folder
  // (names sorted; folders and names beginning with '.' left out).
  void Rebuild(const std::string& folder, const char* pattern, UINT firstId);
  void Destroy();

  CMenu& Menu() { return m_menu; }
  HMENU Handle() const { return m_menu.GetSafeHmenu(); }
  // The path bound to a command id; nullptr when the id has none.
  const std::string* PathFor(UINT id) const;
  const std::vector<std::string>& Paths() const { return m_paths; }

  // Turns item id of menu into this popup, named by the string textId; the popup stays this object's.
  void AttachTo(CMenu* menu, UINT id, UINT textId);
  // Takes the two popups out of a menu that is about to go, so they outlive it.
  static void DetachPopups(CMenu* menu, HMENU keep1, HMENU keep2);

 private:
  CMenu m_menu;
  UINT m_firstId = 0;
  std::vector<std::string> m_paths;
};
