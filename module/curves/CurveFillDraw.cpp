// The curve's fills: areas against the column's edges, another curve of
// the track (paired depth by depth), a grid curve or the curve's own mirror,
// over the visible depth range, each unbroken run of samples on its own; and
// fills whose pattern a curve of the data file chooses sample by sample.
#include <algorithm>
#include <cmath>
#include <vector>

#include "module/curves/CurveFile.h"
#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"
#include "module/curves/PageUnitPoints.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"

using corvane::curves::ForEachRun;
using corvane::curves::HasX;

namespace {
constexpr int kLastPattern = 255;
// A pattern value that no pattern has (missing or not a number).
constexpr int kNoPattern = -1;

// The side of a fill against a grid curve, seen from the grid line.
int SwappedSide(int side) {
  return side == FILL_SIDE_LEFT ? FILL_SIDE_RIGHT : side == FILL_SIDE_RIGHT ? FILL_SIDE_LEFT : side;
}

void FillBoxAlong(CWellObj* well, CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush) {
  if (left > right) std::swap(left, right);
  if (well) well->OffsetFillBox(dc, left, top, right, bottom, brush);
  else FillBox(left, top, right, bottom, brush, dc);
}

// Between a base line and each unbroken run of the points.
void FillAgainstBase(CWellObj* well, CDC* dc, int base, const CPoint* points, int count, CBitmapBrush* brush,
                     int side) {
  ForEachRun(points, count, [&](int first, int n) {
    if (n < 2) return;
    if (well) well->OffsetFillCurve(dc, base, points + first, n, brush, side);
    else FillCurve(base, points + first, n, brush, dc, side);
  });
}

// Between two point lines paired by index, over the stretches where both have an X.
void FillBetween(CDC* dc, const std::vector<CPoint>& first, const std::vector<CPoint>& second, CBitmapBrush* brush,
                 int side) {
  const int count = static_cast<int>(first.size());
  int start = 0;
  while (start < count) {
    while (start < count && !(HasX(first[start]) && HasX(second[start]))) ++start;
    int end = start;
    while (end < count && HasX(first[end]) && HasX(second[end])) ++end;
    if (end - start >= 2) FillCurve(first.data() + start, second.data() + start, end - start, brush, dc, side);
    start = end;
  }
}

// The pattern a pattern-curve value chooses: the value rounded, or none.
int PatternOf(float value) {
  if (corvane::curves::IsMissingValue(value) || value < -1e6f || value > 1e6f) return kNoPattern;
  return static_cast<int>(std::trunc(static_cast<double>(value) + 0.5));
}

// The points of a curve as a line of its own: X, Y and depth of each.
struct PointLine {
  std::vector<CPoint> points;
  double top = 0;   // depth of the first point
  double step = 0;
  // The X at a depth, between the two points around it; kNoX outside the line or next to a gap.
  int XAt(double depth) const {
    const int count = static_cast<int>(points.size());
    if (count == 0 || !(step > 0)) return CCurveObj::kNoX;
    double at = (depth - top) / step;
    if (at < -1e-6 || at > count - 1 + 1e-6) return CCurveObj::kNoX;
    at = std::clamp(at, 0.0, static_cast<double>(count - 1));
    const int below = static_cast<int>(at);
    const double w = at - below;
    const CPoint& a = points[static_cast<size_t>(below)];
    if (w < 1e-9 || below + 1 >= count) return a.x;
    const CPoint& b = points[static_cast<size_t>(below + 1)];
    if (!HasX(a) || !HasX(b)) return CCurveObj::kNoX;
    return static_cast<int>(std::lround(a.x + (b.x - a.x) * w));
  }
};
}  // namespace

CCurveObj* CCurveObj::ResolveTarget(CCurveFill* fill) {
  CTrackObj* track = ParentTrack();
  fill->m_pFillCurve = track ? track->FindAliasCurve(fill->m_Target) : nullptr;
  return fill->m_pFillCurve;
}

void CCurveObj::DrawFill(CDraxelView* view, CDC* dc) {
  if (!dc) return;
  const bool grid = IsGridCurve();
  if (grid) m_bNoData = 0;
  const CRect body = ToDrawing(m_Rect);
  CVokDrawObj::DrawFill(view, dc);
  if (!dc->RectVisible(body) || m_bNoData) return;
  CRect clip = body;
  if (!dc->IsMetafile()) {
    CRect box;
    dc->GetClipBox(&box);
    if (!clip.IntersectRect(clip, box)) return;
  }
  double top = DepthAtDrawnY(clip.top);
  double bottom = DepthAtDrawnY(clip.bottom);
  if (!grid) {
    CPoint* points = nullptr;
    if (GetPoint(top, bottom, points) <= 0) return;
  }
  for (size_t i = 0; i < m_FillCurves.size(); ++i) {
    CCurveFill* fill = m_FillCurves[i];
    if (fill->m_PatternCurve.IsEmpty()) Fill(dc, top, bottom, static_cast<int>(i), fill->m_Pattern);
    else if (!FillWithPatternCurve(dc, top, bottom, static_cast<int>(i))) return;
  }
}

