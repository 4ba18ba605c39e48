#pragma once
// An up-down control with an optional buddy edit holding its integer.
#include "platform/ui/Wnd.h"

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
  DWORD GetRange() const;
  // With a buddy the position is the buddy's number; setting it writes the buddy.
  int SetPos(int nPos);
  int GetPos() const;
  int SetPos32(int nPos) { return SetPos(nPos); }
  int GetPos32() const { return GetPos(); }
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const { return CWnd::FromHandle(m_buddy); }
  // A user pressing the arrows: steps of +1 or -1, clamped (wrapped with
  // UDS_WRAP); the parent gets UDN_DELTAPOS and then WM_VSCROLL.
  void Step(int nDelta);

 protected:
  void OnCreatedFromTemplate() override;

 private:
  int Clamp(int pos) const;
  int m_lower = 0;
  int m_upper = 100;
  int m_pos = 0;
  HWND m_buddy = nullptr;
};

struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;
  int iDelta = 0;
};
