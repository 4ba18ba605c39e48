#pragma once
// An MDI child frame around one view; activating it activates the
// framework's child, closing it asks the framework to close it.
#include <wx/mdi.h>

#include "hosts/gui/host/MenuBuilder.h"
#include "hosts/gui/host/WindowPeer.h"

class CMDIChildWnd;

class CChildFrameWindow : public wxMDIChildFrame, public CWindowPeer {
 public:
  CChildFrameWindow(wxMDIParentFrame* parent, CMDIChildWnd* child);

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  wxString TitleText() const override;
  // The menu of the child's document type, once its document is known.
  void UpdateMenus();
  // Brings this frame to the toolkit's front when it is the framework's
  // active child.
  void FollowFrameworkActivation();

 private:
  void OnCloseEvent(wxCloseEvent& event);
  void OnActivateEvent(wxActivateEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  void ResolveMenu();
  CFrameMenus m_menus;
  bool m_menuResolved = false;
};
