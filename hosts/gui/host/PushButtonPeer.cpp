#include "hosts/gui/host/PushButtonPeer.h"

#include "platform/ui/Button.h"

CPushButtonPeer::CPushButtonPeer(wxWindow* parent, CButton* button)
    : wxButton(parent, wxID_ANY, ModelText(button), ModelPosition(button),
               ModelSize(button)),
      CControlPeer(button) {
  if (button->GetButtonStyle() == BS_DEFPUSHBUTTON) SetDefault();
  TrackFocus(this);
  Bind(wxEVT_BUTTON, [this, button](wxCommandEvent&) {
    UserAction action(*this);
    button->Click();
  });
}

void CPushButtonPeer::SyncContent() {
  const wxString text = ModelText(Model());
  if (GetLabel() != text) SetLabel(text);
}
