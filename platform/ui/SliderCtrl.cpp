/*
 * Keeps a track bar's position inside its range and tells the parent about user moves. Setting the
 * range or position from code sends the parent nothing; Move changes the position through SetPos,
 * then reports it.
 */
#include "platform/ui/SliderCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  m_min = nMin;
  m_max = nMax;
  // The bounds are sorted because std::clamp needs the smaller one first. With the position at 0,
  // a new range of 10 to 20 moves it to 10.
  m_pos = std::clamp(m_pos, std::min(m_min, m_max), std::max(m_min, m_max));
  if (bRedraw) Invalidate();
}

void CSliderCtrl::SetPos(int nPos) { m_pos = std::clamp(nPos, std::min(m_min, m_max), std::max(m_min, m_max)); }

void CSliderCtrl::Move(UINT nCode, int nTrackPos) {
  if (!IsWindowEnabled()) return;
  switch (nCode) {
    case TB_LINEUP: SetPos(m_pos - m_line); break;
    case TB_LINEDOWN: SetPos(m_pos + m_line); break;
    case TB_PAGEUP: SetPos(m_pos - m_page); break;
    case TB_PAGEDOWN: SetPos(m_pos + m_page); break;
    case TB_TOP: SetPos(m_min); break;
    case TB_BOTTOM: SetPos(m_max); break;
    case TB_THUMBTRACK:
    case TB_THUMBPOSITION: SetPos(nTrackPos); break;
    default: break;
  }
  // The position is already updated here, so a handler calling GetPos sees the new value.
  CWnd* parent = GetParent();
  if (!parent) return;
  const auto self = reinterpret_cast<LPARAM>(m_hWnd);
  parent->SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, static_cast<WORD>(m_pos)), self);
  parent->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, static_cast<WORD>(m_pos)), self);
  NMHDR released;
  released.hwndFrom = m_hWnd;
  released.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  released.code = NM_RELEASEDCAPTURE;
  parent->SendMessage(WM_NOTIFY, released.idFrom, reinterpret_cast<LPARAM>(&released));
}
