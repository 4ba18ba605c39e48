/*
 * Carries state between a framework window and its toolkit widget in both directions. Text,
 * enabling and visibility flow from the model through SyncFromModel, while sizes and close
 * requests flow back through ReportGeometry and CloseTopLevel. ModelDestroyed cuts the link before
 * the widget goes.
 */
#include "hosts/gui/host/WindowPeer.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "hosts/gui/host/FrameStaticPeer.h"
#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "platform/ui/Wnd.h"

void CWindowPeer::SyncTextAndState() {
  if (!m_model) return;
  wxWindow* widget = Widget();
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(widget)) {
    const wxString title = TitleText();
    // Setting only what differs avoids needless toolkit work and events.
    if (top->GetTitle() != title) top->SetTitle(title);
  }
  const bool enabled = m_model->IsWindowEnabled() != FALSE;
  if (widget->IsThisEnabled() != enabled) widget->Enable(enabled);
}

wxString CWindowPeer::TitleText() const { return ModelText(m_model); }

void CWindowPeer::SyncFromModel() {
  if (!m_model) return;
  SyncTextAndState();
  const bool visible = (m_model->GetStyle() & WS_VISIBLE) != 0;
  if (Widget()->IsShown() != visible) Widget()->Show(visible);
}

void CWindowPeer::Invalidate(const CRect* rect) {
  if (rect) {
    const wxRect area(rect->left, rect->top, rect->Width(), rect->Height());
    Widget()->RefreshRect(area, false);
  } else {
    Widget()->Refresh(false);
  }
}

void CWindowPeer::Drawn(const CRecordingDC& dc, bool paint) {
  if (paint && m_model) CFrameStaticPeer::DialogPainted(m_model, dc);
}

void CWindowPeer::ModelDestroyed() {
  // Cleared first, so events that reach the widget while it is being destroyed find no model.
  m_model = nullptr;
  DestroyWidget();
}

void CWindowPeer::DestroyWidget() { Widget()->Destroy(); }

void CWindowPeer::ReportGeometry(const CRect& rect) {
  // An unchanged rectangle ends here, which stops size reports from going round in a circle. The
  // flag is up only during MoveWindow, so code called from it can recognise the echo.
  if (!m_model || !m_model->m_hWnd || m_model->GetPlacement() == rect) return;
  m_reporting = true;
  m_model->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
  m_reporting = false;
}

CWindowPeer::~CWindowPeer() {
  // Either host may already be gone at shutdown, hence the tests.
  if (CGuiWindowHost* host = CGuiWindowHost::Instance()) host->Forget(this);
  if (CGuiCursorHost* cursors = CGuiCursorHost::Instance()) cursors->WindowGone(this);
}

wxString ModelText(const CWnd* wnd) {
  CString text;
  wnd->GetWindowText(text);
  return wxString::FromUTF8(text.str());
}

CPoint ModelScreenPoint(CWindowPeer& peer, const wxPoint& toolkitScreen) {
  const wxPoint client = peer.Widget()->ScreenToClient(toolkitScreen);
  CPoint point(client.x, client.y);
  peer.Model()->ClientToScreen(&point);
  return point;
}

wxPoint WidgetClientPoint(CWindowPeer& peer, CPoint modelScreen) {
  peer.Model()->ScreenToClient(&modelScreen);
  return wxPoint(modelScreen.x, modelScreen.y);
}

void CWindowPeer::CloseTopLevel(wxCloseEvent& event) {
  CWnd* model = Model();
  if (!model) {
    event.Skip();
    return;
  }
  // WM_CLOSE may delete the model, so only this copied handle is used afterwards. If it still
  // finds a window, the close is vetoed where allowed; otherwise the widget is destroyed anyway.
  const HWND handle = model->m_hWnd;
  if (handle) model->SendMessage(WM_CLOSE);
  if (CWnd::FromHandle(handle) && event.CanVeto()) {
    event.Veto();
    return;
  }
  if (CWnd::FromHandle(handle)) Widget()->Destroy();
}
