#pragma once
// A radio button showing the model's check; a click goes to the model,
// which checks it and clears the rest of its group.
#include <wx/radiobut.h>

#include "hosts/gui/host/ControlPeer.h"

class CButton;

class CRadioButtonPeer : public wxRadioButton, public CControlPeer {
 public:
  CRadioButtonPeer(wxWindow* parent, CButton* button);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
