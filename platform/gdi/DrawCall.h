#pragma once
#include <span>
#include <string_view>

#include "platform/gdi/Brush.h"
#include "platform/gdi/RegionShape.h"

class CDC;

// The drawing calls a context hands to its backend, in logical units.
enum class DrawKind {
  MoveTo, LineTo, Polyline, PolyPolyline, Polygon, PolyPolygon, Rectangle, Ellipse,
  PolyBezier, FillRect, FrameRect, InvertRect, DrawFocusRect, SetPixel, TextOut,
  FillRgn, InvertRgn, BitBlt, GradientFill
};

const char* DrawKindName(DrawKind kind);

// One call. Only the fields of its kind are set; spans and views point into
// the caller's data and live only for the call.
struct DrawCall {
  DrawKind kind = DrawKind::MoveTo;
  std::span<const CPoint> points;  // lines, polygons, Béziers; LineTo: from, to
  std::span<const int> counts;     // poly-poly forms: points per part
  CRect rect;                      // rectangles; BitBlt: destination
  CPoint point;                    // MoveTo, SetPixel, TextOut; BitBlt: source origin
  std::string_view text;
  COLORREF color = 0;              // SetPixel; GradientFill: start colour
  COLORREF color2 = 0;             // GradientFill: end colour
  bool horizontal = false;         // GradientFill direction
  const BrushDesc* brush = nullptr;   // FillRect, FrameRect, FillRgn
  const RegionShape* region = nullptr;  // FillRgn, InvertRgn (logical units)
  CDC* source = nullptr;           // BitBlt
  DWORD rop = 0;                   // BitBlt
};
