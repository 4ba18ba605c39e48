#pragma once
// CCurveObj: one data-file curve in a track column. Its display name (the
// alias) is the key by which fills and the track's look-ups find it. For
// now only its fill list and the look-ups over it.
#include <memory>
#include <vector>

#include "module/curves/CurveFill.h"
#include "module/objects/base/VokDrawObj.h"

class CCurveObj : public CVokDrawObj {
  DECLARE_SERIAL(CCurveObj)

 public:
  CCurveObj();
  ~CCurveObj() override;

  BOOL IsCurve() const override { return TRUE; }

  // The display name (by which fills name curves).
  const CString& GetDisplayName() const { return GetObjAliasName(); }
  // Takes ownership; the fill's source becomes this curve. Its index.
  int AddFillCurve(CCurveFill* fill);
  // Deletes the first fill whose resolved curve is that one: 0, or -1 when none.
  int RemoveFillCurve(CCurveObj* curve);
  // Deletes the first fill whose target is that text exactly: 0, or -1 when none.
  int RemoveFillCurve(const CString& target);
  int IsFillCurve(CCurveObj* curve) const;
  int IsFillCurve(const CString& target) const;

  std::vector<CCurveFill*> m_FillCurves;  // owned, in order
};
