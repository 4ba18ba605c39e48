#include "hosts/gui/host/WindowPeer.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include "hosts/gui/host/GuiCursorHost.h"
#include "hosts/gui/host/GuiWindowHost.h"
#include "platform/ui/Wnd.h"

void CWindowPeer::SyncTextAndState() {
  if (!m_model) return;
  wxWindow* widget = Widget();
  CString text;
  m_model->GetWindowText(text);
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(widget)) {
    if (top->GetTitle().utf8_string() != text.str()) top->SetTitle(wxString::FromUTF8(text.str()));
  }
  const bool enabled = m_model->IsWindowEnabled() != FALSE;
  if (widget->IsThisEnabled() != enabled) widget->Enable(enabled);
}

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

void CWindowPeer::ModelDestroyed() {
  m_model = nullptr;
  DestroyWidget();
}

void CWindowPeer::DestroyWidget() { Widget()->Destroy(); }

void CWindowPeer::ReportGeometry(const CRect& rect) {
  if (!m_model || !m_model->m_hWnd || m_model->GetPlacement() == rect) return;
  m_reporting = true;
  m_model->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
  m_reporting = false;
}

CWindowPeer::~CWindowPeer() {
  if (CGuiWindowHost* host = CGuiWindowHost::Instance()) host->Forget(this);
  if (CGuiCursorHost* cursors = CGuiCursorHost::Instance()) cursors->WindowGone(this);
}

wxString ModelText(const CWnd* wnd) {
  CString text;
  wnd->GetWindowText(text);
  return wxString::FromUTF8(text.str());
}