bool CCurveObj::FillWithPatternCurve(CDC* dc, double top, double bottom, int index) {
  // A pattern curve that failed once is not looked for again until the curve is read anew.
  if (m_bNoPatternCurve) return false;
  m_bNoPatternCurve = 1;
  const CCurveFill* fill = m_FillCurves[static_cast<size_t>(index)];
  CCurveFile curve(m_WellName, fill->m_PatternCurve, VOK_OPEN_READ);
  if (!curve.IsOpen() || !(curve.Info().step > corvane::curves::kMinStep)) return false;
  m_bNoPatternCurve = 0;
  const double step = curve.Info().step;
  const double from = std::max<double>(top, curve.Info().top);
  const double to = std::min<double>(bottom, curve.Info().bottom);
  const double steps = std::trunc((to - from) / step);
  if (!(steps + 1 >= 0)) return false;
  if (steps > 1e8) return true;
  const int count = static_cast<int>(steps) + 1;
  if (count == 0) return true;
  std::vector<float> values(static_cast<size_t>(count), VOK_NULL_VALUE);
  curve.Read(from, count, values.data());
  std::vector<int> patterns(values.size());
  std::transform(values.begin(), values.end(), patterns.begin(), PatternOf);
  auto run = [&](int first, int end) {
    const int pattern = patterns[static_cast<size_t>(first)];
    if (pattern >= 0 && pattern <= kLastPattern) Fill(dc, from + first * step, from + end * step, index, pattern);
  };
  int first = 0;
  for (int i = 1; i < count; ++i) {
    if (patterns[static_cast<size_t>(i)] == patterns[static_cast<size_t>(first)]) continue;
    run(first, i);
    first = i;
  }
  if (first != count - 1) run(first, count - 1);
  return true;
}

void CCurveObj::Fill(CDC* dc, double top, double bottom, int index, int pattern) {
  if (!dc || index < 0 || index >= static_cast<int>(m_FillCurves.size())) return;
  CCurveFill* fill = m_FillCurves[static_cast<size_t>(index)];
  const CRect body = ToDrawing(m_Rect);
  const CRect band = ToDrawing(CRect(body.left, DepthToYCoor(top), body.right, DepthToYCoor(bottom)));
  CBitmapBrush brush(fill->GetLogSymbol(pattern), dc);
  CWellObj* well = ParentWell();
  const int side = fill->m_FillSide;

  if (IsGridCurve()) {
    const int g = GetGridValue();
    if (fill->m_Target == kFillLeftEdge) {
      FillBoxAlong(well, dc, body.left, band.top - 1, g, band.bottom + 1, &brush);
    } else if (fill->m_Target == kFillRightEdge) {
      FillBoxAlong(well, dc, g, band.top - 1, body.right, band.bottom + 1, &brush);
    } else if (CCurveObj* target = ResolveTarget(fill)) {
      if (target->IsGridCurve()) {
        FillBoxAlong(well, dc, g, band.top - 1, target->GetGridValue(), band.bottom + 1, &brush);
      } else {
        double t = top, b = bottom;
        CPoint* points = nullptr;
        const int count = target->GetPoint(t, b, points);
        const CPageUnitPoints pageUnits(m_pDocument, points, count);
        FillAgainstBase(well, dc, g, points, count, &brush, side);
      }
    }
    return;
  }

  const bool edge = fill->IsEdgeFill();
  const bool mirror = !edge && fill->m_Target == GetDisplayName();
  CCurveObj* target = edge || mirror ? nullptr : ResolveTarget(fill);
  if (!edge && !mirror && !target) return;
  // The other curve's line is taken first and kept: reading this curve's
  // points may rebuild the other's cache (the add and subtract operations).
  PointLine other;
  if (target && !target->IsGridCurve()) {
    double t = top, b = bottom;
    CPoint* points = nullptr;
    const int count = target->GetPoint(t, b, points);
    if (count < 2) return;
    other.points.assign(points, points + count);
    other.top = target->DepthOfPoint(points);
    other.step = target->m_Step;
  }
  double t = top, b = bottom;
  CPoint* points = nullptr;
  const int count = GetPoint(t, b, points);
  if (count < 2) return;
  if (fill->m_Target == kFillLeftEdge || fill->m_Target == kFillRightEdge) {
    const CPageUnitPoints pageUnits(m_pDocument, points, count);
    const int base = fill->m_Target == kFillLeftEdge ? body.left + 1 : body.right;
    FillAgainstBase(well, dc, base, points, count, &brush, FILL_SIDE_BOTH);
    return;
  }
  std::vector<CPoint> own(points, points + count);
  std::vector<CPoint> paired(own.size());
  if (mirror) {
    for (size_t i = 0; i < own.size(); ++i) paired[i] = MirrorOf(own[i]);
  } else if (target->IsGridCurve()) {
    const CPageUnitPoints pageUnits(m_pDocument, points, count);
    FillAgainstBase(well, dc, target->GetGridValue(), points, count, &brush, SwappedSide(side));
    return;
  } else {
    // Paired depth by depth: the two lines may start apart and step differently.
    for (size_t i = 0; i < own.size(); ++i)
      paired[i] = CPoint(other.XAt(DepthOfPoint(points + i)), own[i].y);
  }
  CPageUnitPoints ownUnits(m_pDocument, own.data(), count);
  CPageUnitPoints pairedUnits(m_pDocument, paired.data(), count);
  FillBetween(dc, own, paired, &brush, side);
}
