/*
 * Shows a framework list box in a wxListBox. Clicks go to the model through ClickItem, and
 * SyncContent brings the model's items and selection back to the widget, so the model decides what
 * is selected.
 */
#include "hosts/gui/host/ListBoxPeer.h"

#include "platform/ui/ListBox.h"

long ListStyleOf(const CListBox* list) {
  long style = wxLB_NEEDED_SB;
  // Multiple selection is tested first, so it wins when both style bits are set.
  if (list->GetStyle() & LBS_MULTIPLESEL) {
    style |= wxLB_MULTIPLE;
  } else if (list->GetStyle() & LBS_EXTENDEDSEL) {
    style |= wxLB_EXTENDED;
  } else {
    style |= wxLB_SINGLE;
  }
  return style;
}

wxArrayString ListItemsOf(const CListBox* list) {
  wxArrayString items;
  for (int i = 0; i < list->GetCount(); ++i) items.Add(wxString::FromUTF8(list->GetItemText(i).str()));
  return items;
}

void SyncListSelection(wxListBox& widget, const CListBox& list) {
  const wxArrayString items = ListItemsOf(&list);
  // Refilling drops the widget's selection, so it is done only when the items differ; the loop
  // then changes only rows whose state is wrong.
  if (widget.GetStrings() != items) widget.Set(items);
  for (int i = 0; i < list.GetCount(); ++i) {
    const bool selected = list.IsMultiSelect() ? list.GetSel(i) > 0 : list.GetCurSel() == i;
    if (widget.IsSelected(i) == selected) continue;
    if (selected) {
      widget.SetSelection(i);
    } else {
      widget.Deselect(i);
    }
  }
}

CListBoxPeer::CListBoxPeer(wxWindow* parent, CListBox* list)
    : wxListBox(parent, wxID_ANY, ModelPosition(list), ModelSize(list), ListItemsOf(list), ListStyleOf(list)),
      CControlPeer(list) {
  TrackFocus(this);
  Bind(wxEVT_LISTBOX, [this, list](wxCommandEvent& event) {
    UserAction action(*this);
    list->ClickItem(event.GetSelection());
  });
}

void CListBoxPeer::SyncContent() { SyncListSelection(*this, *static_cast<CListBox*>(Model())); }
