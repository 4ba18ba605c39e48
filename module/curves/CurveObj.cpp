#include "module/curves/CurveObj.h"

#include <algorithm>

IMPLEMENT_SERIAL(CCurveObj, CVokDrawObj, 0)

CCurveObj::CCurveObj() {
  m_ClassName = "CCurveObj";
  m_VokObjName = "";
  m_AliasName = "";
}

CCurveObj::~CCurveObj() {
  for (CCurveFill* fill : m_FillCurves) delete fill;
}

int CCurveObj::AddFillCurve(CCurveFill* fill) {
  fill->m_Source = GetDisplayName();
  fill->m_pCurve = this;
  m_FillCurves.push_back(fill);
  return static_cast<int>(m_FillCurves.size()) - 1;
}

namespace {
template <typename Match>
int RemoveFirst(std::vector<CCurveFill*>& fills, Match match) {
  const auto it = std::find_if(fills.begin(), fills.end(), match);
  if (it == fills.end()) return -1;
  delete *it;
  fills.erase(it);
  return 0;
}
}  // namespace

int CCurveObj::RemoveFillCurve(CCurveObj* curve) {
  return RemoveFirst(m_FillCurves, [curve](CCurveFill* f) { return curve && f->m_pFillCurve == curve; });
}

int CCurveObj::RemoveFillCurve(const CString& target) {
  return RemoveFirst(m_FillCurves, [&target](CCurveFill* f) { return f->m_Target == target; });
}

int CCurveObj::IsFillCurve(CCurveObj* curve) const {
  return curve && std::any_of(m_FillCurves.begin(), m_FillCurves.end(),
                              [curve](CCurveFill* f) { return f->m_pFillCurve == curve; });
}

int CCurveObj::IsFillCurve(const CString& target) const {
  return std::any_of(m_FillCurves.begin(), m_FillCurves.end(),
                     [&target](CCurveFill* f) { return f->m_Target == target; });
}
