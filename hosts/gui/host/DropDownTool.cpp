#include "hosts/gui/host/DropDownTool.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/weakref.h>

namespace {
// Room around the picture, as the strip's own buttons leave it, and the arrow's width.
constexpr int kPadding = 6;
constexpr int kArrowWidth = 14;
}  // namespace

CDropDownTool::CDropDownTool(wxWindow* strip, int id, const wxBitmap& picture, const wxString& tip)
    : m_picture(picture), m_disabled(picture.IsOk() ? picture.ConvertToDisabled() : picture) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(strip, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
  SetInitialSize(DoGetBestSize());
  SetToolTip(tip);
  Bind(wxEVT_PAINT, &CDropDownTool::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CDropDownTool::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CDropDownTool::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CDropDownTool::OnLeftUp, this);
  Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent&) { OnHover(true); });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { OnHover(false); });
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndPress(); });
}

wxSize CDropDownTool::DoGetBestSize() const {
  const wxSize image = m_picture.IsOk() ? m_picture.GetSize() : wxSize(16, 16);
  return wxSize(image.x + 2 * kPadding + kArrowWidth, image.y + 2 * kPadding);
}

wxRect CDropDownTool::ArrowRect() const {
  const wxSize size = GetClientSize();
  return wxRect(size.x - kArrowWidth, 0, kArrowWidth, size.y);
}

wxPoint CDropDownTool::MenuPlace() const { return ClientToScreen(wxPoint(0, GetClientSize().y)); }

void CDropDownTool::SetDropped(bool dropped) {
  m_dropped = dropped;
  Refresh();
}

void CDropDownTool::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  wxRendererNative& renderer = wxRendererNative::Get();
  const bool down = m_pressed || m_dropped;
  int flags = 0;
  if (!IsEnabled()) flags |= wxCONTROL_DISABLED;
  if (down) flags |= wxCONTROL_PRESSED;
  if (m_hover && IsEnabled()) flags |= wxCONTROL_CURRENT;
  if (down || (m_hover && IsEnabled())) renderer.DrawPushButton(this, dc, wxRect(size), flags);
  const wxBitmap& picture = IsEnabled() ? m_picture : m_disabled;
  if (picture.IsOk()) {
    const int shift = down ? 1 : 0;
    const int x = (size.x - kArrowWidth - picture.GetWidth()) / 2 + shift;
    const int y = (size.y - picture.GetHeight()) / 2 + shift;
    dc.DrawBitmap(picture, x, y, true);
  }
  renderer.DrawDropArrow(this, dc, ArrowRect(), flags & wxCONTROL_DISABLED);
}

void CDropDownTool::OnLeftDown(wxMouseEvent& event) {
  if (!IsEnabled()) return;
  m_pressed = true;
  m_onArrow = ArrowRect().Contains(event.GetPosition());
  if (!HasCapture()) CaptureMouse();
  Refresh();
}

void CDropDownTool::OnLeftUp(wxMouseEvent& event) {
  if (!m_pressed) return;
  EndPress();
  if (!IsEnabled()) return;
  if (m_onArrow) {
    // The menu opens once the button is up and its event handled: GTK does
    // not keep a menu that pops up while the button that asked for it is down.
    if (ArrowRect().Contains(event.GetPosition())) CallAfter([this] { Send(wxEVT_TOOL_DROPDOWN); });
    return;
  }
  const wxRect picture(0, 0, GetClientSize().x - kArrowWidth, GetClientSize().y);
  if (picture.Contains(event.GetPosition())) Send(wxEVT_TOOL);
}

void CDropDownTool::EndPress() {
  m_pressed = false;
  if (HasCapture()) ReleaseMouse();
  Refresh();
}

void CDropDownTool::OnHover(bool inside) {
  m_hover = inside;
  Refresh();
  // The strip's fly-by: the prompt of the button under the pointer, none once it leaves.
  wxCommandEvent fly(wxEVT_TOOL_ENTER, GetParent()->GetId());
  fly.SetEventObject(GetParent());
  fly.SetInt(inside ? GetId() : -1);
  GetParent()->ProcessWindowEvent(fly);
}

void CDropDownTool::Send(wxEventType type) {
  // The command may rebuild the strip, and this button with it.
  wxWeakRef<CDropDownTool> self(this);
  wxCommandEvent event(type, GetId());
  event.SetEventObject(this);
  GetParent()->ProcessWindowEvent(event);
  if (self) Refresh();
}
