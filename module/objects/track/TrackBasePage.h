#pragma once
// CTrackBasePage: the basic page of a track's property sheet: whether the
// title band and the depth column are shown, where the column stands, and,
// for a well, its depth range on a slider. The sheet applies the three
// results after OK; the range is written into the track at once.
#include "platform/ui/PropertyPage.h"
#include "suite/plotbase/DepthSlider.h"

class CTrackObj;

class CTrackBasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CTrackBasePage)

 public:
  explicit CTrackBasePage(CTrackObj* track);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CDepthSlider m_DepthSlider;
  int m_nDepthRadio = -1;  // -1 none, 0 left, 1 right, 2 centre
  int m_bShowDepthCheck = 0;
  int m_bShowTitleCheck = 0;
  // Read by the sheet after OK.
  int m_nDepthTrackPos;    // 1 left, 2 right, 4 centre (5: none chosen)
  int m_bShowDepth;
  int m_bShowTitle;
  CTrackObj* m_pTrack;     // not owned

  static constexpr double kDepthStep = 0.125;
};
