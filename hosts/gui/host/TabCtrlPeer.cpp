/*
 * Mirrors a tab control's items as notebook tabs over empty panels. A user's pick goes to the
 * model's ChooseItem; SyncContent rebuilds the tabs when their count or texts differ, then follows
 * the model's selection.
 */
#include "hosts/gui/host/TabCtrlPeer.h"

#include <wx/panel.h>

#include "platform/ui/TabCtrl.h"

CTabCtrlPeer::CTabCtrlPeer(wxWindow* parent, CTabCtrl* tabs)
    : wxNotebook(parent, wxID_ANY, ModelPosition(tabs), ModelSize(tabs)), CControlPeer(tabs) {
  // Behind the controls the dialog shows on it.
  Lower();
  Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this, tabs](wxBookCtrlEvent& event) {
    // A change that only repeats the model's selection, or comes during a user action, is not
    // reported.
    if (event.GetSelection() == tabs->GetCurSel() || InUserAction()) return;
    UserAction action(*this);
    tabs->ChooseItem(event.GetSelection());
  });
}

void CTabCtrlPeer::SyncContent() {
  auto* tabs = static_cast<CTabCtrl*>(Model());
  const int count = tabs->GetItemCount();
  bool same = static_cast<int>(GetPageCount()) == count;
  for (int i = 0; same && i < count; ++i) {
    same = GetPageText(static_cast<size_t>(i)) == wxString::FromUTF8(tabs->GetItemText(i).str());
  }
  if (!same) {
    DeleteAllPages();
    for (int i = 0; i < count; ++i) {
      AddPage(new wxPanel(this), wxString::FromUTF8(tabs->GetItemText(i).str()));
    }
  }
  // Unlike SetSelection, ChangeSelection sends no page events, so the model is not told of its own
  // choice.
  if (tabs->GetCurSel() >= 0 && GetSelection() != tabs->GetCurSel()) ChangeSelection(static_cast<size_t>(tabs->GetCurSel()));
}
