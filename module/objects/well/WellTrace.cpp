// The hole-trajectory drawing service: offsets read once from the
// trajectory curve, and primitives that bend what they draw along the hole
// (or draw it straight while the trajectory is off).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

#include "module/objects/base/PlotContext.h"
#include "module/objects/well/WellObj.h"
#include "platform/core/DrawingLimits.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LineDDA.h"
#include "platform/gdi/Pen.h"
#include "suite/datalib/LogIO.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// A geometric pen with flat ends, as one patterned step draws.
constexpr DWORD kStepPenStyle = 0x10200;

int Trunc(double value) { return static_cast<int>(value); }

// The samples of the trajectory curve that the file holds: a stored count
// with no samples behind it needs no buffer of its size. Offsets past the
// last one are the last one's (GetOffsetX holds its index there).
std::vector<float> ReadTraceSamples(CLogIO& file, int curve, float top, int count) {
  const int stored = std::min(count, file.GetStoredSampleCount(curve));
  if (stored <= 0) return {};
  std::vector<float> samples(static_cast<size_t>(stored));
  const int read = file.ReadCurve(curve, top, stored, samples.data());
  if (read <= 0) return {};
  samples.resize(static_cast<size_t>(read));
  return samples;
}

// An offset in plot units; one beyond any plot is held at the drawing range's edge.
int OffsetOf(float sample, int viewScale) {
  return corvane::ClampToDrawingRange(std::trunc(static_cast<double>(sample) * 10000 / viewScale));
}

// The context's clip box a unit wider either way; false when it has none.
bool VisibleBox(CDC* dc, CRect& box) {
  if (!dc || dc->GetClipBox(&box) == NULLREGION || box.IsRectEmpty()) return false;
  box.InflateRect(1, 1);
  return true;
}

// The steps [first, last) of a LineDDA run from a to b (steps of them in
// all) whose points lie in the box, by clipping the segment's parameter.
bool StepsInBox(const CPoint& a, const CPoint& b, long long steps, const CRect& box, long long& first,
                long long& last) {
  double t0 = 0;
  double t1 = static_cast<double>(steps);
  for (const auto [from, to, low, high] : {std::array<long long, 4>{a.x, b.x, box.left, box.right},
                                           std::array<long long, 4>{a.y, b.y, box.top, box.bottom}}) {
    const double delta = static_cast<double>(to - from) / static_cast<double>(steps);
    if (delta == 0) {
      if (from < low || from > high) return false;
      continue;
    }
    double enter = (static_cast<double>(low) - static_cast<double>(from)) / delta;
    double leave = (static_cast<double>(high) - static_cast<double>(from)) / delta;
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
  }
  first = static_cast<long long>(std::floor(std::max(t0, 0.0)));
  last = static_cast<long long>(std::ceil(std::min(t1 + 1, static_cast<double>(steps))));
  return first < last;
}

// A patterned LineDDA run from a to b over the part the context shows; the
// pattern moves on over the rest, so dashes keep their places.
void RunPattern(const CPoint& a, const CPoint& b, tagLINE* line) {
  const long long steps = std::max(std::llabs(static_cast<long long>(b.x) - a.x),
                                   std::llabs(static_cast<long long>(b.y) - a.y));
  CRect box;
  if (steps == 0 || !VisibleBox(line->dc, box)) {
    LineDDA(a.x, a.y, b.x, b.y, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(line));
    return;
  }
  long long first = 0;
  long long last = 0;
  if (!StepsInBox(a, b, steps, box, first, last)) {
    line->pen->SkipSteps(steps);
    return;
  }
  auto at = [&](long long k) {
    return CPoint(static_cast<int>(a.x + (static_cast<long long>(b.x) - a.x) * k / steps),
                  static_cast<int>(a.y + (static_cast<long long>(b.y) - a.y) * k / steps));
  };
  line->pen->SkipSteps(first);
  const CPoint from = at(first);
  const CPoint to = at(last);
  LineDDA(from.x, from.y, to.x, to.y, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(line));
  line->pen->SkipSteps(steps - last);
}
}  // namespace

