#pragma once
// CCurveBaseShiftDlg (dialog 5618 "曲线偏移校正"): the offsets at the top and
// at the bottom of a depth range; OK takes only two offsets that differ (it
// starts enabled, with both at 0).
#include "platform/ui/Dialog.h"

class CCurveBaseShiftDlg : public CDialog {
 public:
  explicit CCurveBaseShiftDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  double m_EndDepth = 0;
  double m_StartDepth = 0;
  int m_bReadOnly = 0;
  double m_TopOffset = 0;
  double m_BottomOffset = 0;

 protected:
  // Either offset edited: OK exactly when the two differ.
  afx_msg void OnChangeOffset();
  DECLARE_MESSAGE_MAP()
};
