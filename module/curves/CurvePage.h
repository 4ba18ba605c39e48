#pragma once
// CCurvePage: the page of a curve's sheet for its scale and the way it is
// drawn; the sheet reads the curve again after OK.
#include "platform/ui/PropertyPage.h"

class CCurveObj;

class CCurvePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurvePage)

 public:
  explicit CCurvePage(CCurveObj* curve);

  CCurveObj* m_pCurve;  // not owned
};
