#pragma once
// Toolkit menus made from the framework's menus, kept in step with them:
// the framework's update handlers set enabled, checked and text on the
// CMenu model; the toolkit's items follow it, and a change of the model's
// layout (items added, removed or renamed at run time) rebuilds them.
#include <set>
#include <string>

#include "platform/ui/Menu.h"

class wxMenu;
class wxMenuBar;

class CMenuBuilder {
 public:
  // The caller owns the result.
  wxMenu* BuildMenu(const CMenu& model);
  wxMenuBar* BuildMenuBar(const CMenu& model);
  // Replaces the bar's menus by the model's.
  void FillMenuBar(const CMenu& model, wxMenuBar& bar);
  // Enabled, checked and text of every command item from the model.
  void ApplyStates(const CMenu& model, wxMenu& menu);
  void ApplyStates(const CMenu& model, wxMenuBar& bar);
  // What a rebuild depends on: texts, ids, popups and which items check.
  std::string Layout(const CMenu& model) const;
  // Items that have been checked build as check items from then on.
  void NoteCheckedItems(const CMenu& model);

 private:
  void Fill(const CMenu& model, wxMenu& menu);
  std::set<UINT> m_checkable;
};

// A frame's menu bar: the menu resource it shows, updated at idle against
// the frame's update target.
class CFrameMenus {
 public:
  BOOL Load(UINT nIDResource) { return m_menu.LoadMenu(nIDResource); }
  // The document type's menu merged into the host's, as a child frame
  // shows it: popups of the same title share one, the host's items first.
  BOOL LoadMerged(UINT hostMenu, UINT documentMenu);
  bool HasMenu() const { return m_menu.GetSafeHmenu() != nullptr; }
  CMenu& Model() { return m_menu; }
  // Runs the update handlers and brings the bar in step; the bar to
  // install the first time (the frame then owns it), else nullptr.
  wxMenuBar* Update(CCmdTarget* target);

 private:
  CMenu m_menu;
  CMenuBuilder m_builder;
  std::string m_layout;
  wxMenuBar* m_bar = nullptr;
};
