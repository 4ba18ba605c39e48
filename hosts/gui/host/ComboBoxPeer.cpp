/*
 * Shows a model combo box as one of three toolkit widgets inside a panel, chosen once in the
 * constructor from the model's style. Picks and typed text go to the model through ChooseItem and
 * TypeText, and SyncContent copies items, selection and text back, writing only differences. The
 * closed field's height also flows to the model, so that its layout matches what the toolkit
 * draws.
 */
#include "hosts/gui/host/ComboBoxPeer.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/odcombo.h>
#include <wx/sizer.h>

#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/OwnerDraw.h"

namespace {

// The closed combo's height: the template gives the open list's.
wxSize ClosedSize(const CComboBox* combo) { return wxSize(ModelSize(combo).x, -1); }

// An owner-drawn list: the model draws each item, and the closed field.
class COwnerDrawnList : public wxOwnerDrawnComboBox {
 public:
  COwnerDrawnList(wxWindow* parent, CComboBox* combo)
      : wxOwnerDrawnComboBox(parent, wxID_ANY, wxString(), wxDefaultPosition, ClosedSize(combo), ComboItems(combo),
                             wxCB_READONLY),
        m_model(combo) {}

  // Translates the toolkit's paint flags into the framework's owner-draw states, so the model's
  // drawing code can tell a selected item, the closed field and a disabled control apart.
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
    UINT state = 0;
    if (flags & wxODCB_PAINTING_SELECTED) state |= ODS_SELECTED;
    if (flags & wxODCB_PAINTING_CONTROL) state |= ODS_COMBOBOXEDIT;
    if (!m_model->IsWindowEnabled()) state |= ODS_DISABLED;
    PaintOwnerItem(dc, rect, m_model, item, state);
  }
  wxCoord OnMeasureItem(size_t) const override { return GetCharHeight() + 6; }

 private:
  CComboBox* m_model;
};

}  // namespace

wxArrayString ComboItems(const CComboBox* combo) {
  wxArrayString items;
  for (int i = 0; i < combo->GetCount(); ++i) {
    CString text;
    combo->GetLBText(i, text);
    items.Add(wxString::FromUTF8(text.str()));
  }
  return items;
}

// Exactly one of m_drawn, m_choice and m_combo is set here, and the other methods rely on that.
// The owner-drawn test must come first, since such a list is a drop-down list too.
CComboBoxPeer::CComboBoxPeer(wxWindow* parent, CComboBox* combo)
    : wxPanel(parent, wxID_ANY, ModelPosition(combo), ModelSize(combo)), CControlPeer(combo) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  if (combo->IsDropDownList() && AfxIsOwnerDrawn(combo)) {
    auto* list = new COwnerDrawnList(this, combo);
    list->Bind(wxEVT_COMBOBOX, [this, combo](wxCommandEvent& event) {
      UserAction action(*this);
      combo->ChooseItem(event.GetSelection());
    });
    m_drawn = list;
    sizer->Add(list, 0, wxEXPAND);
  } else if (combo->IsDropDownList()) {
    m_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, ClosedSize(combo), ComboItems(combo));
    m_choice->Bind(wxEVT_CHOICE, [this, combo](wxCommandEvent& event) {
      UserAction action(*this);
      combo->ChooseItem(event.GetSelection());
    });
    sizer->Add(m_choice, 0, wxEXPAND);
  } else {
    m_combo = new wxComboBox(this, wxID_ANY, ModelText(combo), wxDefaultPosition, ClosedSize(combo),
                             ComboItems(combo));
    m_combo->Bind(wxEVT_COMBOBOX, [this, combo](wxCommandEvent& event) {
      UserAction action(*this);
      combo->ChooseItem(event.GetSelection());
    });
    m_combo->Bind(wxEVT_TEXT, [this, combo](wxCommandEvent&) {
      // Text that already equals the model's is not sent back, which stops an echo when the field
      // merely caught up with the model.
      if (m_combo->GetValue() == ModelText(combo)) return;
      UserAction action(*this);
      combo->TypeText(m_combo->GetValue().utf8_string().c_str());
    });
    sizer->Add(m_combo, 0, wxEXPAND);
  }
  // Focus is tracked on the inner widget, as that is what the user works in, not the panel around
  // it.
  TrackFocus(Picker());
  SetSizer(sizer);
  ReportFieldHeight();
}

void CComboBoxPeer::ReportFieldHeight() {
  // The toolkit's closed combo is taller than the framework's default: the model lays out with its height.
  auto* combo = static_cast<CComboBox*>(Model());
  const int field = Picker()->GetBestSize().y - kComboBorders;
  // Set only on a real change, as this runs at each sync; a result of zero or less is ignored.
  if (combo && field > 0 && combo->GetItemHeight(-1) != field) combo->SetItemHeight(-1, static_cast<UINT>(field));
}

wxWindow* CComboBoxPeer::Picker() const {
  if (m_drawn) return m_drawn;
  return m_choice ? static_cast<wxWindow*>(m_choice) : static_cast<wxWindow*>(m_combo);
}

void CComboBoxPeer::SyncList(wxItemContainer& list) {
  auto* combo = static_cast<CComboBox*>(Model());
  const wxArrayString items = ComboItems(combo);
  // The items go first, because Set drops the selection. A model without a selection gives -1,
  // which clears the widget's.
  if (list.GetStrings() != items) list.Set(items);
  if (list.GetSelection() != combo->GetCurSel()) list.SetSelection(combo->GetCurSel());
}

void CComboBoxPeer::SyncContent() {
  ReportFieldHeight();  // the model's font may have changed it
  auto* combo = static_cast<CComboBox*>(Model());
  if (m_drawn) {
    SyncList(*m_drawn);
    return;
  }
  if (m_choice) {
    SyncList(*m_choice);
    return;
  }
  const wxArrayString items = ComboItems(combo);
  if (m_combo->GetStrings() != items) m_combo->Set(items);
  // With no item selected the field may hold free text, so the widget's selection is left alone.
  if (combo->GetCurSel() >= 0 && m_combo->GetSelection() != combo->GetCurSel()) {
    m_combo->SetSelection(combo->GetCurSel());
  }
  const wxString text = ModelText(combo);
  // The text comes last because selecting an item also changes the field. ChangeValue, unlike
  // SetValue, sends no wxEVT_TEXT.
  if (m_combo->GetValue() != text) m_combo->ChangeValue(text);
}