int CWellObj::InitWellTrace() {
  m_TraceOffsets.clear();
  if (!m_bShowTrace) return 0;
  m_bShowTrace = 0;
  const CPlotContext* plot = PlotContextOf(m_pDocument);
  const CString direction = plot ? plot->GetViewDirection() : CString();
  const int viewScale = plot ? plot->GetViewScale() : 0;
  // Without a scale the offsets cannot be measured: the hole is drawn straight.
  if (m_WellName.IsEmpty() || direction.IsEmpty() || viewScale <= 0) return 0;
  CLogIO file(m_WellName);
  if (!file.Open(VOK_OPEN_READ)) {
    // The file may come back: the trajectory stays on, without displacement.
    m_bShowTrace = 1;
    return 1;
  }
  const int curve = file.OpenCurve(direction);
  if (curve < 0) {
    file.Close();
    return 0;
  }
  tagVOK_CURVE info{};
  file.GetCurveInfo(curve, info);
  if (!(info.step > 0)) {
    // A curve without a sampling step has no positions to look offsets up by.
    file.CloseCurve(curve);
    file.Close();
    return 0;
  }
  if (!std::isfinite(info.top) || !std::isfinite(info.bottom)) {
    file.CloseCurve(curve);
    file.Close();
    return 0;
  }
  const float quotient = (info.bottom - info.top) / info.step;
  constexpr double kMostSteps = std::numeric_limits<int>::max() - 1;
  const int steps = static_cast<int>(std::min<double>(quotient, kMostSteps));
  const int count = steps < 0 ? 1 : steps + 1;
  const std::vector<float> samples = ReadTraceSamples(file, curve, info.top, count);
  file.CloseCurve(curve);
  file.Close();
  if (samples.empty()) return 0;
  m_TraceOffsets.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    m_TraceOffsets[i] = std::isnan(samples[i]) ? 0 : OffsetOf(samples[i], viewScale);
  const auto [least, most] = std::minmax_element(m_TraceOffsets.begin(), m_TraceOffsets.end());
  m_TraceLeast = *least;
  m_TraceMost = *most;
  m_TraceTop = info.top;
  m_TraceBottom = info.bottom;
  m_TraceStep = info.step;
  m_bShowTrace = 1;
  return 1;
}

bool CWellObj::DrawsAlongTrace() const { return m_bShowTrace && !m_TraceOffsets.empty() && m_TraceStep > 0; }

int CWellObj::GetOffsetX(double depth) const {
  if (!DrawsAlongTrace() || depth < m_TraceTop) return 0;
  double reference = std::max<double>(m_TopDepth, m_TraceTop);
  reference = std::min<double>(reference, m_TraceBottom);
  depth = std::min<double>(depth, m_TraceBottom);
  const int last = static_cast<int>(m_TraceOffsets.size()) - 1;
  auto at = [&](double d) {
    const double i = std::trunc((d - m_TraceTop) / m_TraceStep);
    return m_TraceOffsets[static_cast<size_t>(std::isnan(i) ? 0 : std::clamp<double>(i, 0, last))];
  };
  return at(depth) - at(reference);
}

std::pair<int, int> CWellObj::GetOffsetRange() const {
  if (!DrawsAlongTrace()) return {0, 0};
  // Offsets count from the well's top, as GetOffsetX gives them; above the trajectory they are 0.
  const int reference = GetOffsetX(m_TraceBottom) - m_TraceOffsets.back();
  return {std::min(m_TraceLeast + reference, 0), std::max(m_TraceMost + reference, 0)};
}

std::vector<double> CWellObj::TraceDepths(CDC* dc, int y1, int y2) {
  const double upper = YCoorToDepth(y1);
  const double lower = YCoorToDepth(y2);
  // Steps closer than a plot unit would land on the same points.
  const double stride = std::max<double>(m_TraceStep, std::fabs(m_DepC));
  const double steps = std::floor((lower - upper) / stride);
  std::vector<double> depths{upper};
  if (!(steps >= 1)) return depths;
  double first = 1;
  double last = steps;
  CRect box;
  if (VisibleBox(dc, box) && m_DepC > 0) {
    first = std::max(first, std::floor((YCoorToDepth(box.top) - upper) / stride));
    last = std::min(last, std::ceil((YCoorToDepth(box.bottom) - upper) / stride));
  }
  for (double k = first; k <= last; ++k) depths.push_back(upper + k * stride);
  return depths;
}

std::vector<CPoint> CWellObj::TracePoints(CDC* dc, int y1, int y2, const std::function<int(double)>& xAt) {
  std::vector<CPoint> points;
  for (double d : TraceDepths(dc, y1, y2)) points.emplace_back(xAt(d), DepthToYCoor(d));
  return points;
}

