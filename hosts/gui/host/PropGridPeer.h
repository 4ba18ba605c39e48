#pragma once
// A property grid of the framework on the toolkit's grid: its sections and
// values in the model's order (flat in alphabetic mode), options as a
// drop-down, colours with a picker, flags as a check box, the description
// area under it. What the user enters goes through the model's
// SetPropertyText, so the model validates it and tells the owner; the grid
// then shows the model again (a refused entry springs back). A right click
// selects the item and asks the model for its context menu.
#include <string>

#include <wx/propgrid/manager.h>

#include "hosts/gui/host/WindowPeer.h"

class CBCGPProp;
class CBCGPPropList;
class wxPGProperty;
class wxPropertyGridEvent;

class CPropGridPeer : public wxPropertyGridManager, public CWindowPeer {
 public:
  CPropGridPeer(wxWindow* parent, CBCGPPropList* list);

  wxWindow* Widget() override { return this; }
  void SyncFromModel() override;
  void Invalidate(const CRect*) override { SyncFromModel(); }

  // The grid's row of a model item, nullptr when it is not shown.
  wxPGProperty* RowOf(const CBCGPProp* prop) const;
  // A user's entry in a row, as typing it and pressing Enter would make it.
  void Enter(wxPGProperty* row, const wxString& text);

 private:
  CBCGPPropList* List() const;
  // The items, their kinds and options as one text: a change means new rows.
  std::string Structure() const;
  // Rows anew for the items as the structure (just taken) describes them.
  void Rebuild(std::string structure);
  void SyncValues();
  void SyncSelection();
  void SyncDescriptionArea();
  // The model item of a row, nullptr when the model no longer has it.
  CBCGPProp* ItemOf(wxPGProperty* row) const;
  // The model learns where each row shows, so its hit tests find them.
  void PlaceRows();
  void OnChanged(wxPropertyGridEvent& event);
  void OnSelected(wxPropertyGridEvent& event);
  void OnRightClick(wxPropertyGridEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  // After the grid's own event is over: the rows follow the model again.
  void SyncLater();

  std::string m_structure;
  bool m_syncPending = false;
  bool m_syncing = false;
  bool m_reselectPending = false;
};

// The text a row's value stands for in the model (a colour as its decimal COLORREF).
wxString RowText(wxPGProperty* row);
