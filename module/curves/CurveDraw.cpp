// The curve's body: the line through the cached points (plain, folded at
// the column's edges, patterned, or as step bars), its mirror image, sticks,
// symbols, a grid curve's vertical line, and the selected segment.
#include <algorithm>
#include <cmath>
#include <vector>

#include "module/curves/CurveObj.h"
#include "module/curves/CurveSamples.h"
#include "module/curves/CurveSymbol.h"
#include "module/curves/PageUnitPoints.h"
#include "module/objects/well/WellLines.h"
#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LineDDA.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/LinePen.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/wellbase/WellBase.h"

using corvane::curves::DrawCurveSymbol;
using corvane::curves::ForEachRun;

namespace {
// Folds at one end of a segment before its end is put on the edge.
constexpr int kMaxFolds = 5;
// Far below any page, and far enough from the int limits to round safely.
constexpr double kFarRow = 1 << 30;

// The Y where a segment crosses an X, in integers as the folding draws.
int CrossY(int y1, int y2, long long along, long long span) {
  return y1 + static_cast<int>(along * (static_cast<long long>(y2) - y1) / span);
}

// A polyline as the body draws it: in pieces of 3000 while WNT is 0.
void PlainPolyline(CDC* dc, const CPoint* points, int count) {
  if (count < 2) return;
  dc->MoveTo(points[0]);
  if (WNT == 0) PlotPolyline(dc, points, count, nullptr);
  else dc->Polyline(points, count);
}

}  // namespace

CRect CCurveObj::ToDrawing(CRect rect) const {
  if (WNT == 0 && m_pDocument) m_pDocument->LPtoPP(&rect);
  return rect;
}

double CCurveObj::DepthAtDrawnY(int y) {
  return YCoorToDepth(WNT == 0 && m_pDocument ? y + m_pDocument->GetPageOffset() : y);
}

void CCurveObj::DrawClient(CDC* dc) {
  if (!dc) return;
  if (IsGridCurve()) m_bNoData = 0;
  const CRect body = ToDrawing(m_Rect);
  if (!dc->RectVisible(body)) return;
  if (!m_pParentObj || m_nParentType != PARENT_TYPE_LAYOUT) CVokDrawObj::DrawClient(dc);
  if (m_bNoData) return;
  CLinePen pen(m_LineStyle, m_LineWidth, m_LineColor);
  CRect clip = body;
  if (!dc->IsMetafile()) {
    CRect box;
    dc->GetClipBox(&box);
    if (!clip.IntersectRect(clip, box)) return;
  }
  if (IsGridCurve()) {
    const int x = GetGridValue();
    CWellObj* well = ParentWell();
    if (pen.HasPattern()) {
      pen.Restart();
      tagLINE line{&pen, dc};
      if (well) well->DrawVertivalLine(x, clip.top, clip.bottom, &line);
      else LineDDA(x, clip.top, x, clip.bottom, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(&line));
    } else {
      CPen solid(PS_SOLID, m_LineWidth, m_LineColor);
      CSelectGuard<CPen> guard(*dc, &solid);
      corvane::well_lines::VerticalLine(well, dc, x, clip.top, clip.bottom);
    }
    return;
  }
  double top = DepthAtDrawnY(clip.top);
  double bottom = DepthAtDrawnY(clip.bottom);
  CPoint* points = nullptr;
  const int count = GetPoint(top, bottom, points);
  if (count >= 2) {
    const CPageUnitPoints pageUnits(m_pDocument, points, count);
    if (m_bLine) DrawLines(dc, points, count, pen);
    if (m_bStick) DrawSticks(dc, points, count);
    if (m_bPoints) DrawSymbols(dc, points, count);
  }
  DrawSegment(dc);
}

CCurveFill* CCurveObj::MirrorFill() const {
  for (CCurveFill* fill : m_FillCurves)
    if (fill->m_Target == GetDisplayName()) return fill;
  return nullptr;
}

