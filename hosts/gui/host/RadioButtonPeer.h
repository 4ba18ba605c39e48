#pragma once
// A radio button; the model keeps its group, so the widget stands alone
// and shows the model's check.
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
