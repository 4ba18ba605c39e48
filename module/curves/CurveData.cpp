// The curve's data: its binding to the data file, the cache of the visible
// depth window (values and the plot points at which they are drawn), the
// curve operations and the mapping of values to X.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "suite/plotbase/DraxelDoc.h"

using corvane::curves::IsMissingValue;
using corvane::curves::kMinStep;
using corvane::curves::SampleCount;

const int CCurveObj::kWindowMargin = 5000;

namespace {
// A logarithmic scale with an end below this becomes 0.1 to 100.
constexpr double kMinLogEnd = 1e-9;
constexpr float kLogFallbackLeft = 0.1f;
constexpr float kLogFallbackRight = 100.0f;
// Values below this take the previous sample's on a logarithmic scale.
constexpr float kMinLogValue = 0.0001f;
// X is limited to this many page widths beyond the page before it is made
// whole, so that far values neither overflow nor fold without end.
constexpr int kReachInPages = 4;

// The plot base's rounding (floor(x + 0.5)), here where every sample of a window passes.
inline int Nearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }
}  // namespace

// ---- binding ------------------------------------------------------------------------

void CCurveObj::InitVokObject() {
  m_DrawLeft = m_LeftValue;
  m_DrawRight = m_RightValue;
  if (HasNoWellName(m_WellName)) return;
  m_bNoPatternCurve = 0;
  m_bNoData = 1;
  CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
  if (!curve.IsOpen()) return;
  m_bObjFound = 1;
  m_bFileOpen = 1;
  const tagVOK_CURVE& info = curve.Info();
  m_Step = info.step;
  if (!(m_Step > kMinStep)) return;
  m_DataTop = info.top;
  m_DataBottom = curve.StoredBottom();
  if (m_LeftValue == m_RightValue) {
    m_DrawLeft = info.minimum;
    m_DrawRight = info.maximum;
  }
  m_bNoData = 0;
  m_bReload = 1;
}

namespace {
// A curve this plot can draw: its depth unit is the document's and its step usable.
bool Drawable(CCurveObj& obj, const CCurveFile& curve) {
  return curve.IsOpen() && obj.IsDepthUnitOK(curve.DepthUnit()) && curve.Info().step > kMinStep;
}
}  // namespace

bool CCurveObj::ReopenCurve() {
  m_bNoData = 1;
  CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
  if (curve.IsOpen()) m_Step = curve.Info().step;
  if (!Drawable(*this, curve)) return false;
  m_bNoData = 0;
  m_DataTop = curve.Info().top;
  m_DataBottom = curve.StoredBottom();
  return true;
}

int CCurveObj::IsGridCurve() const {
  const int length = m_VokObjName.GetLength();
  if (length < 1 || length > 3) return 0;
  for (int i = 0; i < length; ++i)
    if (m_VokObjName[i] < '0' || m_VokObjName[i] > '9') return 0;
  return std::atoi(m_VokObjName.c_str()) <= 100 ? 1 : 0;
}

int CCurveObj::GetGridValue() const {
  const int percent = std::clamp(std::atoi(m_VokObjName.c_str()), 0, 100);
  return (m_Rect.right - m_Rect.left) * percent / 100 + m_Rect.left;
}

// ---- look-ups -----------------------------------------------------------------------

bool CCurveObj::PrepareWindow(double& top, double& bottom, bool forPoints) {
  if (m_bNoData) return false;
  if (m_bReload && !ReopenCurve()) {
    m_DataTop = m_DataBottom = m_CacheTop = m_CacheBottom = 0;
    m_bReload = 0;
    return false;
  }
  const bool outside = top > m_DataBottom || bottom < m_DataTop;
  if (outside && !m_bReload) return false;
  if (forPoints || outside) {
    top = std::max(top, m_DataTop);
    bottom = std::min(bottom, m_DataBottom);
  }
  if (forPoints) bottom = std::min(bottom, m_BottomDepth);
  const double tolerance = std::fabs(m_Step * 0.25);
  if (m_bReload || top + tolerance < m_CacheTop || bottom - tolerance > m_CacheBottom) {
    double windowTop = std::max(top - kWindowMargin * m_Step, m_TopDepth);
    double windowBottom = std::min(bottom + kWindowMargin * m_Step, m_BottomDepth);
    if (windowTop > windowBottom) return false;
    CreatePoint(windowTop, windowBottom);
  }
  if (m_nPoints <= 0 || top > m_CacheBottom || bottom < m_CacheTop) return false;
  top = std::max(top, m_CacheTop);
  bottom = std::min(bottom, m_CacheBottom);
  return true;
}