CPoint CCurveObj::MirrorOf(const CPoint& point) {
  if (!HasX(point)) return point;
  const int offset = OffsetAt(DepthAtDrawnY(point.y));
  return CPoint(m_Rect.left + m_Rect.right + 2 * offset - point.x, point.y);
}

void CCurveObj::DrawLines(CDC* dc, CPoint* points, int count, CLinePen& pen) {
  const bool mirror = MirrorFill() != nullptr;
  CPen solid(PS_SOLID, m_LineWidth, m_LineColor);
  CSelectGuard<CPen> guard(*dc, &solid);
  if (m_CurveOperation == CURVE_OP_STEP) {
    const int left = ToDrawing(m_Rect).left;
    for (int i = 0; i < count; ++i) {
      if (!HasX(points[i])) continue;
      dc->MoveTo(left, points[i].y);
      dc->LineTo(points[i].x, points[i].y);
    }
    return;
  }
  std::vector<CPoint> mirrored;
  if (mirror) {
    mirrored.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) mirrored.push_back(MirrorOf(points[i]));
  }
  if (pen.HasPattern()) {
    tagLINE line{&pen, dc};
    auto patterned = [&](const CPoint* run, int n) {
      // Each run is its own stroke: nothing joins across a gap.
      pen.Restart();
      for (int i = 1; i < n; ++i) DLine(run[i - 1].x, run[i - 1].y, run[i].x, run[i].y, &line);
    };
    ForEachRun(points, count, [&](int first, int n) { patterned(points + first, n); });
    if (mirror) ForEachRun(mirrored.data(), count, [&](int first, int n) { patterned(mirrored.data() + first, n); });
    return;
  }
  if (m_SecondScale > 0) {
    auto folded = [&](const CPoint* run, int n) {
      for (int i = 1; i < n; ++i) Line(run[i - 1].x, run[i - 1].y, run[i].x, run[i].y, dc);
    };
    ForEachRun(points, count, [&](int first, int n) { folded(points + first, n); });
    if (mirror) ForEachRun(mirrored.data(), count, [&](int first, int n) { folded(mirrored.data() + first, n); });
    return;
  }
  DrawPolylineRuns(dc, points, count);
  if (mirror) DrawPolylineRuns(dc, mirrored.data(), count);
}

void CCurveObj::DrawPolylineRuns(CDC* dc, const CPoint* points, int count) {
  std::vector<CPoint> reduced;
  ForEachRun(points, count, [&](int first, int n) {
    const CPoint* run = points + first;
    // Far more samples than rows: the same line through far fewer points.
    if (corvane::curves::IsDenseRun(run, n)) {
      corvane::curves::ReduceRun(run, n, reduced);
      PlainPolyline(dc, reduced.data(), static_cast<int>(reduced.size()));
    } else {
      PlainPolyline(dc, run, n);
    }
  });
}

void CCurveObj::DrawSticks(CDC* dc, const CPoint* points, int count) {
  CPen solid(PS_SOLID, m_LineWidth, m_LineColor);
  CSelectGuard<CPen> guard(*dc, &solid);
  const int left = ToDrawing(m_Rect).left;
  for (int i = 1; i < count; ++i) {
    if (!HasX(points[i])) continue;
    dc->MoveTo(left + OffsetAt(DepthAtDrawnY(points[i].y)), points[i].y);
    dc->LineTo(points[i].x, points[i].y);
  }
}

void CCurveObj::DrawSymbols(CDC* dc, const CPoint* points, int count) {
  CPen outline(PS_SOLID, m_SymbolPenWidth, m_SymbolPenColor);
  CBrush inside(m_SymbolFillColor);
  CSelectGuard<CPen> penGuard(*dc, &outline);
  CSelectGuard<CBrush> brushGuard(*dc, &inside);
  const int r = m_SymbolRadius;
  if (dc->IsPrinting() || dc->IsMetafile()) {
    for (int i = 0; i < count; ++i)
      if (HasX(points[i])) DrawCurveSymbol(dc, m_SymbolType, points[i], r);
    return;
  }
  // On screen symbols keep their size in pixels whatever the zoom.
  std::vector<CPoint> device;
  device.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    if (HasX(points[i])) device.push_back(points[i]);
  if (device.empty()) return;
  dc->LPtoDP(device.data(), static_cast<int>(device.size()));
  const int saved = dc->SaveDC();
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(0, 0);
  dc->SetWindowOrg(0, 0);
  for (const CPoint& p : device) DrawCurveSymbol(dc, m_SymbolType, p, r);
  dc->RestoreDC(saved);
}

