/*
 * Gives a window context the client size and screen resolution, and passes its recording to the
 * host on destruction.
 */
#include "platform/ui/WindowDC.h"

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

int g_screenDpi = 96;

CSize ClientSize(CWnd* wnd) {
  CRect client;
  if (wnd) wnd->GetClientRect(&client);
  return client.Size();
}

}  // namespace

int AfxScreenLogPixels() { return g_screenDpi; }
void AfxSetScreenLogPixels(int dpi) { g_screenDpi = dpi > 0 ? dpi : 96; }

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(pWnd, false) {}

CClientDC::CClientDC(CWnd* pWnd, bool paint)
    : CRecordingDC(DcKind::Screen, ClientSize(pWnd), g_screenDpi), m_pWnd(pWnd), m_paint(paint) {}

CClientDC::~CClientDC() {
  // The host gets nothing once the window has lost its handle.
  if (m_pWnd && m_pWnd->m_hWnd) AfxWindowHost().Drawn(m_pWnd, *this, m_paint);
}
