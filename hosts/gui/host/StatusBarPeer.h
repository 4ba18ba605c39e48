#pragma once
// A frame's status bar: the framework's panes (width, stretch, text). A
// pane of fixed width grows to show its whole text (a gesture's place and
// size, a prompt) and keeps the widest it needed, so the panes do not jump.
#include <vector>

#include <wx/statusbr.h>

#include "hosts/gui/host/WindowPeer.h"

class CStatusBar;
class wxFrame;

class CStatusBarPeer : public wxStatusBar, public CWindowPeer {
 public:
  CStatusBarPeer(wxFrame* frame, CStatusBar* bar);

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  void Invalidate(const CRect*) override { SyncFromModel(); }
  void DestroyWidget() override;

 private:
  std::vector<int> m_widths;
};
