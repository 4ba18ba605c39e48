#include "hosts/gui/host/PushButtonPeer.h"

#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/gdi/Icon.h"
#include "platform/ui/Button.h"

CPushButtonPeer::CPushButtonPeer(wxWindow* parent, CButton* button)
    // Exact fit: the template's rectangle, not the theme's default button size.
    : wxButton(parent, wxID_ANY, ModelText(button), ModelPosition(button), ModelSize(button), wxBU_EXACTFIT),
      CControlPeer(button) {
  if (button->GetButtonStyle() == BS_DEFPUSHBUTTON) SetDefault();
  TrackFocus(this);
  Bind(wxEVT_BUTTON, [this, button](wxCommandEvent&) {
    UserAction action(*this);
    button->Click();
  });
}

void CPushButtonPeer::SyncContent() {
  const wxString text = ModelText(Model());
  if (GetLabel() != text) SetLabel(text);
  // An icon button shows its icon (arrows of an up-down frame).
  const HICON icon = static_cast<CButton*>(Model())->GetIcon();
  if (icon == m_shownIcon) return;
  m_shownIcon = icon;
  const wxBitmap bitmap = BitmapOfIcon(IconImage(icon));
  SetBitmap(bitmap.IsOk() ? wxBitmapBundle(bitmap) : wxBitmapBundle());
}
