#include "hosts/gui/host/SpinButtonPeer.h"

#include "platform/ui/SpinButtonCtrl.h"

CSpinButtonPeer::CSpinButtonPeer(wxWindow* parent, CSpinButtonCtrl* spin)
    : wxSpinButton(parent, wxID_ANY, ModelPosition(spin), ModelSize(spin), wxSP_VERTICAL | wxSP_ARROW_KEYS),
      CControlPeer(spin) {
  // The model keeps the position (and wraps it); the widget's own change is refused.
  auto step = [this, spin](wxSpinEvent& event, int delta) {
    event.Veto();
    UserAction action(*this);
    spin->Step(delta);
  };
  Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& event) { step(event, +1); });
  Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& event) { step(event, -1); });
}

void CSpinButtonPeer::SyncContent() {
  auto* spin = static_cast<CSpinButtonCtrl*>(Model());
  int lower = 0, upper = 0;
  spin->GetRange(lower, upper);
  const int low = std::min(lower, upper), high = std::max(lower, upper);
  if (GetMin() != low || GetMax() != high) SetRange(low, std::max(low + 1, high));
  const int pos = std::clamp(spin->GetPos(), GetMin(), GetMax());
  if (GetValue() != pos) SetValue(pos);
}
