#pragma once
// A check-list box: choosing and checking go to the model; items,
// selection and checks follow it.
#include <wx/checklst.h>

#include "hosts/gui/host/ControlPeer.h"

class CCheckListBox;

class CCheckListBoxPeer : public wxCheckListBox, public CControlPeer {
 public:
  CCheckListBoxPeer(wxWindow* parent, CCheckListBox* list);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};
