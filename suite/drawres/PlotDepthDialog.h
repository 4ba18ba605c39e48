#pragma once
// The dialog of a depth range: top and bottom, the top above the bottom.
#include "platform/ui/Dialog.h"

class CPlotDepthDialog : public CDialog {
  DECLARE_DYNAMIC(CPlotDepthDialog)

 public:
  CPlotDepthDialog(double top, double bottom, CWnd* pParent = nullptr);

  double m_TopDepth;
  double m_BottomDepth;

  void DoDataExchange(CDataExchange* pDX) override;
  // Refuses a top at or below the bottom; the dialog stays open and the
  // depths keep their last accepted values.
  void OnOK() override;
};
