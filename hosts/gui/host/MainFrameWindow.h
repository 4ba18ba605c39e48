#pragma once
// The main frame: an MDI parent showing a framework frame. Menu commands
// are run as the application runs commands (sent to the frame, then posted
// messages and idle updates); commands nobody handles fall to the host.
#include <functional>

#include <wx/mdi.h>

#include "hosts/gui/host/MenuBuilder.h"
#include "hosts/gui/host/WindowPeer.h"

class CFrameWnd;

class CMainFrameWindow : public wxMDIParentFrame, public CWindowPeer {
 public:
  explicit CMainFrameWindow(CFrameWnd* frame);

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  void ModelDestroyed() override;
  CFrameWnd* Frame() const;
  // The menu bar shows this menu resource, updated at idle.
  BOOL SetMenuResource(UINT nIDResource);
  void UpdateMenus();
  CMenu& MenuModel() { return m_menus.Model(); }

  // What the host does with a command no target handled.
  static void SetUnhandledCommand(std::function<void(UINT id)> handler);

 private:
  void OnCloseEvent(wxCloseEvent& event);
  void OnMenuEvent(wxCommandEvent& event);
  void OnMoveOrSize(wxEvent& event);
  void OnMenuOpen(wxMenuEvent& event);
  CFrameMenus m_menus;
  bool m_placed = false;
};

// Runs a command as the user's choice of it: routed from the main window,
// then posted messages and idle; the host's fallback when none handled it.
void RunHostCommand(UINT id);
