#pragma once
// An edit: what the user types becomes the model's text (EN_CHANGE); the
// model's text, set by data exchange or handlers, is shown.
#include <wx/textctrl.h>

#include "hosts/gui/host/ControlPeer.h"

class CEdit;

class CEditPeer : public wxTextCtrl, public CControlPeer {
 public:
  CEditPeer(wxWindow* parent, CEdit* edit);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
