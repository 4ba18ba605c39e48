#pragma once
// CCurveFill: one fill of a curve, against another curve named by its
// display name, or against an edge of the column ("LEDG", "REDG").
// For now only what the track's look-ups use.
#include "platform/core/Object.h"
#include "platform/core/String.h"

class CCurveObj;

class CCurveFill : public CObject {
 public:
  CCurveObj* m_pCurve = nullptr;      // the owning curve
  CCurveObj* m_pFillCurve = nullptr;  // the curve the target names, once resolved
  CString m_Source;                   // display name of the owning curve
  CString m_Target;                   // display name of the other curve, or "LEDG" / "REDG"
};