int CCurveObj::GetPoint(double& top, double& bottom, CPoint*& points) {
  points = nullptr;
  if (!PrepareWindow(top, bottom, true)) return 0;
  // The line starts two samples above the request, so that it enters the view whole.
  const int first = std::max(Round((top - m_CacheTop) / m_Step) - 2, 0);
  const int count = std::min(m_nPoints - first, Round((bottom - top) / m_Step) + 4);
  if (count <= 0) return 0;
  points = m_pPoints.get() + first;
  return count;
}

int CCurveObj::GetValue(double& top, double& bottom, float*& values) {
  values = nullptr;
  if (!PrepareWindow(top, bottom, false)) return 0;
  const int first = std::max(Round((top - m_CacheTop) / m_Step), 0);
  const int count = std::min(m_nPoints - first, Round((bottom - top) / m_Step) + 1);
  if (count <= 0) return 0;
  values = m_pValues.get() + first;
  return count;
}

double CCurveObj::DepthOfPoint(const CPoint* point) const {
  return m_CacheTop + static_cast<double>(point - m_pPoints.get()) * m_Step;
}

// ---- the cache ----------------------------------------------------------------------

int CCurveObj::CreatePoint(double& top, double& bottom) {
  m_pPoints.reset();
  m_pValues.reset();
  m_CacheTop = top;
  m_CacheBottom = bottom;
  m_nPoints = 0;
  if (m_bNoData) return 0;
  m_bNoData = 1;
  CCurveFile curve(m_WellName, m_VokObjName, VOK_OPEN_READ);
  if (curve.IsOpen()) m_Step = curve.Info().step;
  if (!Drawable(*this, curve)) {
    m_DataTop = m_DataBottom = m_CacheTop = m_CacheBottom = 0;
  } else {
    m_bNoData = 0;
    const tagVOK_CURVE& info = curve.Info();
    m_DataTop = info.top;
    // Only the samples the file holds bytes for: a stored count with nothing behind it allocates nothing.
    m_DataBottom = curve.StoredBottom();
    int count = 0;
    if (!(m_DataBottom < top || info.top > bottom)) {
      // On the file's own sample grid, so that entry i lies exactly at its depth.
      const double from = std::max<double>(top, info.top);
      m_CacheTop = info.top + Round((from - info.top) / m_Step) * m_Step;
      m_CacheBottom = std::min<double>(bottom, m_DataBottom);
      count = SampleCount(m_CacheTop, m_CacheBottom, m_Step);
    }
    if (count > 0) {
      m_pValues = std::make_unique<float[]>(static_cast<size_t>(count));
      m_pPoints = std::make_unique<CPoint[]>(static_cast<size_t>(count));
      std::fill_n(m_pValues.get(), count, VOK_NULL_VALUE);
      count = std::max(curve.Read(m_CacheTop, count, m_pValues.get()), 0);
    }
    m_nPoints = count;
    m_CacheBottom = (count - 1) * m_Step + m_CacheTop;
    // Missing samples stay missing: they break the line instead of being drawn anywhere.
    for (int i = 0; i < count; ++i)
      if (IsMissingValue(m_pValues[static_cast<size_t>(i)])) m_pValues[static_cast<size_t>(i)] = VOK_NULL_VALUE;
    ApplyOperation(m_pValues.get(), count);
    MapPoints();
  }
  m_bReload = 0;
  top = m_CacheTop;
  bottom = m_CacheBottom;
  return m_nPoints;
}

