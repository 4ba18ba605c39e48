#pragma once
// The main frame: an MDI parent showing a framework frame. Menu commands
// are run as the application runs commands (sent to the frame, then posted
// messages and idle updates).
#include <wx/mdi.h>

#include "hosts/gui/host/MenuBuilder.h"
#include "hosts/gui/host/WindowPeer.h"
#include "platform/ui/WinMessages.h"

class CFrameWnd;

class CMainFrameWindow : public wxMDIParentFrame, public CWindowPeer {
 public:
  explicit CMainFrameWindow(CFrameWnd* frame);

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  CFrameWnd* Frame() const;
  // The menu bar shows this menu resource, updated at idle.
  BOOL SetMenuResource(UINT nIDResource);
  void UpdateMenus();
  UINT MenuResourceId() const { return m_resourceId; }
  CMenu& MenuModel() { return m_menus.Model(); }
  void OnInternalIdle() override;
  // Inside the toolkit's idle handling, which brings a newly inserted child
  // to the front on its own.
  bool InToolkitIdle() const { return m_inToolkitIdle; }

 private:
  void OnCloseEvent(wxCloseEvent& event);
  void OnMenuEvent(wxCommandEvent& event);
  void OnMoveOrSize(wxEvent& event);
  void OnMenuOpen(wxMenuEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // Keys go through the framework's pre-translation from the window with
  // the focus, then the accelerators of the active document type and of the
  // frame; true when one of them used the key.
  bool TranslateKey(const wxKeyEvent& event);
  bool TranslateAccelerators(MSG& msg);
  CFrameMenus m_menus;
  UINT m_resourceId = 0;
  bool m_placed = false;
  bool m_inToolkitIdle = false;
};

// Runs a command as the user's choice of it: routed from the main window,
// then posted messages and idle.
void RunHostCommand(UINT id);
