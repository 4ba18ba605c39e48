#pragma once
// A check box (two or three states); a click goes to the model, whose
// state the box then shows.
#include <wx/checkbox.h>

#include "hosts/gui/host/ControlPeer.h"

class CButton;

class CCheckBoxPeer : public wxCheckBox, public CControlPeer {
 public:
  CCheckBoxPeer(wxWindow* parent, CButton* button);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
