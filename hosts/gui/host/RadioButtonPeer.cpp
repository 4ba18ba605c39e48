#include "hosts/gui/host/RadioButtonPeer.h"

#include "platform/ui/Button.h"

// The toolkit cannot clear a radio button on its own, only by checking
// another of its group: the widgets are grouped as the model groups them
// (a WS_GROUP radio starts a group).
CRadioButtonPeer::CRadioButtonPeer(wxWindow* parent, CButton* button)
    : wxRadioButton(parent, wxID_ANY, ModelText(button), ModelPosition(button), ModelSize(button),
                    (button->GetStyle() & WS_GROUP) ? wxRB_GROUP : 0),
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
