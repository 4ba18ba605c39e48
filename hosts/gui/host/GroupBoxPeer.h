#pragma once
// A group box: a frame with its caption around other controls.
#include <wx/statbox.h>

#include "hosts/gui/host/ControlPeer.h"

class CGroupBoxPeer : public wxStaticBox, public CControlPeer {
 public:
  CGroupBoxPeer(wxWindow* parent, CWnd* model);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
