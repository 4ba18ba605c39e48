/*
 * Steps an integer position within a range and mirrors it in a buddy window's text. With
 * UDS_SETBUDDYINT and a buddy, that text is the position that counts, so GetPos parses it afresh;
 * otherwise m_pos is used. Step reads the position, lets the parent refuse the change, then stores
 * it through SetPos.
 */
#include "platform/ui/SpinButtonCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

void CSpinButtonCtrl::OnCreatedFromTemplate() {
  // An auto-buddy spin takes the control before it in the tab order.
  if (GetStyle() & UDS_AUTOBUDDY) SetBuddy(GetWindow(GW_HWNDPREV));
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  m_lower = nLower;
  m_upper = nUpper;
}

DWORD CSpinButtonCtrl::GetRange() const { return MAKELONG(static_cast<WORD>(m_upper), static_cast<WORD>(m_lower)); }

int CSpinButtonCtrl::Clamp(int pos) const {
  // The range may run either way (a larger lower bound counts down).
  return std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

int CSpinButtonCtrl::SetPos(int nPos) {
  const int previous = GetPos();
  m_pos = Clamp(nPos);
  if (CWnd* buddy = GetBuddy(); buddy && (GetStyle() & UDS_SETBUDDYINT)) {
    buddy->SetWindowText(std::to_string(m_pos).c_str());
  }
  return previous;
}

// Text typed into the buddy is clamped on reading: "1,250" loses its comma and gives 100 in a
// range of 0 to 100.
int CSpinButtonCtrl::GetPos() const {
  if (CWnd* buddy = GetBuddy(); buddy && (GetStyle() & UDS_SETBUDDYINT)) {
    CString text;
    buddy->GetWindowText(text);
    text.Remove(',');
    return Clamp(corvane::ParseInt(text.str()));
  }
  return m_pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  CWnd* previous = GetBuddy();
  // Keeps the handle, not the object; GetBuddy looks the window up again at each call.
  m_buddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
  return previous;
}

void CSpinButtonCtrl::Step(int nDelta) {
  if (!IsWindowEnabled()) return;
  const int current = GetPos();
  // Up means toward the upper bound.
  const int direction = m_upper >= m_lower ? 1 : -1;
  int next = current + nDelta * direction;
  if (GetStyle() & UDS_WRAP) {
    const int lo = std::min(m_lower, m_upper), hi = std::max(m_lower, m_upper);
    // In a range of 0 to 100, a step up from 100 gives 101 and wraps to 0.
    if (next > hi) next = lo;
    if (next < lo) next = hi;
  }
  NMUPDOWN notify;
  notify.hdr.hwndFrom = m_hWnd;
  notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notify.hdr.code = UDN_DELTAPOS;
  notify.iPos = current;
  notify.iDelta = next - current;
  CWnd* parent = GetParent();
  // A nonzero answer cancels the step. The parent may also alter iDelta, which is why the next
  // line reads it back from the structure.
  if (parent && parent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify))) return;
  SetPos(current + notify.iDelta);
  if (parent) {
    parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(GetPos())),
                        reinterpret_cast<LPARAM>(m_hWnd));
  }
}