void CCurveObj::ApplyOperation(float* values, int count) {
  if (count <= 0) return;
  if (m_CurveOperation == CURVE_OP_ABSOLUTE) {
    for (int i = 0; i < count; ++i)
      if (values[i] < 0 && !IsMissingValue(values[i])) values[i] = -values[i];
    return;
  }
  if (m_CurveOperation != CURVE_OP_ADD && m_CurveOperation != CURVE_OP_SUBTRACT) return;
  CTrackObj* track = ParentTrack();
  if (!track || m_nParentType != PARENT_TYPE_LAYOUT) return;
  CCurveObj* partner = track->FindLastCurve(this);
  if (!partner) return;
  double top = m_CacheTop;
  double bottom = m_CacheBottom;
  float* other = nullptr;
  const int available = partner->GetValue(top, bottom, other);
  const double step = partner->m_Step;
  if (available <= 0 || !(step > 0)) return;
  const double sign = m_CurveOperation == CURVE_OP_ADD ? 1.0 : -1.0;
  // Sample by sample at equal depths, whatever the two steps.
  for (int i = 0; i < count; ++i) {
    const double depth = m_CacheTop + i * m_Step;
    const double at = (depth - top) / step;
    if (at < -0.5 || at >= available - 0.5) continue;
    const int j = std::clamp(Round(at), 0, available - 1);
    if (IsMissingValue(values[i])) continue;
    if (IsMissingValue(other[j])) values[i] = VOK_NULL_VALUE;
    else values[i] = static_cast<float>(values[i] + sign * other[j]);
  }
}

bool CCurveObj::ScaleMapsValues() const {
  const double width = m_Rect.right - m_Rect.left;
  const double span = m_ScaleType == CURVE_SCALE_LOG ? std::log10(m_DrawRight) - std::log10(m_DrawLeft)
                                                     : static_cast<double>(m_DrawRight) - m_DrawLeft;
  return std::isfinite(span) && span != 0 && std::isfinite(width / span);
}

void CCurveObj::MapPoints() {
  const int count = m_nPoints;
  if (count <= 0) return;
  const bool logScale = m_ScaleType == CURVE_SCALE_LOG;
  if (logScale && (m_DrawLeft < kMinLogEnd || m_DrawRight < kMinLogEnd)) {
    m_DrawLeft = kLogFallbackLeft;
    m_DrawRight = kLogFallbackRight;
  }
  const bool maps = ScaleMapsValues();
  const double left = logScale ? std::log10(m_DrawLeft) : m_DrawLeft;
  const double k = maps ? (m_Rect.right - m_Rect.left) / ((logScale ? std::log10(m_DrawRight) : m_DrawRight) - left)
                        : 0.0;
  const float low = std::min(m_DrawLeft, m_DrawRight);
  const float high = std::max(m_DrawLeft, m_DrawRight);
  const CRect page = m_pDocument ? m_pDocument->GetRect() : m_Rect;
  const double span = std::max({page.Width(), m_Rect.Width(), 1});
  const double reachLeft = page.left - kReachInPages * span - m_Rect.left;
  const double reachRight = page.right + kReachInPages * span - m_Rect.left;
  float* values = m_pValues.get();
  CPoint* points = m_pPoints.get();
  float previous = kMinLogValue;
  CWellObj* well = ParentWell();
  for (int i = 0; i < count; ++i) {
    const double depth = i * m_Step + m_CacheTop;
    // DepthToYCoor, inlined for the per-sample loop.
    int y = Nearest((depth - m_TopDepth) / m_DepC + m_Rect.top);
    if (y <= m_HeadRect.bottom) y = m_HeadRect.bottom + 1;
    if (y > m_Rect.bottom) y = m_Rect.bottom;
    points[i] = CPoint(kNoX, y);
    float value = values[i];
    if (IsMissingValue(value)) continue;
    if (m_SecondScale == 0) value = values[i] = std::clamp(value, low, high);
    double x = 0;
    if (logScale) {
      if (value < kMinLogValue) value = values[i] = previous;
      previous = value;
      x = k * (std::log10(value) - left);
    } else {
      x = k * (value - left);
    }
    // A scale that maps nothing (equal ends) draws nothing; no value becomes an X without one.
    if (!maps || !std::isfinite(x)) continue;
    int X = Nearest(std::clamp(x, reachLeft, reachRight)) + m_Rect.left;
    if (m_SecondScale < 0) X = std::clamp(X, page.left, page.right);
    points[i].x = X + (well ? well->GetOffsetX(depth) : 0);
  }
}

int CCurveObj::OffsetAt(double depth) {
  CWellObj* well = ParentWell();
  return well ? well->GetOffsetX(depth) : 0;
}
