#pragma once
// Up-down arrows: each press steps the model, which writes its buddy.
#include <wx/spinbutt.h>

#include "hosts/gui/host/ControlPeer.h"

class CSpinButtonCtrl;

class CSpinButtonPeer : public wxSpinButton, public CControlPeer {
 public:
  CSpinButtonPeer(wxWindow* parent, CSpinButtonCtrl* spin);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
