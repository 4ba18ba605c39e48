// Hit testing of a curve: its segment's handles, and its line found from the
// three samples around the mouse depth read from the file, placed as they
// are drawn (with the well's trajectory offset at each depth).
#include <cmath>

#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"

using corvane::curves::ColumnScale;

namespace {
// The segment's edge handles reach this far from their centre.
constexpr int kEdgeHandleReach = 3;
// The line is hit within this many units on either side.
constexpr int kLineReach = 2;

bool NearLine(int x, int lineX) { return x >= lineX - kLineReach && x < lineX + kLineReach; }
}  // namespace

ColumnScale CCurveObj::HitScale() const {
  ColumnScale scale;
  scale.left = m_Rect.left;
  scale.right = m_Rect.right;
  scale.drawLeft = m_DrawLeft;
  scale.drawRight = m_DrawRight;
  scale.log = m_ScaleType == CURVE_SCALE_LOG;
  scale.secondScale = m_SecondScale;
  return scale;
}

int CCurveObj::HitTest(CDraxelView* view, const CPoint& point) {
  const int base = CVokDrawObj::HitTest(view, point);
  if (base >= 0 || !m_Rect.PtInRect(point)) return base;
  if (m_bSelected && !m_SelectRect.IsRectEmpty()) {
    const int c = (m_SelectRect.left + m_SelectRect.right) / 2;
    const CRect top(c - kEdgeHandleReach, m_SelectRect.top - kEdgeHandleReach, c + kEdgeHandleReach,
                    m_SelectRect.top + kEdgeHandleReach);
    const CRect bottom(c - kEdgeHandleReach, m_SelectRect.bottom - kEdgeHandleReach, c + kEdgeHandleReach,
                       m_SelectRect.bottom + kEdgeHandleReach);
    if (top.PtInRect(point)) return CURVE_HIT_SEGMENT_TOP;
    if (bottom.PtInRect(point)) return CURVE_HIT_SEGMENT_BOTTOM;
    if (m_SelectRect.PtInRect(point)) return CURVE_HIT_SEGMENT;
  }
  m_HitPoints[1] = point;
  // A grid curve has no data: its line is all there is to hit.
  if (IsGridCurve()) return NearLine(point.x, GetGridValue()) ? CURVE_HIT_LINE : -1;
  const double depth = YCoorToDepth(point.y);
  if (m_bNoData || depth < m_DataTop || depth > m_DataBottom) return -1;
  float values[3] = {VOK_NULL_VALUE, VOK_NULL_VALUE, VOK_NULL_VALUE};
  {
    CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
    if (!curve.IsOpen()) return -1;
    curve.Read(depth - m_Step, 3, values);
  }
  corvane::curves::HitSamples hits;
  if (!corvane::curves::MapHitSamples(HitScale(), values, hits)) return -1;
  m_HitLeft = hits.hitLeft;
  m_HitRight = hits.hitRight;
  for (int j = 0; j < 3; ++j) {
    const double at = (j - 1) * m_Step + depth;
    m_HitValues[j] = values[j];
    m_HitPoints[j].y = DepthToYCoor(at);
    m_HitPoints[j].x = hits.x[j] != kNoX ? hits.x[j] + OffsetAt(at) : kNoX;
  }
  return HasX(m_HitPoints[1]) && NearLine(point.x, m_HitPoints[1].x) ? CURVE_HIT_LINE : -1;
}

bool CCurveObj::CurvePointAt(double depth, CPoint& point) {
  double top = depth;
  double bottom = depth;
  CPoint* points = nullptr;
  const int count = GetPoint(top, bottom, points);
  if (count <= 0 || !points || !(m_Step > 0)) return false;
  // The window starts a little above the request: take the point at the depth itself.
  const double first = DepthOfPoint(points);
  const long long index = static_cast<long long>(std::floor((depth - first) / m_Step + 0.5));
  if (index < 0 || index >= count || std::fabs(first + index * m_Step - depth) > m_Step / 2) return false;
  if (!HasX(points[index])) return false;
  point = points[index];
  return true;
}
