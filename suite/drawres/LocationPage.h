#pragma once
// The page of an object's place: its left, top, width and height in
// millimetres (0.254 mm per plot unit). Each switch frees one of them:
// the left edge (moving keeps the width), the width, the top (moving keeps
// the height) and the height. Locked values show but cannot change, and a
// value typed into one anyway is not taken.
#include "platform/ui/PropertyPage.h"

class CLocationPage : public CPropertyPage {
  DECLARE_DYNAMIC(CLocationPage)

 public:
  CLocationPage(const CRect& rect, BOOL bLeft, BOOL bWidth, BOOL bTop = FALSE, BOOL bHeight = FALSE);

  // The rectangle as edited; the one given until OK.
  const CRect& GetRect() const { return m_rect; }

  static constexpr double kMillimetresPerUnit = 0.254;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  double m_dLeft = 0;
  double m_dTop = 0;
  double m_dWidth = 0;
  double m_dHeight = 0;

 private:
  void ShowRect();
  CRect m_rect;
  BOOL m_bFree[4];
};
