#pragma once
// A list box: choosing goes to the model; the model's items and selection
// are shown.
#include <wx/listbox.h>

#include "hosts/gui/host/ControlPeer.h"

class CListBox;

class CListBoxPeer : public wxListBox, public CControlPeer {
 public:
  CListBoxPeer(wxWindow* parent, CListBox* list);
  wxWindow* Widget() override { return this; }

 protected:
  void SyncContent() override;
};

// Shared with the check list: the widget's style, items and selection from the model.
long ListStyleOf(const CListBox* list);
wxArrayString ListItemsOf(const CListBox* list);
void SyncListSelection(wxListBox& widget, const CListBox& list);
