/*
 * Draws an up and a down arrow and turns mouse presses and arrow keys into steps of the model.
 * Both kinds of input go through Step, which sends a spin event to the widget itself; the handlers
 * bound in the constructor veto that event and step the model instead. The widget's own value
 * changes only in SetValue, which SyncContent calls when the model's position differs.
 */
#include "hosts/gui/host/SpinButtonPeer.h"

#include <algorithm>
#include <array>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "platform/ui/SpinButtonCtrl.h"

namespace {

void Arrow(wxDC& dc, const wxRect& half, bool up) {
  // The width is rounded down to an even number so that the tip sits exactly in the middle, and
  // the height is half of it. A half of 12 by 8 gives min(8, 8) = 8, so an arrow 8 wide and 4
  // high; a tiny half still gets 2 by 1.
  const int w = std::max(2, std::min(half.width - 4, 2 * (half.height - 4)) / 2 * 2);
  const int h = std::max(1, w / 2);
  const int x = half.x + (half.width - w) / 2, y = half.y + (half.height - h) / 2;
  const std::array<wxPoint, 3> points =
      up ? std::array<wxPoint, 3>{wxPoint(x, y + h), wxPoint(x + w, y + h), wxPoint(x + w / 2, y)}
         : std::array<wxPoint, 3>{wxPoint(x, y), wxPoint(x + w, y), wxPoint(x + w / 2, y + h)};
  dc.DrawPolygon(3, points.data());
}

}  // namespace

CSpinButtonPeer::CSpinButtonPeer(wxWindow* parent, CSpinButtonCtrl* spin) : CControlPeer(spin) {
  wxControl::Create(parent, wxID_ANY, ModelPosition(spin), ModelSize(spin), wxBORDER_NONE | wxWANTS_CHARS);
  // The buffered paint context in Paint needs this style, which also stops the toolkit from
  // erasing the background first and causing flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The model keeps the position (and wraps it); the widget's own change is refused.
  auto step = [this, spin](wxSpinEvent& event, int delta) {
    event.Veto();
    UserAction action(*this);
    spin->Step(delta);
  };
  Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& event) { step(event, +1); });
  Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& event) { step(event, -1); });
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  Bind(wxEVT_LEFT_DOWN, &CSpinButtonPeer::Press, this);
  // The second press of a quick pair arrives as a double click, not as another left down, and
  // would otherwise make no step.
  Bind(wxEVT_LEFT_DCLICK, &CSpinButtonPeer::Press, this);
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
    m_pressed = 0;
    if (HasCapture()) ReleaseMouse();
    Refresh(false);
  });
  // The toolkit expects a window that captures the mouse to handle losing it; no button release
  // may follow, so the pressed half is let go here.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    m_pressed = 0;
    Refresh(false);
  });
  Bind(wxEVT_KEY_DOWN, &CSpinButtonPeer::Key, this);
}

wxSize CSpinButtonPeer::DoGetBestSize() const { return wxSize(12, 16); }

void CSpinButtonPeer::SetValue(int value) {
  m_value = std::clamp(value, GetMin(), GetMax());
  Refresh(false);
}

void CSpinButtonPeer::Paint() {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  const wxSize size = GetClientSize();
  const int upperHeight = size.y / 2;
  const wxRect upper(0, 0, size.x, upperHeight), lower(0, upperHeight, size.x, size.y - upperHeight);
  wxRendererNative& renderer = wxRendererNative::Get();
  const int disabled = IsEnabled() ? 0 : int{wxCONTROL_DISABLED};
  renderer.DrawPushButton(this, dc, upper, disabled | (m_pressed > 0 ? int{wxCONTROL_PRESSED} : 0));
  renderer.DrawPushButton(this, dc, lower, disabled | (m_pressed < 0 ? int{wxCONTROL_PRESSED} : 0));
  const wxColour ink = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
  dc.SetPen(wxPen(ink));
  dc.SetBrush(wxBrush(ink));
  Arrow(dc, upper, true);
  Arrow(dc, lower, false);
}

void CSpinButtonPeer::Press(wxMouseEvent& event) {
  if (!IsEnabled()) return;
  // The same split as in Paint: at a height of 17 the upper half has rows 0 to 7 and the lower one
  // rows 8 to 16.
  m_pressed = event.GetY() < GetClientSize().y / 2 ? +1 : -1;
  // With the capture, the release reaches this window even after the pointer has left it; without
  // it the half could stay drawn as pressed.
  if (!HasCapture()) CaptureMouse();
  Refresh(false);
  Step(m_pressed);
}

void CSpinButtonPeer::Key(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_UP) {
    Step(+1);
  } else if (event.GetKeyCode() == WXK_DOWN) {
    Step(-1);
  } else {
    event.Skip();
  }
}

void CSpinButtonPeer::Step(int delta) {
  wxSpinEvent event(delta > 0 ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
  event.SetEventObject(this);
  event.SetPosition(m_value + delta);
  ProcessWindowEvent(event);
}

void CSpinButtonPeer::SyncContent() {
  auto* spin = static_cast<CSpinButtonCtrl*>(Model());
  int lower = 0, upper = 0;
  spin->GetRange(lower, upper);
  // The model's range may run downwards: 100 to 0 is set here as 0 to 100.
  const int low = std::min(lower, upper), high = std::max(lower, upper);
  if (GetMin() != low || GetMax() != high) SetRange(low, std::max(low + 1, high));
  // Clamped to the widget's range, so the range has to be set first.
  const int pos = std::clamp(spin->GetPos(), GetMin(), GetMax());
  if (GetValue() != pos) SetValue(pos);
}
