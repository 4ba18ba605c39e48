#pragma once
// CCurvePlusDlg (dialog 5616 "曲线校正"): the linear correction Y = a * X + b
// and the depth range it applies to.
#include "platform/ui/Dialog.h"

class CCurvePlusDlg : public CDialog {
 public:
  explicit CCurvePlusDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  float m_fB = 0;
  float m_fA = 1.0f;
  double m_EndDepth = 0;
  double m_StartDepth = 0;
  int m_bReadOnly = 0;  // the depths are shown, not edited
};
