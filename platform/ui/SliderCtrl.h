#pragma once
// A track bar: range, position, line and page sizes; moves tell the parent
// with WM_HSCROLL (code low, position high, the control in lParam).
#include <utility>

#include "platform/ui/Wnd.h"

constexpr UINT TB_LINEUP = 0;
constexpr UINT TB_LINEDOWN = 1;
constexpr UINT TB_PAGEUP = 2;
constexpr UINT TB_PAGEDOWN = 3;
constexpr UINT TB_THUMBPOSITION = 4;
constexpr UINT TB_THUMBTRACK = 5;
constexpr UINT TB_TOP = 6;
constexpr UINT TB_BOTTOM = 7;
constexpr UINT TB_ENDTRACK = 8;

class CSliderCtrl : public CWnd {
  DECLARE_DYNAMIC(CSliderCtrl)

 public:
  void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
  void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { SetRange(nMin, m_max, bRedraw); }
  void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { SetRange(m_min, nMax, bRedraw); }
  void GetRange(int& nMin, int& nMax) const { nMin = m_min; nMax = m_max; }
  int GetRangeMin() const { return m_min; }
  int GetRangeMax() const { return m_max; }
  int GetPos() const { return m_pos; }
  void SetPos(int nPos);
  int SetLineSize(int nSize) { std::swap(m_line, nSize); return nSize; }
  int GetLineSize() const { return m_line; }
  int SetPageSize(int nSize) { std::swap(m_page, nSize); return nSize; }
  int GetPageSize() const { return m_page; }
  void SetTicFreq(int nFreq) { m_ticFreq = nFreq; }
  // A user moving the thumb: the new position, WM_HSCROLL with the code,
  // then TB_ENDTRACK and NM_RELEASEDCAPTURE.
  void Move(UINT nCode, int nTrackPos = 0);

 private:
  int m_min = 0;
  int m_max = 100;
  int m_pos = 0;
  int m_line = 1;
  int m_page = 20;
  int m_ticFreq = 1;
};
