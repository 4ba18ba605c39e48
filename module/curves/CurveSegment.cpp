// The selected segment's values: read from the file as working and base
// values, and stretched onto the segment's new extent after an edge drag.
#include <algorithm>
#include <cmath>

#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"

using corvane::curves::kMinStep;
using corvane::curves::SampleCount;

void CCurveObj::ReadValues(double top, double bottom) {
  m_pSegValues.reset();
  m_pOrgValues.reset();
  m_nSegValues = m_nOrgValues = 0;
  // Values read afresh carry no correction.
  m_bCorrected = 0;
  {
    CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
    if (!curve.IsOpen() || curve.Info().step < kMinStep) return;
    m_Step = curve.Info().step;
    top = std::max<double>(top, curve.Info().top);
    bottom = std::min<double>(bottom, curve.Info().bottom);
    const int n = SampleCount(top, bottom, m_Step);
    if (n > 0) {
      m_pSegValues = std::make_unique<float[]>(static_cast<size_t>(n));
      m_pOrgValues = std::make_unique<float[]>(static_cast<size_t>(n));
      // What a short read does not reach stays missing.
      std::fill_n(m_pSegValues.get(), n, VOK_NULL_VALUE);
      curve.Read(top, n, m_pSegValues.get());
      std::copy_n(m_pSegValues.get(), n, m_pOrgValues.get());
      m_nSegValues = m_nOrgValues = n;
    }
  }
  m_SegTop = m_OrgTop = top;
  m_SegBottom = m_OrgBottom = bottom;
  m_SegStep = m_Step;
}

void CCurveObj::StretchValues() {
  if (!(m_SegStep > 0)) return;
  m_SegTop = Round(YCoorToDepth(m_SelectRect.top) / m_SegStep) * m_SegStep;
  m_SegBottom = Round(YCoorToDepth(m_SelectRect.bottom) / m_SegStep) * m_SegStep;
  if (m_SegBottom <= m_SegTop) return;
  const int n = SampleCount(m_SegTop, m_SegBottom, m_SegStep);
  if (n < 1 || !m_pOrgValues || m_nOrgValues <= 0) return;
  const std::vector<float> values = corvane::curves::Resample(m_pOrgValues.get(), m_nOrgValues, n);
  m_pSegValues = std::make_unique<float[]>(static_cast<size_t>(n));
  std::copy(values.begin(), values.end(), m_pSegValues.get());
  m_nSegValues = n;
}