void CWellObj::DrawStraight(CDC* dc, tagLINE* line, int x1, int y1, int x2, int y2) {
  if (line) {
    RunPattern(CPoint(x1, y1), CPoint(x2, y2), line);
    return;
  }
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void CWellObj::DrawAlongTrace(CDC* dc, tagLINE* line, const CPoint& start, int y2,
                              const std::function<int(double)>& xAt) {
  std::vector<CPoint> points = TracePoints(line ? line->dc : dc, start.y, y2, xAt);
  if (!line) {
    PlotPolyline(dc, points.data(), static_cast<int>(points.size()), nullptr);
    return;
  }
  // The patterned form starts at the line's own end, not at the first step's point.
  points.front() = start;
  RunPieces(points, line);
}

void CWellObj::RunPieces(const std::vector<CPoint>& points, tagLINE* line) {
  for (size_t k = 1; k < points.size(); ++k) RunPattern(CPoint(points[k].x, points[k - 1].y), points[k], line);
}

void CWellObj::VerticalLine(CDC* dc, tagLINE* line, int x, int y1, int y2) {
  if (!DrawsAlongTrace()) {
    DrawStraight(dc, line, x, y1, x, y2);
    return;
  }
  if (y1 > y2) std::swap(y1, y2);
  DrawAlongTrace(dc, line, CPoint(x, y1), y2, [&](double d) { return x + GetOffsetX(d); });
}

void CWellObj::OffsetLine(CDC* dc, tagLINE* line, int x1, int y1, int x2, int y2) {
  if (!DrawsAlongTrace()) {
    DrawStraight(dc, line, x1, y1, x2, y2);
    return;
  }
  // The same line either way; the walk goes down the hole.
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double d1 = YCoorToDepth(y1);
  const double span = YCoorToDepth(y2) - d1;
  if (span == 0) return;  // both ends at one depth: a single point
  DrawAlongTrace(dc, line, CPoint(x1, y1), y2, [&](double d) {
    const double along = (d - d1) / span * (x2 - x1);
    // The patterned form truncates the slope's part alone, the plain form with the start added.
    return (line ? x1 + Trunc(along) : Trunc(along + x1)) + GetOffsetX(d);
  });
}

void CWellObj::DrawVertivalLine(CDC* dc, int x, int y1, int y2) { VerticalLine(dc, nullptr, x, y1, y2); }

void CWellObj::DrawVertivalLine(int x, int y1, int y2, tagLINE* line) {
  if (!line || !line->pen || !line->dc) return;
  VerticalLine(nullptr, line, x, y1, y2);
}

void CWellObj::DrawHorizontalLine(CDC* dc, int x1, int x2, int y) {
  if (DrawsAlongTrace()) {
    const int offset = GetOffsetX(YCoorToDepth(y));
    x1 += offset;
    x2 += offset;
  }
  dc->MoveTo(x1, y);
  dc->LineTo(x2, y);
}

void CWellObj::DrawOffsetLine(CDC* dc, int x1, int y1, int x2, int y2) { OffsetLine(dc, nullptr, x1, y1, x2, y2); }

void CWellObj::DrawOffsetLine(int x1, int y1, int x2, int y2, tagLINE* line) {
  if (!line || !line->pen || !line->dc) return;
  OffsetLine(nullptr, line, x1, y1, x2, y2);
}

void CWellObj::DrawOffsetRectangle(CDC* dc, int left, int top, int right, int bottom) {
  if (!DrawsAlongTrace()) {
    dc->Rectangle(left, top, right, bottom);
    return;
  }
  DrawHorizontalLine(dc, left, right, top);
  DrawHorizontalLine(dc, left, right, bottom);
  DrawVertivalLine(dc, left, top, bottom);
  DrawVertivalLine(dc, right, top, bottom);
}

void CWellObj::OffsetFillBox(CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush) {
  if (!DrawsAlongTrace()) {
    FillBox(left, top, right, bottom, brush, dc);
    return;
  }
  const std::vector<CPoint> leftEdge = TracePoints(dc, top, bottom, [&](double d) { return left + GetOffsetX(d); });
  const std::vector<CPoint> rightEdge =
      TracePoints(dc, top, bottom, [&](double d) { return right + GetOffsetX(d); });
  // The top corners move with the hole as well: left where they are, a box
  // below the well's top would reach back to the straight hole in a wedge.
  std::vector<CPoint> polygon(leftEdge);
  polygon.insert(polygon.end(), rightEdge.rbegin(), rightEdge.rend());
  FillPoly(polygon.data(), static_cast<int>(polygon.size()), brush, dc);
}

void CWellObj::OffsetFillPoly(CDC* dc, CPoint* points, int count, CBitmapBrush* brush) {
  if (DrawsAlongTrace())
    for (int i = 0; i < count; ++i) points[i].x += GetOffsetX(YCoorToDepth(points[i].y));
  FillPoly(points, count, brush, dc);
}

void CWellObj::OffsetFillCurve(CDC* dc, int baseX, const CPoint* points, int count, CBitmapBrush* brush, int side) {
  if (!DrawsAlongTrace()) {
    FillCurve(baseX, points, count, brush, dc, side);
    return;
  }
  std::vector<CPoint> base;
  for (int i = 0; i < count; ++i) base.emplace_back(baseX + GetOffsetX(YCoorToDepth(points[i].y)), points[i].y);
  FillCurve(base.data(), points, count, brush, dc, side);
}

void CWellObj::PatternStepProc(int x, int y, LPARAM data) {
  auto* line = reinterpret_cast<tagLINE*>(data);
  if (!line || !line->pen || !line->dc) return;
  CLinePen& pen = *line->pen;
  CDC& dc = *line->dc;
  LOGBRUSH logBrush{BS_SOLID, pen.m_Color, 0};
  CPen stepPen;
  stepPen.ExtCreatePen(kStepPenStyle, static_cast<DWORD>(std::max(pen.m_nWidth, 0)), &logBrush);
  CPen* previous = dc.SelectObject(&stepPen);
  if (pen.NextStep()) {
    if (pen.m_bNewStroke == 1) {
      dc.MoveTo(x, y);
      pen.m_bNewStroke = 0;
    } else {
      dc.LineTo(x, y);
    }
  } else if (pen.m_bNewStroke == 1) {
    dc.MoveTo(x, y);
  } else {
    dc.LineTo(x, y);
    pen.m_bNewStroke = 1;
  }
  dc.SelectObject(previous);
}
