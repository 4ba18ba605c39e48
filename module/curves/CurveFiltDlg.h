#pragma once
// CCurveFiltDlg (dialog 5617 "平滑滤波"): the filter method (smoothing, mean
// or median), its window in points (2 to 10 by the spin; a typed window
// below 2 is refused) and the depth range it applies to.
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"

class CCurveFiltDlg : public CDialog {
 public:
  explicit CCurveFiltDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CSpinButtonCtrl m_Spin;
  double m_EndDepth = 0;
  double m_StartDepth = 0;
  int m_nMethod = 0;  // 0 smoothing, 1 mean, 2 median
  int m_nWindow = 4;
  int m_bReadOnly = 0;

  // The spin's range; a window needs neighbours on both sides of its centre.
  static constexpr int kMinWindow = 2;
  static constexpr int kMaxSpinWindow = 10;
};
