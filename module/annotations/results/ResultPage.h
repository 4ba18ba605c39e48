#pragma once
// CResultPage (dialog 4612, "结论"): where the result column stands in the
// object's body and how wide it is, and what its labels show. The result's
// sheet presets the members and takes them back after OK.
#include "platform/ui/PropertyPage.h"
#include "platform/ui/SliderCtrl.h"

class CScrollBar;

class CResultPage : public CPropertyPage {
  DECLARE_DYNAMIC(CResultPage)

 public:
  CResultPage();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  static constexpr int kMinWidth = 1;
  static constexpr int kMaxWidth = 100;

  CSliderCtrl m_Slider;
  int m_nResultPos = -1;   // 0 left, 1 right, 2 centred
  int m_nResultWidth = 0;  // per cent of the body, 1 to 100
  int m_nShowOrder = -1;   // 0 the layer number, 1 the layer name

 protected:
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  DECLARE_MESSAGE_MAP()
};
