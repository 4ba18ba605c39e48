#pragma once
// Showing popup menus at a screen point: a screen host tracks them; the
// scripted host answers queued choices and records what was shown.
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/Menu.h"

class CCmdTarget;
class CWnd;

class IPopupMenuHost {
 public:
  virtual ~IPopupMenuHost() = default;
  // The chosen command, 0 when the menu was dismissed.
  virtual UINT Track(const CMenu& menu, UINT flags, CPoint screenPoint, CWnd* owner) = 0;
};

IPopupMenuHost& AfxPopupMenuHost();
void AfxSetPopupMenuHost(IPopupMenuHost* host);  // nullptr restores the scripted host
// Whom a popup's items are updated against: the main frame when the owner
// lies in it (so view, document and frames answer), else the owner.
CCmdTarget* AfxMenuUpdateTarget(CWnd* owner);

struct ShownMenu {
  std::vector<MenuItemInfo> items;  // top level, after the update handlers
  std::vector<std::vector<MenuItemInfo>> popups;  // each popup item's items, in order
  CPoint point;
  CWnd* owner = nullptr;
  UINT chosen = 0;
};

class CScriptedPopupMenu : public IPopupMenuHost {
 public:
  UINT Track(const CMenu& menu, UINT flags, CPoint screenPoint, CWnd* owner) override;
  // A command to choose; a disabled or missing one dismisses the menu.
  void QueueChoice(UINT command) { m_choices.push_back(command); }
  // The item whose text is this, in any popup.
  void QueueChoiceByText(const std::string& text) { m_textChoices.push_back(text); m_choices.push_back(0); }
  const std::vector<ShownMenu>& Shown() const { return m_shown; }
  void Clear() { m_choices.clear(); m_textChoices.clear(); m_shown.clear(); }

 private:
  std::deque<UINT> m_choices;
  std::deque<std::string> m_textChoices;
  std::vector<ShownMenu> m_shown;
};

CScriptedPopupMenu& AfxScriptedPopupMenu();
