/*
 * Shows an owner-drawn framework button or static as a bare toolkit window whose look the model
 * draws. Mouse, focus and enabling changes only ask for a repaint; the paint handler then gathers
 * them into ODS_ flags and has the item drawn. A completed click or a released space key is passed
 * on to the model.
 */
#include "hosts/gui/host/OwnerDrawPeer.h"

#include <wx/dcclient.h>

#include "hosts/gui/host/OwnerItemPaint.h"
#include "platform/ui/Button.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Static.h"

bool COwnerDrawPeer::Shows(const CWnd* model) {
  return (dynamic_cast<const CButton*>(model) || dynamic_cast<const CStatic*>(model)) && AfxIsOwnerDrawn(model);
}

COwnerDrawPeer::COwnerDrawPeer(wxWindow* parent, CWnd* model)
    : wxWindow(parent, wxID_ANY, ModelPosition(model), ModelSize(model), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      CControlPeer(model) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  TrackFocus(this);
  Bind(wxEVT_PAINT, &COwnerDrawPeer::OnPaintEvent, this);
  Bind(wxEVT_LEFT_DOWN, &COwnerDrawPeer::OnLeftDown, this);
  // The second press of a quick pair arrives as a double click instead of a press, so without this
  // it would be lost.
  Bind(wxEVT_LEFT_DCLICK, &COwnerDrawPeer::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &COwnerDrawPeer::OnLeftUp, this);
  Bind(wxEVT_KEY_UP, &COwnerDrawPeer::OnKeyUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawPeer::OnCaptureLost, this);
  for (const auto type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
    Bind(type, [this](wxFocusEvent& event) {
      event.Skip();
      Refresh(false);
    });
  }
}

bool COwnerDrawPeer::AcceptsFocus() const {
  return dynamic_cast<const CButton*>(Model()) && wxWindow::AcceptsFocus();
}

void COwnerDrawPeer::Invalidate(const CRect* rect) {
  CControlPeer::Invalidate(rect);
  Refresh(false);
}

void COwnerDrawPeer::SyncContent() {
  // Compared with what the last paint showed, so a sync without a change causes no repaint.
  if (Model()->IsWindowEnabled() != m_shownEnabled) Refresh(false);
}

UINT COwnerDrawPeer::ItemState() const {
  UINT state = 0;
  if (!Model()->IsWindowEnabled()) state |= ODS_DISABLED;
  if (m_pressed) state |= ODS_SELECTED;
  if (HasFocus()) state |= ODS_FOCUS;
  return state;
}

void COwnerDrawPeer::OnPaintEvent(wxPaintEvent&) {
  // A paint handler must create this context even when it then draws nothing.
  wxPaintDC dc(this);
  if (!Model() || !Model()->m_hWnd) return;
  m_shownEnabled = Model()->IsWindowEnabled() != FALSE;
  PaintOwnerItem(dc, wxRect(GetClientSize()), Model(), -1, ItemState());
}

void COwnerDrawPeer::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  if (!Model() || !Model()->IsWindowEnabled()) return;
  if (AcceptsFocus()) SetFocus();
  m_pressed = true;
  if (!HasCapture()) CaptureMouse();
  Refresh(false);
}

void COwnerDrawPeer::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  if (HasCapture()) ReleaseMouse();
  // Letting go outside the window cancels the click. The flag is read here before it is cleared.
  const bool clicked = m_pressed && wxRect(GetClientSize()).Contains(event.GetPosition());
  m_pressed = false;
  Refresh(false);
  // Runs last, so the model's handler starts with the mouse released and the press ended.
  if (clicked) Click();
}

void COwnerDrawPeer::OnKeyUp(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_SPACE) {
    event.Skip();
    return;
  }
  Click();
}

void COwnerDrawPeer::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The button's release may never arrive here, so the press ends without a click.
  m_pressed = false;
  Refresh(false);
}

void COwnerDrawPeer::Click() {
  CWnd* model = Model();
  if (!model || !model->IsWindowEnabled()) return;
  UserAction action(*this);
  if (auto* button = dynamic_cast<CButton*>(model)) {
    // A static reports clicks only when its style asks for them.
    button->Click();
  } else if (auto* text = dynamic_cast<CStatic*>(model); text && (model->GetStyle() & SS_NOTIFY)) {
    text->Click();
  }
}
