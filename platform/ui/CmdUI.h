#pragma once
// CCmdUI: one update request for a command's menu item, toolbar button or
// other user-interface element; update handlers enable, check and retitle it.
#include <optional>
#include <string>

#include "platform/core/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;     // set for menu items
  CMenu* m_pSubMenu = nullptr;
  CWnd* m_pOther = nullptr;     // set for toolbar buttons and other windows
  UINT m_nIndexMax = 0;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 off, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(const char* text);
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks the target's update handler; when none calls Enable and
  // bDisableIfNoHndler is set, the element is enabled only when some
  // target handles the command itself.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// The state one update gives a command: what tests and hosts read back.
struct CommandState {
  bool enabled = true;
  int check = 0;
  bool radio = false;
  std::optional<std::string> text;
  bool updateHandled = false;  // an update handler ran
};

// A CCmdUI that records what the handlers said.
class CCmdUIProbe : public CCmdUI {
 public:
  explicit CCmdUIProbe(UINT id) { m_nID = id; }
  void Enable(BOOL bOn = TRUE) override;
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  void SetText(const char* text) override;
  CommandState state;
};

// Runs the update of command id against a target as idle time does.
CommandState AfxQueryCommandState(CCmdTarget* target, UINT id, BOOL disableIfNoHandler = TRUE);
// Sends command id to the target; TRUE when a handler took it.
BOOL AfxDispatchCommand(CCmdTarget* target, UINT id);
