// Pens, brushes and raster operations of the Cairo context.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "render/CairoDC.h"

namespace {

// GDI's styled cosmetic lines, in pixels: dash, gap, ...
std::vector<double> CosmeticDashes(UINT style) {
  // Lengths alternate between drawn and skipped: PS_DASHDOT draws 9, skips 6, draws 3, skips 6. An
  // empty list, as for PS_SOLID, means an unbroken line.
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Geometric dashes scale with the pen width.
std::vector<double> GeometricDashes(UINT style, double w) {
  // A PS_DASH pen 4 wide gets dashes of 12 and gaps of 4.
  switch (style) {
    case PS_DASH: return {3 * w, w};
    case PS_DOT: return {w, w};
    case PS_DASHDOT: return {3 * w, w, w, w};
    case PS_DASHDOTDOT: return {3 * w, w, w, w, w, w};
    default: return {};
  }
}

cairo_line_cap_t CapOf(const PenDesc& pen) {
  // Only extended pens carry a cap choice; the others get round ends whatever endCap holds.
  if (!pen.extended) return CAIRO_LINE_CAP_ROUND;
  switch (pen.endCap) {
    case PS_ENDCAP_FLAT: return CAIRO_LINE_CAP_BUTT;
    case PS_ENDCAP_SQUARE: return CAIRO_LINE_CAP_SQUARE;
    default: return CAIRO_LINE_CAP_ROUND;
  }
}

cairo_line_join_t JoinOf(const PenDesc& pen) {
  if (!pen.extended) return CAIRO_LINE_JOIN_ROUND;
  switch (pen.join) {
    case PS_JOIN_BEVEL: return CAIRO_LINE_JOIN_BEVEL;
    case PS_JOIN_MITER: return CAIRO_LINE_JOIN_MITER;
    default: return CAIRO_LINE_JOIN_ROUND;
  }
}

// One bit of the raster operation's truth table per (pen, destination) pair.
std::uint32_t ApplyRop2(int rop, std::uint32_t pen, std::uint32_t dst) {
  // The R2_ codes run from 1 to 16, so code minus one is a four-bit table. R2_XORPEN is 7, giving
  // 6 = 4 + 2: pen without destination, or destination without pen. R2_COPYPEN is 13, giving 12 =
  // 8 + 4, which is the pen alone.
  const unsigned table = static_cast<unsigned>(rop - 1);
  const std::uint32_t all = 0xFFFFFFu;
  std::uint32_t out = 0;
  if (table & 8) out |= pen & dst;
  if (table & 4) out |= pen & ~dst;
  if (table & 2) out |= ~pen & dst;
  if (table & 1) out |= ~pen & ~dst;
  // The complements set the top byte too; the mask clears it so that the caller can put the
  // destination's alpha back.
  return out & all;
}

// Hatch pixels of an 8 x 8 cell.
bool HatchSet(int hatch, int x, int y) {
  // The cell is repeated as a tile, so the diagonals must run corner to corner to join up:
  // HS_FDIAGONAL from (0, 0) to (7, 7), HS_BDIAGONAL from (7, 0) to (0, 7).
  switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x == 7 - y;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x == 7 - y;
    default: return false;
  }
}

// Full alpha keeps a black pixel distinct from 0, which stands for an unpainted one.
std::uint32_t ToPixel(COLORREF c) { return 0xFF000000u | PixelOf(c); }

}  // namespace

