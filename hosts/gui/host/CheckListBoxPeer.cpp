/*
 * Passes selections and check clicks in a wxCheckListBox to the model, then SyncContent brings the
 * widget in line with what the model decided.
 */
#include "hosts/gui/host/CheckListBoxPeer.h"

#include "hosts/gui/host/ListBoxPeer.h"
#include "platform/ui/CheckListBox.h"

CCheckListBoxPeer::CCheckListBoxPeer(wxWindow* parent, CCheckListBox* list)
    : wxCheckListBox(parent, wxID_ANY, ModelPosition(list), ModelSize(list), ListItemsOf(list), ListStyleOf(list)),
      CControlPeer(list) {
  TrackFocus(this);
  Bind(wxEVT_LISTBOX, [this, list](wxCommandEvent& event) {
    UserAction action(*this);
    list->ClickItem(event.GetSelection());
  });
  Bind(wxEVT_CHECKLISTBOX, [this, list](wxCommandEvent& event) {
    UserAction action(*this);
    list->ClickCheck(event.GetSelection());
  });
}

void CCheckListBoxPeer::SyncContent() {
  auto* list = static_cast<CCheckListBox*>(Model());
  SyncListSelection(*this, *list);
  for (int i = 0; i < list->GetCount(); ++i) {
    // An item here is just checked or unchecked, so any nonzero model state shows as checked.
    const bool checked = list->GetCheck(i) != 0;
    // Check raises no event, so this does not reach ClickCheck.
    if (IsChecked(static_cast<unsigned>(i)) != checked) Check(static_cast<unsigned>(i), checked);
  }
}
