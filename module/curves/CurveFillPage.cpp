#include "module/curves/CurveFillPage.h"

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackObj.h"

IMPLEMENT_DYNAMIC(CCurveFillPage, CPropertyPage)

CCurveFillPage::CCurveFillPage(CCurveObj* curve)
    : CPropertyPage(IDD_CURVE_FILL_PAGE), m_pCurve(curve), m_pTrack(dynamic_cast<CTrackObj*>(curve->GetParentObj())) {}
