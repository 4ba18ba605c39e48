#pragma once
// Up-down arrows: each press steps the model, which writes its buddy.
// Drawn by the host as two stacked halves, since the toolkit's spin button
// lays its arrows side by side at a size no template rectangle holds.
#include <wx/spinbutt.h>

#include "hosts/gui/host/ControlPeer.h"

class CSpinButtonCtrl;
class wxMouseEvent;
class wxKeyEvent;

class CSpinButtonPeer : public wxSpinButtonBase, public CControlPeer {
 public:
  CSpinButtonPeer(wxWindow* parent, CSpinButtonCtrl* spin);
  wxWindow* Widget() override { return this; }

  int GetValue() const override { return m_value; }
  void SetValue(int value) override;

 protected:
  void SyncContent() override;
  wxSize DoGetBestSize() const override;

 private:
  void Paint();
  void Press(wxMouseEvent& event);
  void Key(wxKeyEvent& event);
  // Sends the step event the model's handlers answer.
  void Step(int delta);
  int m_value = 0;
  int m_pressed = 0;  // +1 upper half held, -1 lower half, 0 none
};