// ---- wrap-around folding ---------------------------------------------------------------

namespace {
// The folding of one segment, shared by the solid and the patterned line:
// crossing(x1, y1, x2, y2, folds) draws a folded-back start part (by a
// recursive call that may fold further), begin(x, y) starts the segment,
// toEdge(x1, y1, edge, y, reentry) draws up to an edge where the end folds
// back in, and finish(x1, y1, x2, y2) draws what is left.
template <typename Crossing, typename Begin, typename ToEdge, typename Finish>
void FoldSegment(int left, int right, int n, int x1, int y1, int x2, int y2, int startFolds, Crossing crossing,
                 Begin begin, ToEdge toEdge, Finish finish) {
  if (n > 0) {
    // A start beyond an edge folds back in; a part crossing the edge is drawn folded.
    while (x1 < left) {
      if (startFolds-- <= 0) {
        x1 = left;
        break;
      }
      const int folded = right - (left - x1) / n;
      if (x2 >= left) {
        const int y = CrossY(y1, y2, x1 - left, static_cast<long long>(x1) - x2);
        crossing(folded, y1, right, y, startFolds);
        x1 = left;
        y1 = y;
      } else {
        x1 = folded;
        x2 = right - (left - x2) / n;
      }
    }
    while (x1 > right) {
      if (startFolds-- <= 0) {
        x1 = right;
        break;
      }
      const int folded = (x1 - right) / n + left;
      if (x2 <= right) {
        const int y = CrossY(y1, y2, right - x1, static_cast<long long>(x2) - x1);
        crossing(folded, y1, left, y, startFolds);
        x1 = right;
        y1 = y;
      } else {
        x1 = folded;
        x2 = (x2 - right) / n + left;
      }
    }
  }
  begin(x1, y1);
  if (n > 0) {
    for (int folds = 0; x2 < left; ++folds) {
      if (folds == kMaxFolds) {
        x2 = left;
        break;
      }
      const int y = CrossY(y1, y2, x1 - left, static_cast<long long>(x1) - x2);
      toEdge(x1, y1, left, y, right);
      x1 = right;
      y1 = y;
      x2 = (x2 - left) / n + right;
    }
    for (int folds = 0; x2 > right; ++folds) {
      if (folds == kMaxFolds) {
        x2 = right;
        break;
      }
      const int y = CrossY(y1, y2, right - x1, static_cast<long long>(x2) - x1);
      toEdge(x1, y1, right, y, left);
      x1 = left;
      y1 = y;
      x2 = (x2 - right) / n + left;
    }
  }
  finish(x1, y1, x2, y2);
}
}  // namespace

void CCurveObj::Line(int x1, int y1, int x2, int y2, CDC* dc) {
  if (!dc) return;
  FoldLine(x1, y1, x2, y2, dc, kMaxFolds);
}

void CCurveObj::FoldLine(int x1, int y1, int x2, int y2, CDC* dc, int startFolds) {
  FoldSegment(
      m_Rect.left, m_Rect.right, m_SecondScale, x1, y1, x2, y2, startFolds,
      [&](int a, int b, int c, int d, int folds) { FoldLine(a, b, c, d, dc, folds); },
      [&](int x, int y) { dc->MoveTo(x, y); },
      [&](int, int, int edge, int y, int reentry) {
        dc->LineTo(edge, y);
        dc->MoveTo(reentry, y);
      },
      [&](int, int, int x, int y) { dc->LineTo(x, y); });
}

