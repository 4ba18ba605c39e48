/*
 * Ties a wxCheckBox to its model button. A user's click is passed on with Click, and SyncContent
 * copies the label and state back, writing only what differs.
 */
#include "hosts/gui/host/CheckBoxPeer.h"

#include "platform/ui/Button.h"

namespace {

bool IsThreeState(const CButton* button) {
  const UINT style = button->GetButtonStyle();
  return style == BS_3STATE || style == BS_AUTO3STATE;
}

}  // namespace

CCheckBoxPeer::CCheckBoxPeer(wxWindow* parent, CButton* button)
    : wxCheckBox(parent, wxID_ANY, ModelText(button), ModelPosition(button), ModelSize(button),
                 IsThreeState(button) ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : wxCHK_2STATE),
      CControlPeer(button) {
  TrackFocus(this);
  Bind(wxEVT_CHECKBOX, [this, button](wxCommandEvent&) {
    UserAction action(*this);
    button->Click();
  });
}

void CCheckBoxPeer::SyncContent() {
  auto* button = static_cast<CButton*>(Model());
  const wxString text = ModelText(button);
  if (GetLabel() != text) SetLabel(text);
  const int check = button->GetCheck();
  // The undetermined state is used only if the box was created with three states, as wxWidgets
  // rejects it on a two-state box.
  const wxCheckBoxState state = check == BST_CHECKED ? wxCHK_CHECKED
                                : check == BST_INDETERMINATE && Is3State() ? wxCHK_UNDETERMINED
                                                                          : wxCHK_UNCHECKED;
  // Set3StateValue raises no wxEVT_CHECKBOX, so syncing does not click the model again.
  if (Get3StateValue() != state) Set3StateValue(state);
}
