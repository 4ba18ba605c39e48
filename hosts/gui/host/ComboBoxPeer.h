#pragma once
// A combo box: a drop-down list shows as a choice, a drop-down as an
// editable combo, an owner-drawn list as a list whose items (and closed
// field) the model draws. Picking an item or typing goes to the model.
#include <wx/panel.h>

#include "hosts/gui/host/ControlPeer.h"

class CComboBox;
class wxChoice;
class wxItemContainer;
class wxComboBox;
class wxOwnerDrawnComboBox;

class CComboBoxPeer : public wxPanel, public CControlPeer {
 public:
  CComboBoxPeer(wxWindow* parent, CComboBox* combo);
  wxWindow* Widget() override { return this; }
  // The widget the user picks in.
  wxWindow* Picker() const;

 protected:
  void SyncContent() override;

 private:
  // Tells the model how high the toolkit draws the closed combo.
  void ReportFieldHeight();
  void SyncList(wxItemContainer& list);

  wxChoice* m_choice = nullptr;
  wxComboBox* m_combo = nullptr;
  wxOwnerDrawnComboBox* m_drawn = nullptr;  // the owner-drawn list
};

// The model's items as the toolkit lists them.
class wxArrayString;
wxArrayString ComboItems(const CComboBox* combo);
