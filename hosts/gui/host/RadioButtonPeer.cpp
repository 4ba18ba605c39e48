#include "hosts/gui/host/RadioButtonPeer.h"

#include "platform/ui/Button.h"

CRadioButtonPeer::CRadioButtonPeer(wxWindow* parent, CButton* button)
    : wxRadioButton(parent, wxID_ANY, ModelText(button), ModelPosition(button), ModelSize(button), wxRB_SINGLE),
      CControlPeer(button) {
  TrackFocus(this);
  Bind(wxEVT_RADIOBUTTON, [this, button](wxCommandEvent&) {
    UserAction action(*this);
    button->Click();
  });
}

void CRadioButtonPeer::SyncContent() {
  auto* button = static_cast<CButton*>(Model());
  const wxString text = ModelText(button);
  if (GetLabel() != text) SetLabel(text);
  const bool checked = button->GetCheck() == BST_CHECKED;
  if (GetValue() != checked) SetValue(checked);
}