void CCurveObj::DLine(int x1, int y1, int x2, int y2, tagLINE* line) {
  if (!line || !line->pen || !line->dc) return;
  FoldDLine(x1, y1, x2, y2, line, kMaxFolds);
}

void CCurveObj::FoldDLine(int x1, int y1, int x2, int y2, tagLINE* line, int startFolds) {
  // Every drawn piece is patterned; after each fold the pattern starts again.
  FoldSegment(
      m_Rect.left, m_Rect.right, m_SecondScale, x1, y1, x2, y2, startFolds,
      [&](int a, int b, int c, int d, int folds) {
        FoldDLine(a, b, c, d, line, folds);
        line->pen->Restart();
      },
      [](int, int) {},
      [&](int a, int b, int edge, int y, int) {
        FoldDLine(a, b, edge, y, line, 0);
        line->pen->Restart();
      },
      [&](int a, int b, int c, int d) {
        LineDDA(a, b, c, d, CWellObj::PatternStepProc, reinterpret_cast<LPARAM>(line));
      });
}

// ---- the selected segment ----------------------------------------------------------------

void CCurveObj::DrawSegment(CDC* dc) {
  if (m_SelectRect.IsRectEmpty()) return;
  const CRect rect = ToDrawing(m_SelectRect);
  if (!dc->RectVisible(rect)) return;
  if (m_SelectMode == SELECT_SEGMENT) {
    dc->InvertRect(rect);
    return;
  }
  if (m_SelectMode == SELECT_MOVE) return;
  DrawSelect(dc);
  CPen pen(PS_SOLID, m_LineWidth, m_LineColor);
  CSelectGuard<CPen> guard(*dc, &pen);
  dc->MoveTo(rect.left, rect.top);
  dc->LineTo(rect.right, rect.top);
  dc->MoveTo(rect.left, rect.bottom);
  dc->LineTo(rect.right, rect.bottom);
}

void CCurveObj::DrawSelect(CDC* dc) {
  if (!dc || !m_pSegValues || m_nSegValues <= 0 || !(m_DepC > 0)) return;
  const bool logScale = m_ScaleType == CURVE_SCALE_LOG;
  const double left = logScale ? std::log10(m_DrawLeft) : m_DrawLeft;
  const double span = (logScale ? std::log10(m_DrawRight) : m_DrawRight) - left;
  const double k = m_SelectRect.Width() / span;
  // Equal scale ends map nothing.
  if (!std::isfinite(k) || !std::isfinite(span) || span == 0) return;
  const float low = std::min(m_DrawLeft, m_DrawRight);
  const float high = std::max(m_DrawLeft, m_DrawRight);
  std::vector<CPoint> points;
  points.reserve(static_cast<size_t>(m_nSegValues));
  for (int i = 0; i < m_nSegValues; ++i) {
    const double rowY = i * m_SegStep / m_DepC + m_SelectRect.top;
    // Rows beyond any page end the line as rows below the segment do.
    if (!std::isfinite(rowY) || rowY > kFarRow) break;
    const int y = Round(rowY);
    const float value = std::clamp(m_pSegValues[static_cast<size_t>(i)], low, high);
    const double x = k * ((logScale ? std::log10(value) : value) - left);
    const bool missing = corvane::curves::IsMissingValue(m_pSegValues[static_cast<size_t>(i)]) || !std::isfinite(x);
    points.emplace_back(missing ? kNoX : Round(x) + m_SelectRect.left, y);
    if (y > m_SelectRect.bottom) break;
  }
  CPen pen(PS_SOLID, m_LineWidth, m_LineColor);
  CSelectGuard<CPen> guard(*dc, &pen);
  const CPageUnitPoints pageUnits(m_pDocument, points.data(), static_cast<int>(points.size()));
  ForEachRun(points.data(), static_cast<int>(points.size()), [&](int first, int n) {
    if (n < 2) return;
    dc->MoveTo(points[static_cast<size_t>(first)]);
    dc->Polyline(points.data() + first, n);
  });
}
