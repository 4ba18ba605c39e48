#pragma once
// CDepthSlider: a control that picks a depth range inside a start and end
// depth, in whole steps. The user drags either end of the selection; the
// parent hears of each change (WM_HSCROLL with the control).
#include "platform/ui/Wnd.h"

class CDepthSlider : public CWnd {
  DECLARE_DYNAMIC(CDepthSlider)

 public:
  CDepthSlider();

  // The range shown and the step every depth snaps to (a step of 0 or less keeps 0.125).
  void SetStartEndDepth(double start, double end, double step);
  // Clamped to the range and snapped to the step; top not below bottom.
  void SetSelectDepth(double top, double bottom);
  void GetSelectDepth(double& top, double& bottom) const;
  void GetStartEndDepth(double& start, double& end, double& step) const;

  // The depth at a client x, and back.
  double DepthAt(int x) const;
  int XOf(double depth) const;

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  double Snap(double depth) const;
  void Changed();

  double m_start = 0;
  double m_end = 1000;
  double m_step = 0.125;
  double m_top = 0;
  double m_bottom = 1000;
  int m_dragging = 0;  // 0 none, 1 top end, 2 bottom end
};
