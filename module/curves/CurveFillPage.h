#pragma once
// CCurveFillPage: the page of a curve's sheet for its fills, shown for a
// curve that its track lays out.
#include "platform/ui/PropertyPage.h"

class CCurveObj;
class CTrackObj;

class CCurveFillPage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurveFillPage)

 public:
  explicit CCurveFillPage(CCurveObj* curve);

  CCurveObj* m_pCurve;  // not owned
  CTrackObj* m_pTrack;  // the curve's track, when it lies in one
};
