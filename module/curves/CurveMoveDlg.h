#pragma once
// CCurveMoveDlg (dialog 5615 "平移曲线"): the distance a channel editor's
// selection is shifted by, positive downwards, and the selection's depths,
// which stay editable.
#include "platform/ui/Dialog.h"

class CCurveMoveDlg : public CDialog {
 public:
  explicit CCurveMoveDlg(CWnd* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;

  float m_fDistance = 2.0f;
  double m_EndDepth = 0;
  double m_StartDepth = 0;
};
