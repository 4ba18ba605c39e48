#include "module/curves/CurvePage.h"

#include "module/curves/CurveIds.h"

IMPLEMENT_DYNAMIC(CCurvePage, CPropertyPage)

CCurvePage::CCurvePage(CCurveObj* curve) : CPropertyPage(IDD_CURVE_PAGE), m_pCurve(curve) {}
