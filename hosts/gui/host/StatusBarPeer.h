#pragma once
// A frame's status bar: the framework's panes (width, stretch, text).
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
};
