#pragma once
// A docking pane of the framework in its frame: a panel that the frame's
// dock manager floats where the model floated the pane, lets the user dock
// at an edge, and shows and hides as ShowControlBar says; the view stays in
// the middle. Closing it hides it in the model too. It holds the pane's
// children: its controls, its toolbar on a strip of its own and its property
// grid, and passes the keys typed into its edit through the framework's
// pre-translation first, so that a key the pane performs acts once.
#include <wx/panel.h>
#include <wx/weakref.h>

#include "hosts/gui/host/WindowPeer.h"
#include "platform/core/Rect.h"
#include "platform/ui/WinMessages.h"

class CBCGPDockingControlBar;
class CEdit;
class wxAuiManager;
class wxAuiManagerEvent;
class wxAuiPaneInfo;
class wxFrame;
class wxTextCtrl;
class wxToolBar;

class CPanePeer : public wxPanel, public CWindowPeer {
 public:
  CPanePeer(wxFrame* frame, CBCGPDockingControlBar* pane);
  ~CPanePeer() override;

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  // The peer of a window inside the pane, nullptr for one it does not show.
  CWindowPeer* MakeChild(CWnd* wnd);
  // Whether the dock manager floats the pane now.
  bool IsFloatingNow() const;
  // Docks the pane at the frame's right edge, as a user dragging it there does.
  void DockRight();
  wxAuiManager* Manager() const { return m_manager; }

 protected:
  void DestroyWidget() override;

 private:
  CBCGPDockingControlBar* Pane() const;
  void OnSizeEvent(wxSizeEvent& event);
  void OnPaneClose(wxAuiManagerEvent& event);
  // Where the model floats the pane, on the toolkit's screen.
  wxRect FloatRectOnScreen() const;
  // The pane's info floats it there; the float rectangle is the one applied.
  void FloatAsModel(wxAuiPaneInfo& info);
  // The model learns whether the pane floats (and where) or is docked.
  void ReportPlacement();
  void PlaceToolStrip();
  void HookEditKeys(wxTextCtrl* widget, CEdit* edit);

  wxWeakRef<wxFrame> m_frame;
  wxAuiManager* m_manager;  // the frame's, which outlives the panel
  CRect m_floatRect;  // the model's float rectangle last applied or reported
  wxWeakRef<wxToolBar> m_strip;
  HWND m_toolBar = nullptr;
};

// The factory of the window host: docking panes in a frame, the windows
// inside them, and property grids anywhere.
CWindowPeer* MakeDockingPanePeer(CWnd* wnd, CWindowPeer* parent);