void CCairoDC::SetColour(cairo_t* cr, COLORREF c) const {
  // Under DIFFERENCE a black pen would change nothing; white inverts.
  if (m_vectorRop && c == 0) c = RGB(255, 255, 255);
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

double CCairoDC::PenDeviceWidth() const {
  const PenDesc& pen = State().pen;
  // An extended pen that is not geometric is one device unit wide, whatever its width says.
  if (pen.extended && !pen.geometric) return 1.0;
  double w = pen.width * std::fabs(DeviceScaleX());
  // Raster widths are whole pixels: 2.5 becomes 3, while 0.3 becomes 0 and is then raised to 1
  // below, as is a pen of width zero.
  if (m_raster) w = std::floor(w + 0.5);
  return std::max(1.0, w);
}

bool CCairoDC::SetupPen(cairo_t* cr) const {
  const PenDesc& pen = State().pen;
  // False means there is nothing to stroke; cr is left as it was.
  if (pen.IsNull()) return false;
  const double width = PenDeviceWidth();
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CapOf(pen));
  cairo_set_line_join(cr, JoinOf(pen));
  const bool cosmetic = !pen.geometric && width <= 1.0;
  // GDI draws CreatePen's styled pens wider than a pixel solid.
  const bool styled = pen.extended || cosmetic;
  // One-pixel lines end exactly at their (excluded) end point.
  if (m_raster && width <= 1.0) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // A geometric pen 4 wide with PS_DOT gets {4, 4}, while a cosmetic one gets the fixed {3, 3}.
  const std::vector<double> dashes = !styled  ? std::vector<double>{}
                                    : cosmetic ? CosmeticDashes(pen.style)
                                               : GeometricDashes(pen.style, width);
  // Other caps would lengthen each dash by half the line width at both ends and eat into the gaps.
  // This also covers vector surfaces, which the raster test above leaves out.
  if (!dashes.empty() && cosmetic) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // With no dashes the count is 0, which switches off a pattern set earlier on this context.
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  if (pen.geometric && (pen.brush.lbStyle == BS_HATCHED || pen.brush.lbStyle == BS_PATTERN)) {
    BrushDesc fill;
    fill.style = pen.brush.lbStyle;
    fill.color = pen.brush.lbColor;
    fill.hatch = static_cast<int>(pen.brush.lbHatch);
    fill.pattern = pen.pattern;
    // A pattern pen without a bitmap fails here and falls through to its plain colour.
    if (SetupBrush(cr, fill)) return true;
  }
  SetColour(cr, pen.color);
  return true;
}

// Styled lines on an opaque background get their gaps in the background colour.
void CCairoDC::StrokeWithPen(cairo_t* cr) const {
  if (cairo_get_dash_count(cr) > 0 && State().bkMode == OPAQUE && State().rop2 == R2_COPYPEN) {
    // The extra reference keeps the pen's source alive while SetColour replaces it with the
    // background colour.
    cairo_pattern_t* pen = cairo_pattern_reference(cairo_get_source(cr));
    std::vector<double> dashes(static_cast<size_t>(cairo_get_dash_count(cr)));
    double offset = 0;
    cairo_get_dash(cr, dashes.data(), &offset);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetColour(cr, State().bkColor);
    // The path has to survive this solid stroke, because the dashed stroke below runs over it
    // again.
    cairo_stroke_preserve(cr);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), offset);
    cairo_set_source(cr, pen);
    cairo_pattern_destroy(pen);
  }
  cairo_stroke(cr);
}

bool CCairoDC::SetupBrush(cairo_t* cr, const BrushDesc& brush) const {
  const DcState& s = State();
  switch (brush.style) {
    case BS_SOLID:
      SetColour(cr, brush.color);
      return true;
    case BS_HATCHED:
    case BS_PATTERN: {
      const bool hatch = brush.style == BS_HATCHED;
      // False leaves the source of cr unchanged, so the caller must not fill on the strength of
      // it.
      if (!hatch && !brush.pattern) return false;
      const int w = hatch ? 8 : brush.pattern->width;
      const int h = hatch ? 8 : brush.pattern->height;
      cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_surface_flush(tile);
      auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
      // Cairo gives the stride in bytes; the loop below indexes 32-bit pixels.
      const int stride = cairo_image_surface_get_stride(tile) / 4;
      const std::uint32_t fore = ToPixel(hatch ? brush.color : s.textColor);
      // Hatches and monochrome patterns leave their background cells unpainted
      // under TRANSPARENT, so that symbol fills can lie over what is drawn.
      const std::uint32_t back = s.bkMode == OPAQUE ? ToPixel(s.bkColor) : 0u;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          std::uint32_t px = 0;
          if (hatch) {
            px = HatchSet(brush.hatch, x, y) ? fore : back;
          } else if (brush.pattern->monochrome) {
            // In a monochrome pattern, 0 bits take the text colour and 1 bits the background
            // colour, as GDI does.
            px = brush.pattern->At(x, y) == 0 ? fore : back;
          } else {
            px = 0xFF000000u | brush.pattern->At(x, y);
          }
          data[y * stride + x] = px;
        }
      }
      // The pixels were written behind Cairo's back, so it must be told before the tile serves as
      // a source.
      cairo_surface_mark_dirty(tile);
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
      // The pattern holds its own reference to the tile.
      cairo_surface_destroy(tile);
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
      cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
      // Pattern cells are device pixels, aligned at the brush origin.
      cairo_matrix_t m;
      // A pattern matrix maps user space to the pattern, hence the minus signs: with brushOrg.x at
      // 3, user x = 3 reads tile column 0.
      cairo_matrix_init_translate(&m, -s.brushOrg.x, -s.brushOrg.y);
      cairo_pattern_set_matrix(pattern, &m);
      cairo_set_source(cr, pattern);
      cairo_pattern_destroy(pattern);
      return true;
    }
    default:
      return false;
  }
}

