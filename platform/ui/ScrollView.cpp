/*
 * Keeps a scroll position in logical units and maps between it, the client area and the device
 * context. Scroll bar and wheel messages work out a new position and pass it to ScrollToPosition,
 * which clamps it, stores it and asks for a repaint. OnPrepareDC then shifts the drawing by that
 * position. In MM_ANISOTROPIC 100 logical units make one inch; in other modes the conversions here
 * count one unit as one pixel.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/os/Printer.h"
#include "platform/ui/WindowDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const CSize CScrollView::sizeDefault(0, 0);

int CScrollView::LogPixels() const { return AfxScreenLogPixels(); }

// The scroll offset is taken off before scaling, since it is in logical units. At 96 pixels per
// inch and a scroll of 50, logical 250 becomes 200 and then pixel 192; DeviceToLogical reverses
// the steps.
CPoint CScrollView::LogicalToDevice(CPoint logical) const {
  const CPoint rel = logical - m_scrollLog;
  if (m_nMapMode != MM_ANISOTROPIC) return rel;
  return CPoint(MulDiv(rel.x, LogPixels(), 100), MulDiv(rel.y, LogPixels(), 100));
}

CPoint CScrollView::DeviceToLogical(CPoint device) const {
  if (m_nMapMode != MM_ANISOTROPIC) return device + m_scrollLog;
  return CPoint(MulDiv(device.x, 100, LogPixels()), MulDiv(device.y, 100, LogPixels())) + m_scrollLog;
}

CPoint CScrollView::GetDeviceScrollPosition() const {
  if (m_nMapMode != MM_ANISOTROPIC) return m_scrollLog;
  return CPoint(MulDiv(m_scrollLog.x, LogPixels(), 100), MulDiv(m_scrollLog.y, LogPixels(), 100));
}

CSize CScrollView::ClientLogicalSize() const {
  CRect client;
  GetClientRect(&client);
  // DeviceToLogical adds the scroll position, so it is subtracted again to leave a plain size.
  const CPoint size = DeviceToLogical(CPoint(client.Width(), client.Height())) - m_scrollLog;
  return CSize(size.x, size.y);
}

// A page or line size of sizeDefault is derived by tenths: a total of 2000 gives a page of 200 and
// a line of 20. The divisions drop fractions, so a total of 50 gives a page of 5 and a line of 0.
void CScrollView::SetScrollSizes(int nMapMode, CSize sizeTotal, const CSize& sizePage, const CSize& sizeLine) {
  m_nMapMode = nMapMode;
  m_totalLog = sizeTotal;
  m_pageLog = sizePage == sizeDefault ? CSize(sizeTotal.cx / 10, sizeTotal.cy / 10) : sizePage;
  m_lineLog = sizeLine == sizeDefault ? CSize(m_pageLog.cx / 10, m_pageLog.cy / 10) : sizeLine;
  // The old position may lie outside the new total, so it is clamped again.
  ScrollToPosition(m_scrollLog);
}

void CScrollView::ScrollToPosition(CPoint pt) {
  const CSize visible = ClientLogicalSize();
  // The furthest position still fills the window: a total of 1000 with 400 visible stops at 600. A
  // document smaller than the window gives 0, which also keeps the clamp's range valid.
  const LONG maxX = std::max<LONG>(0, m_totalLog.cx - visible.cx);
  const LONG maxY = std::max<LONG>(0, m_totalLog.cy - visible.cy);
  const CPoint clamped(std::clamp<LONG>(pt.x, 0, maxX), std::clamp<LONG>(pt.y, 0, maxY));
  if (clamped == m_scrollLog) return;
  m_scrollLog = clamped;
  Invalidate(TRUE);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
  const CPoint before = m_scrollLog;
  if (bDoScroll) ScrollToPosition(m_scrollLog + sizeScroll);
  // At an edge the clamp can swallow the whole step; the position is then unchanged and the result
  // is FALSE.
  return before != m_scrollLog;
}

void CScrollView::ScrollByCode(int bar, UINT code, UINT pos) {
  const LONG line = bar == SB_HORZ ? m_lineLog.cx : m_lineLog.cy;
  const LONG page = bar == SB_HORZ ? m_pageLog.cx : m_pageLog.cy;
  const LONG total = bar == SB_HORZ ? m_totalLog.cx : m_totalLog.cy;
  LONG current = bar == SB_HORZ ? m_scrollLog.x : m_scrollLog.y;
  switch (code) {
    case SB_LINEUP: current -= line; break;
    case SB_LINEDOWN: current += line; break;
    case SB_PAGEUP: current -= page; break;
    case SB_PAGEDOWN: current += page; break;
    case SB_TOP: current = 0; break;
    // The total lies beyond the last valid position; ScrollToPosition brings it back to the range.
    case SB_BOTTOM: current = total; break;
    case SB_THUMBTRACK:
    // The thumb position is used as a logical coordinate, without scaling.
    case SB_THUMBPOSITION: current = static_cast<LONG>(pos); break;
    default: return;
  }
  ScrollToPosition(bar == SB_HORZ ? CPoint(current, m_scrollLog.y) : CPoint(m_scrollLog.x, current));
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollByCode(SB_HORZ, nSBCode, nPos); }
void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollByCode(SB_VERT, nSBCode, nPos); }

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
  const LONG steps = zDelta / WHEEL_DELTA;
  // Each full wheel step moves three lines. Turning the wheel forward gives a positive delta, and
  // the minus sign makes that scroll towards the top.
  return OnScrollBy(CSize(0, -steps * 3 * m_lineLog.cy));
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (!pDC) return;
  // The mode comes before the extents, because GDI ignores extents set in its fixed mapping modes.
  pDC->SetMapMode(m_nMapMode);
  if (m_nMapMode == MM_ANISOTROPIC) {
    pDC->SetWindowExt(100, 100);
    pDC->SetViewportExt(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
  }
  // Printing shows the page from its origin; the screen shows the scrolled part.
  if (!pDC->IsPrinting()) pDC->SetWindowOrg(m_scrollLog);
  CView::OnPrepareDC(pDC, pInfo);
}
