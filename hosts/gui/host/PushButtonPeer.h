#pragma once
// A push button (the default one marked as such); a press clicks the model.
#include <wx/button.h>

#include "hosts/gui/host/ControlPeer.h"

class CButton;

class CPushButtonPeer : public wxButton, public CControlPeer {
 public:
  CPushButtonPeer(wxWindow* parent, CButton* button);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;

 private:
  const void* m_shownIcon = nullptr;
};