void CCairoDC::Paint(const DrawFn& draw) { PaintWithRop(State().rop2, true, draw); }

void CCairoDC::PaintWithRop(int rop, bool blackIsInvert, const DrawFn& draw) {
  // R2_NOP leaves the target alone, so draw is not even called.
  if (rop == R2_NOP) return;
  cairo_save(m_cr);
  ApplyClip(m_cr);
  if (rop == R2_COPYPEN) {
    draw(m_cr);
    cairo_restore(m_cr);
    return;
  }
  if (!m_raster) {
    // Vector surfaces have no pixels to combine: a difference blend is the
    // closest self-inverse form.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
    // SetColour reads this flag, so it must be set for exactly as long as draw runs; the operator
    // itself is undone by the restore.
    m_vectorRop = true;
    draw(m_cr);
    m_vectorRop = false;
    cairo_restore(m_cr);
    return;
  }
  // Nothing is drawn on the target directly from here on; the clip is applied to the scratch
  // context instead.
  cairo_restore(m_cr);
  const CRect box = DeviceClipBox();
  if (box.IsRectEmpty()) return;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.Width(), box.Height());
  cairo_t* cr = cairo_create(scratch);
  // Lets draw keep using device coordinates: with box.left at 100, x = 103 lands in scratch column
  // 3.
  cairo_translate(cr, -box.left, -box.top);
  ApplyClip(cr);
  // Whole pixels only, so that drawing the same shape twice restores them.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  draw(cr);
  cairo_destroy(cr);
  CombineRaster(scratch, box.left, box.top, rop, blackIsInvert);
  cairo_surface_destroy(scratch);
}

void CCairoDC::CombineRaster(cairo_surface_t* scratch, int x0, int y0, int rop, bool blackIsInvert) {
  if (cairo_surface_get_type(m_surface) != CAIRO_SURFACE_TYPE_IMAGE) {
    // No pixels to read back: a difference blend still erases when repeated.
    cairo_save(m_cr);
    // The scratch is in device pixels, so only the device-to-surface scale may apply when it is
    // placed at x0, y0.
    cairo_identity_matrix(m_cr);
    cairo_scale(m_cr, m_userScale, m_userScale);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_surface(m_cr, scratch, x0, y0);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    return;
  }
  cairo_surface_flush(scratch);
  // Both surfaces need their pending drawing in memory before the pixels are read and written
  // directly.
  cairo_surface_flush(m_surface);
  const int w = cairo_image_surface_get_width(scratch);
  const int h = cairo_image_surface_get_height(scratch);
  const int sStride = cairo_image_surface_get_stride(scratch) / 4;
  const int dStride = cairo_image_surface_get_stride(m_surface) / 4;
  const int dw = cairo_image_surface_get_width(m_surface);
  const int dh = cairo_image_surface_get_height(m_surface);
  const auto* src = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(scratch));
  auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface));
  if (!src || !dst) return;
  for (int y = 0; y < h; ++y) {
    const int ty = y + y0;
    if (ty < 0 || ty >= dh) continue;
    for (int x = 0; x < w; ++x) {
      const int tx = x + x0;
      const std::uint32_t s = src[y * sStride + x];
      // Alpha 0 marks pixels that draw did not touch. Without antialiasing, opaque colours leave
      // the rest fully opaque, so their colour bits can be used as they are.
      if ((s >> 24) == 0 || tx < 0 || tx >= dw) continue;
      std::uint32_t pen = s & 0xFFFFFFu;
      // XOR with black would change nothing; white inverts instead, so 0x123456 becomes 0xEDCBA9,
      // and a second pass restores it.
      if (blackIsInvert && rop == R2_XORPEN && pen == 0) pen = 0xFFFFFFu;
      std::uint32_t& d = dst[ty * dStride + tx];
      // Only the colour bits are combined; the target keeps its own alpha.
      d = (d & 0xFF000000u) | ApplyRop2(rop, pen, d & 0xFFFFFFu);
    }
  }
  cairo_surface_mark_dirty(m_surface);
}
