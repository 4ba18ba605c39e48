/*
 * Draws GDI-style calls on a cairo surface. Attach supplies the surface, and Render then sends
 * each call to a Draw method by its kind. These methods map logical points to device units, build
 * a cairo path and fill or stroke it inside Paint or PaintWithRop, with pen, brush and clip taken
 * from State(). On raster surfaces the geometry helpers also round to whole pixels and shift or
 * shrink shapes so that the same pixels light up as under GDI.
 */
#include "render/CairoDC.h"

#include "platform/gdi/PolylinePieces.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The part of segment a-b within the box as parameters [t0, t1] of 0..1; false when none is.
template <typename P>
bool ClipSegment(const P& a, const P& b, double left, double top, double right, double bottom, double& t0,
                 double& t1) {
  // Each side of the box narrows the range in turn: a side the segment enters through raises t0,
  // one it leaves through lowers t1. For a segment from (0,0) to (100,0) and a box from x 20 to 60
  // around y 0, the left side gives -20/-100 = 0.2 and the right side 60/100 = 0.6, so the middle
  // part from 0.2 to 0.6 remains.
  t0 = 0;
  t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it is either wholly outside or not limited by it;
    // dividing by p would fail. A segment of zero length takes this path for all four sides.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// A dashed line's path over the clip box only: cairo dashes a path over its
// whole length, so a line far longer than the device would take a dash at
// a time. Each piece starts at a whole period of the pattern from the
// line's start, so the dashes stand where they would; margins of a period
// and the pen's width keep the cut ends out of sight. False when the
// context has no dashes.
template <typename P>
bool VisibleDashedPath(cairo_t* cr, const std::vector<P>& d, double width) {
  const int count = cairo_get_dash_count(cr);
  if (count <= 0) return false;
  std::vector<double> dashes(static_cast<size_t>(count));
  double offset = 0;
  cairo_get_dash(cr, dashes.data(), &offset);
  // Cairo repeats an odd list with dashes and gaps swapped, so the pattern only recurs after two
  // rounds: {3} means 3 on, 3 off, a period of 6.
  const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0) * (count % 2 ? 2 : 1);
  // Written as a negation so that NaN is turned away too. The caller then builds the plain path.
  if (!(period > 0)) return false;
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  const double margin = width + period;
  left -= margin;
  top -= margin;
  right += margin;
  bottom += margin;
  double along = 0;  // length of the line before the segment
  // True while the path ends at the start of the next segment, so that segment can go on without a
  // new move and keeps its join and dash phase.
  bool open = false;
  for (size_t i = 0; i + 1 < d.size(); ++i) {
    const P& a = d[i];
    const P& b = d[i + 1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    double t0 = 0, t1 = 1;
    // A segment with a non-finite length is left out and adds nothing to along, as it would
    // otherwise spoil the position of all later dashes.
    if (!std::isfinite(length) || !ClipSegment(a, b, left, top, right, bottom, t0, t1)) {
      open = false;
      along += std::isfinite(length) ? length : 0;
      continue;
    }
    auto at = [&](double t) { return P{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
    if (!open || t0 > 0) {
      // Cairo starts the dash pattern afresh at each move, so the start is pulled back to a period
      // boundary. With a period of 6, 10 units before a segment 100 long and t0 = 0.25, the
      // visible part begins at 35; the boundary below is 30, which is 20 into the segment, so
      // start is 0.2.
      const double start = length > 0 ? std::max(0.0, std::floor((along + t0 * length) / period) * period - along) / length : 0;
      const P from = at(std::min(start, t0));
      cairo_move_to(cr, from.x, from.y);
    }
    const P to = at(t1);
    cairo_line_to(cr, to.x, to.y);
    // Only a segment that reaches its own end leaves the path where the next one begins.
    open = t1 >= 1;
    along += length;
  }
  return true;
}

}  // namespace

CCairoDC::CCairoDC(DcKind kind, int dpi, bool raster)
    : CDC(kind), m_dpi(dpi > 0 ? dpi : 96), m_raster(raster) {}

CCairoDC::~CCairoDC() {
  Detach();
  if (m_layout) g_object_unref(m_layout);
  if (m_fontDesc) pango_font_description_free(m_fontDesc);
}

// Takes over the caller's reference to the surface, which Detach gives up. The new context has
// cairo's default state, so the scale and the antialias setting are applied to it again.
void CCairoDC::Attach(cairo_surface_t* surface, CSize deviceSize, double userScale) {
  Detach();
  m_surface = surface;
  m_deviceSize = deviceSize;
  m_userScale = userScale;
  m_cr = cairo_create(surface);
  cairo_scale(m_cr, userScale, userScale);
  cairo_set_antialias(m_cr, m_antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

// Can be called repeatedly, since both pointers are cleared. The text layout and font description
// are kept for the next surface and go in the destructor.
void CCairoDC::Detach() {
  if (m_cr) cairo_destroy(m_cr);
  if (m_surface) cairo_surface_destroy(m_surface);
  m_cr = nullptr;
  m_surface = nullptr;
}

void CCairoDC::SetAntialias(bool on) {
  m_antialias = on;
  if (m_cr) cairo_set_antialias(m_cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CCairoDC::Render(const DrawCall& call) {
  // Without an attached surface, calls are dropped.
  if (!m_cr) return;
  switch (call.kind) {
    case DrawKind::MoveTo: break;
    case DrawKind::LineTo: DrawPolyline(call.points); break;
    case DrawKind::Polyline: DrawPolyline(call.points); break;
    case DrawKind::PolyPolyline: DrawPolyPolyline(call); break;
    case DrawKind::Polygon: case DrawKind::PolyPolygon: DrawPolygons(call); break;
    case DrawKind::Rectangle: DrawRectangle(call.rect); break;
    case DrawKind::Ellipse: DrawEllipse(call.rect); break;
    case DrawKind::PolyBezier: DrawBezier(call.points); break;
    case DrawKind::FillRect: DrawFillRect(call.rect, *call.brush); break;
    case DrawKind::FrameRect: DrawFrameRect(call.rect, *call.brush); break;
    case DrawKind::InvertRect: {
      const CRect r = call.rect;
      PaintWithRop(R2_NOT, false, [this, r](cairo_t* cr) {
        RectPath(cr, r, false, 0);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
      });
      break;
    }
    case DrawKind::DrawFocusRect: DrawFocusFrame(call.rect); break;
    case DrawKind::SetPixel: DrawPixel(call.point, call.color); break;
    case DrawKind::TextOut: DrawTextRun(call.point, call.text); break;
    case DrawKind::FillRgn: DrawRegion(*call.region, call.brush); break;
    // The null brush tells DrawRegion to invert instead of fill.
    case DrawKind::InvertRgn: DrawRegion(*call.region, nullptr); break;
    case DrawKind::BitBlt: DrawBitBlt(call); break;
    case DrawKind::GradientFill: DrawGradient(call); break;
  }
}

// --- geometry

CCairoDC::DPoint CCairoDC::ToDevice(CPoint p) const {
  DPoint d{};
  LogicalToDevice(p.x, p.y, &d.x, &d.y);
  if (m_raster) {
    // Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. std::round would give
    // -3 there, so a shape could change size when moved across the origin.
    d.x = std::floor(d.x + 0.5);
    d.y = std::floor(d.y + 0.5);
  }
  return d;
}

// On raster surfaces a line of odd pixel width runs through pixel centres, as
// GDI lights whole pixels.
CCairoDC::DPoint CCairoDC::ToStrokeDevice(CPoint p, double width) const {
  DPoint d = ToDevice(p);
  if (m_raster && static_cast<long>(std::lround(width)) % 2 == 1) {
    d.x += 0.5;
    d.y += 0.5;
  }
  return d;
}

void CCairoDC::DeviceBox(const CRect& logical, bool forStroke, double width, DPoint& a, DPoint& b) const {
  a = ToDevice(logical.TopLeft());
  b = ToDevice(logical.BottomRight());
  // A mapping mode may flip an axis, so the corners are sorted before the insets below, which rely
  // on a being the left top.
  if (a.x > b.x) std::swap(a.x, b.x);
  if (a.y > b.y) std::swap(a.y, b.y);
  if (forStroke && m_raster) {
    // For a box from 10 to 20, a pen of width 1 runs from 10.5 to 19.5 and lights pixels 10 to 19;
    // at width 2 it runs from 10 to 19. Width 0 also gives 10 to 19, which as a fill is the box
    // less one pixel.
    const double inset = static_cast<long>(std::lround(width)) % 2 == 1 ? 0.5 : 0.0;
    a.x += inset;
    a.y += inset;
    b.x -= 1 - inset;
    b.y -= 1 - inset;
  }
}

void CCairoDC::RectPath(cairo_t* cr, const CRect& logical, bool forStroke, double width) const {
  DPoint a{}, b{};
  DeviceBox(logical, forStroke, width, a, b);
  cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
}

void CCairoDC::EllipsePath(cairo_t* cr, const CRect& logical, bool forStroke, double width) const {
  DPoint a{}, b{};
  DeviceBox(logical, forStroke, width, a, b);
  const double rx = std::fabs(b.x - a.x) / 2;
  const double ry = std::fabs(b.y - a.y) / 2;
  // Scaling by zero would put the cairo context in an error state, and all later drawing on it
  // would be lost.
  if (rx <= 0 || ry <= 0) return;
  // The scale turns the unit circle into the ellipse. Restoring brings back the matrix but keeps
  // the path, so a later stroke has the pen's even width rather than a stretched one.
  cairo_save(cr);
  cairo_translate(cr, (a.x + b.x) / 2, (a.y + b.y) / 2);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void CCairoDC::LinePath(cairo_t* cr, std::span<const CPoint> points, double width, bool first,
                        bool last) const {
  const size_t n = points.size();
  std::vector<DPoint> d(n);
  for (size_t i = 0; i < n; ++i) d[i] = ToStrokeDevice(points[i], width);
  if (m_raster && width <= 1.0 && n >= 2) {
    // A one-pixel line lights its start pixel and stops before its end
    // pixel: both ends move half a pixel back along the line.
    auto shiftBack = [](DPoint& p, const DPoint& from, const DPoint& to) {
      const double len = std::hypot(to.x - from.x, to.y - from.y);
      if (len <= 0) return;
      p.x -= 0.5 * (to.x - from.x) / len;
      p.y -= 0.5 * (to.y - from.y) / len;
    };
    // From x 10 to 20 with width 1, the pixel centres are 10.5 and 20.5; moved back they are 10
    // and 20, so pixels 10 to 19 light up. With two points the second shift sees an already moved
    // d[0], which is harmless as it moved along the same line. first and last are false at cuts
    // inside a longer line, where pieces must meet unshifted.
    if (first) shiftBack(d[0], d[0], d[1]);
    if (last) shiftBack(d[n - 1], d[n - 2], d[n - 1]);
  }
  if (VisibleDashedPath(cr, d, width)) return;
  for (size_t i = 0; i < n; ++i) {
    if (i == 0) cairo_move_to(cr, d[i].x, d[i].y); else cairo_line_to(cr, d[i].x, d[i].y);
  }
}

void CCairoDC::RegionPath(cairo_t* cr, const RegionShape& shape) const {
  switch (shape.kind) {
    case RegionShape::Kind::Rect: RectPath(cr, shape.box, false, 0); break;
    case RegionShape::Kind::Ellipse: EllipsePath(cr, shape.box, false, 0); break;
    case RegionShape::Kind::Polygon:
      for (size_t i = 0; i < shape.points.size(); ++i) {
        const DPoint d = ToDevice(shape.points[i]);
        if (i == 0) cairo_move_to(cr, d.x, d.y); else cairo_line_to(cr, d.x, d.y);
      }
      cairo_close_path(cr);
      break;
  }
  // The rule stays set on the context for the caller's cairo_fill.
  cairo_set_fill_rule(cr, shape.fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

// Clip shapes are in device units already; on raster surfaces they cover
// whole pixels, as regions do.
void CCairoDC::ApplyClip(cairo_t* cr) const {
  const cairo_antialias_t antialias = cairo_get_antialias(cr);
  if (m_raster) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Each cairo_clip intersects with the clip so far and clears the path, so what remains is the
  // area common to all the shapes.
  for (const RegionShape& shape : State().clip) {
    switch (shape.kind) {
      case RegionShape::Kind::Rect:
        cairo_rectangle(cr, shape.box.left, shape.box.top, shape.box.Width(), shape.box.Height());
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
      case RegionShape::Kind::Ellipse: {
        const double rx = shape.box.Width() / 2.0;
        const double ry = shape.box.Height() / 2.0;
        if (rx <= 0 || ry <= 0) {
          // An empty ellipse clips everything away. The break leaves only the switch, so
          // cairo_clip below still applies this empty rectangle.
          cairo_rectangle(cr, 0, 0, 0, 0);
          break;
        }
        cairo_save(cr);
        cairo_translate(cr, shape.box.left + rx, shape.box.top + ry);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
      }
      case RegionShape::Kind::Polygon:
        for (size_t i = 0; i < shape.points.size(); ++i) {
          const CPoint p = shape.points[i];
          if (i == 0) cairo_move_to(cr, p.x, p.y); else cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, shape.fillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        break;
    }
    cairo_clip(cr);
  }
  // The pixel-exact setting was for the clip edges only; drawing goes on with the context's own.
  cairo_set_antialias(cr, antialias);
}

// --- shapes

void CCairoDC::DrawPolyline(std::span<const CPoint> points) {
  if (points.size() < 2 || State().pen.IsNull()) return;
  Paint([this, points](cairo_t* cr) {
    const double width = PenDeviceWidth();
    SetupPen(cr);
    // A long line is stroked piece by piece. Only the pieces holding the line's true start and end
    // get their half-pixel shift in LinePath.
    ForEachPolylinePiece(points.size(), kPolylineChunk, [&](size_t start, size_t length) {
      LinePath(cr, points.subspan(start, length), width, start == 0, start + length == points.size());
      StrokeWithPen(cr);
    });
  });
}

void CCairoDC::DrawPolyPolyline(const DrawCall& call) {
  size_t offset = 0;
  for (int count : call.counts) {
    // The counts cut one shared point array into lines: {3, 2} draws points 0 to 2, then 3 to 4.
    // Their sum must not exceed the number of points.
    DrawPolyline(call.points.subspan(offset, static_cast<size_t>(count)));
    offset += static_cast<size_t>(count);
  }
}

void CCairoDC::DrawPolygons(const DrawCall& call) {
  const BrushDesc brush = State().brush;
  Paint([this, &call, brush](cairo_t* cr) {
    // The path is built twice because the fill uses the plain device points and the outline those
    // moved to pixel centres. All rings go into one path, so the fill mode can decide which of
    // them are holes.
    auto ringsPath = [&](double width, bool stroke) {
      size_t offset = 0;
      for (int count : call.counts) {
        for (int i = 0; i < count; ++i) {
          const CPoint p = call.points[offset + static_cast<size_t>(i)];
          const DPoint d = stroke ? ToStrokeDevice(p, width) : ToDevice(p);
          if (i == 0) cairo_move_to(cr, d.x, d.y); else cairo_line_to(cr, d.x, d.y);
        }
        cairo_close_path(cr);
        offset += static_cast<size_t>(count);
      }
    };
    if (SetupBrush(cr, brush)) {
      ringsPath(0, false);
      cairo_set_fill_rule(cr, State().polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                               : CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
    }
    if (SetupPen(cr)) {
      ringsPath(PenDeviceWidth(), true);
      StrokeWithPen(cr);
    }
  });
}

void CCairoDC::DrawRectangle(const CRect& rect) {
  const BrushDesc brush = State().brush;
  Paint([this, rect, brush](cairo_t* cr) {
    const bool hasPen = !State().pen.IsNull();
    if (SetupBrush(cr, brush)) {
      // Without a pen GDI fills one pixel less to the right and bottom.
      RectPath(cr, rect, m_raster && !hasPen, 0);
      cairo_fill(cr);
    }
    if (SetupPen(cr)) {
      RectPath(cr, rect, true, PenDeviceWidth());
      StrokeWithPen(cr);
    }
  });
}

void CCairoDC::DrawEllipse(const CRect& rect) {
  const BrushDesc brush = State().brush;
  Paint([this, rect, brush](cairo_t* cr) {
    if (SetupBrush(cr, brush)) {
      // On raster surfaces the fill uses the box of a one-pixel outline, 10.5 to 19.5 for a box
      // from 10 to 20, so that it doesn't stick out beyond the outline.
      EllipsePath(cr, rect, m_raster, 1);
      cairo_fill(cr);
    }
    if (SetupPen(cr)) {
      EllipsePath(cr, rect, true, PenDeviceWidth());
      StrokeWithPen(cr);
    }
  });
}

void CCairoDC::DrawBezier(std::span<const CPoint> points) {
  if (State().pen.IsNull()) return;
  Paint([this, points](cairo_t* cr) {
    SetupPen(cr);
    const double width = PenDeviceWidth();
    const DPoint start = ToStrokeDevice(points[0], width);
    cairo_move_to(cr, start.x, start.y);
    // After the start point, each curve takes two control points and an end point: 7 points make
    // two curves, at i = 1 and 4. Leftover points that don't complete a curve are ignored;
    // points[0] must exist.
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
      const DPoint c1 = ToStrokeDevice(points[i], width);
      const DPoint c2 = ToStrokeDevice(points[i + 1], width);
      const DPoint e = ToStrokeDevice(points[i + 2], width);
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
    }
    StrokeWithPen(cr);
  });
}

void CCairoDC::DrawFillRect(const CRect& rect, const BrushDesc& brush) {
  Paint([this, rect, &brush](cairo_t* cr) {
    if (!SetupBrush(cr, brush)) return;
    RectPath(cr, rect, false, 0);
    cairo_fill(cr);
  });
}

// A border one logical unit wide, in the brush.
void CCairoDC::DrawFrameRect(const CRect& rect, const BrushDesc& brush) {
  Paint([this, rect, &brush](cairo_t* cr) {
    if (!SetupBrush(cr, brush)) return;
    CRect inner(rect);
    inner.DeflateRect(1, 1);
    RectPath(cr, rect, false, 0);
    // Under the even-odd rule the inner rectangle cuts a hole, leaving the border. A rectangle at
    // most two units wide or high has no inner part and is filled whole.
    if (!inner.IsRectEmpty()) RectPath(cr, inner, false, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
  });
}

// The system focus rectangle: every other pixel of the frame inverted.
void CCairoDC::DrawFocusFrame(const CRect& rect) {
  PaintWithRop(R2_NOT, false, [this, rect](cairo_t* cr) {
    RectPath(cr, rect, true, 1);
    const double dash[1] = {1.0};
    cairo_set_dash(cr, dash, 1, 0);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
  });
}

void CCairoDC::DrawPixel(CPoint p, COLORREF color) {
  Paint([this, p, color](cairo_t* cr) {
    const DPoint d = ToDevice(p);
    SetColour(cr, color);
    // Covers one device unit whatever the logical scale, so a pixel doesn't grow with the mapping.
    cairo_rectangle(cr, d.x, d.y, 1, 1);
    cairo_fill(cr);
  });
}

void CCairoDC::DrawRegion(const RegionShape& region, const BrushDesc* brush) {
  if (!brush) {
    PaintWithRop(R2_NOT, false, [this, &region](cairo_t* cr) {
      RegionPath(cr, region);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
    });
    return;
  }
  Paint([this, &region, brush](cairo_t* cr) {
    if (!SetupBrush(cr, *brush)) return;
    RegionPath(cr, region);
    cairo_fill(cr);
  });
}

void CCairoDC::DrawGradient(const DrawCall& call) {
  Paint([this, &call](cairo_t* cr) {
    const DPoint a = ToDevice(call.rect.TopLeft());
    const DPoint b = ToDevice(call.rect.BottomRight());
    // The corners are not sorted as in DeviceBox: under a flipped axis the first colour stays at
    // the logical left or top, and cairo accepts the negative width or height.
    cairo_pattern_t* gradient = call.horizontal ? cairo_pattern_create_linear(a.x, 0, b.x, 0)
                                                : cairo_pattern_create_linear(0, a.y, 0, b.y);
    auto stop = [gradient](double at, COLORREF c) {
      cairo_pattern_add_color_stop_rgb(gradient, at, GetRValue(c) / 255.0, GetGValue(c) / 255.0,
                                       GetBValue(c) / 255.0);
    };
    stop(0, call.color);
    stop(1, call.color2);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(gradient);
  });
}

void CCairoDC::DrawBitBlt(const DrawCall& call) {
  // Null for a missing source or another kind of DC. That is tested only after the switch, since
  // blackness, whiteness and inversion need no source.
  auto* source = dynamic_cast<CCairoDC*>(call.source);
  const DPoint dst = ToDevice(call.rect.TopLeft());
  const DPoint dstEnd = ToDevice(call.rect.BottomRight());
  const double w = dstEnd.x - dst.x;
  const double h = dstEnd.y - dst.y;
  auto fillDestination = [dst, w, h](cairo_t* cr) { cairo_rectangle(cr, dst.x, dst.y, w, h); };
  switch (call.rop) {
    case BLACKNESS: case WHITENESS: {
      const double v = call.rop == WHITENESS ? 1.0 : 0.0;
      PaintWithRop(R2_COPYPEN, false, [&](cairo_t* cr) {
        fillDestination(cr);
        cairo_set_source_rgb(cr, v, v, v);
        cairo_fill(cr);
      });
      return;
    }
    case DSTINVERT:
      PaintWithRop(R2_NOT, false, [&](cairo_t* cr) {
        fillDestination(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
      });
      return;
    default: break;
  }
  if (!source || !source->Surface()) return;
  double sx = 0;
  double sy = 0;
  source->LogicalToDevice(call.point.x, call.point.y, &sx, &sy);
  sx = std::floor(sx + 0.5);
  sy = std::floor(sy + 0.5);
  cairo_surface_t* sourceSurface = source->Surface();
  cairo_surface_flush(sourceSurface);
  auto paintSource = [&](cairo_t* cr) {
    // Places the whole source surface so that the requested point falls on dst: copying from (5,5)
    // to (100,50) puts its origin at (95,45). Pixels are copied one to one, without stretching,
    // and where the source has none the pattern is transparent.
    cairo_set_source_surface(cr, sourceSurface, dst.x - sx, dst.y - sy);
    fillDestination(cr);
    cairo_fill(cr);
  };
  int rop = R2_COPYPEN;
  // With SRCAND, white source pixels keep the target and black ones blacken it; with SRCPAINT it
  // is the other way round, so the pair can draw a masked picture. Codes not listed here are drawn
  // as a plain copy.
  if (call.rop == SRCINVERT) rop = R2_XORPEN;
  else if (call.rop == SRCAND) rop = R2_MASKPEN;
  else if (call.rop == SRCPAINT) rop = R2_MERGEPEN;
  // Black source pixels leave the target unchanged under SRCINVERT.
  PaintWithRop(rop, false, paintSource);
}
