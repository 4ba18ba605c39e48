// The hole-trajectory drawing service: offsets read once from the
// trajectory curve, and primitives that bend what they draw along the hole
// (or draw it straight while the trajectory is off).
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "module/objects/base/PlotContext.h"
#include "module/objects/well/WellObj.h"
#include "suite/plotbase/DraxelDoc.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LineDDA.h"
#include "platform/gdi/Pen.h"
#include "suite/datalib/LogIO.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"

namespace {
// A geometric pen with flat ends, as one patterned step draws.
constexpr DWORD kStepPenStyle = 0x10200;

int Trunc(double value) { return static_cast<int>(value); }

// Samples of the trajectory curve, the last one repeated to the end.
std::vector<float> ReadTraceSamples(CLogIO& file, int curve, float top, int count) {
  std::vector<float> samples(static_cast<size_t>(count));
  const int read = file.ReadCurve(curve, top, count, samples.data());
  if (read <= 0) return {};
  for (int i = read; i < count; ++i) samples[static_cast<size_t>(i)] = samples[static_cast<size_t>(read - 1)];
  return samples;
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
  const float quotient = (info.bottom - info.top) / info.step;
  const int steps = static_cast<int>(quotient);
  const int count = steps < 0 ? 1 : steps + 1;
  const std::vector<float> samples = ReadTraceSamples(file, curve, info.top, count);
  file.CloseCurve(curve);
  file.Close();
  if (samples.empty()) return 0;
  m_TraceOffsets.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    m_TraceOffsets[i] = Trunc(static_cast<double>(samples[i]) * 10000 / viewScale);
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
    const int i = std::clamp(Trunc((d - m_TraceTop) / m_TraceStep), 0, last);
    return m_TraceOffsets[static_cast<size_t>(i)];
  };
  return at(depth) - at(reference);
}

std::vector<double> CWellObj::TraceDepths(int y1, int y2) {
  const double upper = YCoorToDepth(y1);
  const double lower = YCoorToDepth(y2);
  int n = Trunc((lower - upper) / m_TraceStep) + 1;
  if (n <= 0) n = 1;
  std::vector<double> depths(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) depths[static_cast<size_t>(k)] = upper + k * static_cast<double>(m_TraceStep);
  return depths;
}

std::vector<CPoint> CWellObj::TracePoints(int y1, int y2, const std::function<int(double)>& xAt) {
  std::vector<CPoint> points;
  for (double d : TraceDepths(y1, y2)) points.emplace_back(xAt(d), DepthToYCoor(d));
  return points;
}

void CWellObj::DrawStraight(CDC* dc, tagLINE* line, int x1, int y1, int x2, int y2) {
  if (line) {
    LineDDA(x1, y1, x2, y2, PatternStepProc, reinterpret_cast<LPARAM>(line));
    return;
  }
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void CWellObj::DrawAlongTrace(CDC* dc, tagLINE* line, const CPoint& start, int y2,
                              const std::function<int(double)>& xAt) {
  std::vector<CPoint> points = TracePoints(start.y, y2, xAt);
  if (!line) {
    PlotPolyline(dc, points.data(), static_cast<int>(points.size()), nullptr);
    return;
  }
  // The patterned form starts at the line's own end, not at the first step's point.
  points.front() = start;
  RunPieces(points, line);
}

void CWellObj::RunPieces(const std::vector<CPoint>& points, tagLINE* line) {
  for (size_t k = 1; k < points.size(); ++k)
    LineDDA(points[k].x, points[k - 1].y, points[k].x, points[k].y, PatternStepProc, reinterpret_cast<LPARAM>(line));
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
  const std::vector<CPoint> leftEdge = TracePoints(top, bottom, [&](double d) { return left + GetOffsetX(d); });
  const std::vector<CPoint> rightEdge = TracePoints(top, bottom, [&](double d) { return right + GetOffsetX(d); });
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
