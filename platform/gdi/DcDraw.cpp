/*
 * Turns each line, shape, pixel, region and blit request into one DrawCall and passes it to the
 * backend's Render. A call with unusable arguments returns before Render is reached. Coordinates
 * go out in logical units, without any mapping here. The DrawCall only refers to points, counts,
 * brushes and regions owned by the caller or by locals, so a backend can count on them no longer
 * than Render runs. MoveTo and LineTo share the current position in the state; the other calls
 * leave it alone.
 */
#include <numeric>
#include <vector>

#include "platform/gdi/DC.h"

bool CDC::PolyCallValid(const CPoint* points, int count, int minimum) const {
  return points != nullptr && count >= minimum;
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint old = m_state.position;
  // Stored before Render, so the backend already finds the new position in State().
  m_state.position = CPoint(x, y);
  DrawCall call;
  call.kind = DrawKind::MoveTo;
  call.point = m_state.position;
  Render(call);
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  // The backend gets the segment as two points, start first. The position moves only after Render,
  // so State() still holds the start while the line is drawn.
  const CPoint ends[2] = {m_state.position, CPoint(x, y)};
  DrawCall call;
  call.kind = DrawKind::LineTo;
  call.points = ends;
  Render(call);
  m_state.position = ends[1];
  return TRUE;
}

void CDC::DrawLines(DrawKind kind, std::span<const CPoint> points, std::span<const int> counts) {
  DrawCall call;
  call.kind = kind;
  call.points = points;
  call.counts = counts;
  Render(call);
}

void CDC::DrawBox(DrawKind kind, const CRect& rect, const BrushDesc* brush) {
  DrawCall call;
  call.kind = kind;
  call.rect = rect;
  call.brush = brush;
  Render(call);
}

BOOL CDC::Polyline(const CPoint* points, int count) {
  if (!PolyCallValid(points, count, 2)) return FALSE;
  DrawLines(DrawKind::Polyline, {points, static_cast<size_t>(count)}, {});
  return TRUE;
}

BOOL CDC::PolyPolyline(const CPoint* points, const DWORD* counts, int parts) {
  if (!points || !counts || parts < 1) return FALSE;
  // DrawLines takes int counts, so the DWORDs are copied. The span made from this vector does not
  // own it, so the vector must live until DrawLines returns.
  std::vector<int> partCounts(counts, counts + parts);
  for (int c : partCounts) {
    if (c < 2) return FALSE;
  }
  // The parts lie end to end in one array, so the caller must supply as many points as the counts
  // add up to: counts 3 and 2 read five points.
  const size_t total = std::accumulate(partCounts.begin(), partCounts.end(), size_t{0});
  DrawLines(DrawKind::PolyPolyline, {points, total}, partCounts);
  return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count) {
  if (!PolyCallValid(points, count, 2)) return FALSE;
  // A list with one part gives Polygon the same form as PolyPolygon.
  const int counts[1] = {count};
  DrawLines(DrawKind::Polygon, {points, static_cast<size_t>(count)}, counts);
  return TRUE;
}

BOOL CDC::PolyPolygon(const CPoint* points, const int* counts, int parts) {
  if (!points || !counts || parts < 1) return FALSE;
  size_t total = 0;
  for (int i = 0; i < parts; ++i) {
    if (counts[i] < 2) return FALSE;
    total += static_cast<size_t>(counts[i]);
  }
  DrawLines(DrawKind::PolyPolygon, {points, total}, {counts, static_cast<size_t>(parts)});
  return TRUE;
}

BOOL CDC::PolyBezier(const CPoint* points, int count) {
  // After the start point only whole triples may follow: 4, 7 or 10 points pass, while 5 or 6
  // return FALSE.
  if (!PolyCallValid(points, count, 4) || (count - 1) % 3 != 0) return FALSE;
  DrawLines(DrawKind::PolyBezier, {points, static_cast<size_t>(count)}, {});
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  CRect box(left, top, right, bottom);
  // Swapped corners are put in order first, so (10, 10, 0, 0) draws the same box as (0, 0, 10,
  // 10). The fill and frame calls below pass their rectangle on as given.
  box.NormalizeRect();
  DrawBox(DrawKind::Rectangle, box);
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  CRect box(left, top, right, bottom);
  box.NormalizeRect();
  DrawBox(DrawKind::Ellipse, box);
  return TRUE;
}

void CDC::FillRect(const CRect* rect, CBrush* brush) {
  if (!rect || !brush || !brush->IsCreated()) return;
  DrawBox(DrawKind::FillRect, *rect, &brush->Desc());
}

void CDC::FillSolidRect(const CRect* rect, COLORREF color) {
  if (!rect) return;
  // A temporary description stands in for a brush object, so neither the selected brush nor the
  // background colour in the state changes.
  const BrushDesc solid{BS_SOLID, color, 0, nullptr};
  DrawBox(DrawKind::FillRect, *rect, &solid);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const CRect r(x, y, x + cx, y + cy);
  FillSolidRect(&r, color);
}

void CDC::FrameRect(const CRect* rect, CBrush* brush) {
  if (!rect || !brush || !brush->IsCreated()) return;
  DrawBox(DrawKind::FrameRect, *rect, &brush->Desc());
}

void CDC::InvertRect(const CRect* rect) {
  if (!rect) return;
  DrawBox(DrawKind::InvertRect, *rect);
}

void CDC::DrawFocusRect(const CRect* rect) {
  if (!rect) return;
  DrawBox(DrawKind::DrawFocusRect, *rect);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  DrawCall call;
  call.kind = DrawKind::SetPixel;
  call.point = CPoint(x, y);
  call.color = color;
  Render(call);
  // This is the requested colour, whatever the backend made of it.
  return color;
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
  if (!region || !region->IsCreated() || !brush || !brush->IsCreated()) return FALSE;
  DrawCall call;
  call.kind = DrawKind::FillRgn;
  call.region = &region->Shape();
  call.brush = &brush->Desc();
  Render(call);
  return TRUE;
}

BOOL CDC::InvertRgn(CRgn* region) {
  if (!region || !region->IsCreated()) return FALSE;
  DrawCall call;
  call.kind = DrawKind::InvertRgn;
  call.region = &region->Shape();
  Render(call);
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  // These three codes depend on the destination at most, so they accept a null source; with any
  // other code a null source returns FALSE.
  const bool needsSource = rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT;
  if (needsSource && !source) return FALSE;
  DrawCall call;
  call.kind = DrawKind::BitBlt;
  call.rect = CRect(x, y, x + width, y + height);
  // Only the source corner is passed. The source block has the destination's width and height,
  // since BitBlt does not stretch.
  call.point = CPoint(xSrc, ySrc);
  call.source = source;
  call.rop = rop;
  Render(call);
  return TRUE;
}

void CDC::GradientFillRect(const CRect& rect, COLORREF from, COLORREF to, bool horizontal) {
  DrawCall call;
  call.kind = DrawKind::GradientFill;
  call.rect = rect;
  call.color = from;
  call.color2 = to;
  call.horizontal = horizontal;
  Render(call);
}
