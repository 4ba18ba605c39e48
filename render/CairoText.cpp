// Text of the Cairo context through Pango and fontconfig.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "render/CairoDC.h"

namespace {

// Chinese text falls back to Noto Sans CJK whatever face is asked for.
constexpr const char* kFallbackFamily = "Noto Sans CJK SC";
constexpr double kDefaultEm = 12.0;

std::string FamilyList(const LOGFONT& font) {
  std::string family(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  if (family.empty()) return kFallbackFamily;
  return family + "," + kFallbackFamily;
}

// The ascent and cell height of a face at its set size, in the units the text
// is laid out in. They come from a laid-out line of Latin capitals and
// descenders rather than from the font metrics or an empty line, whose scale
// follows the device transform on vector surfaces and so disagrees with the
// extents of the text drawn there.
struct LineBox {
  double ascent = 0;
  double height = 0;
};

LineBox ReferenceLineBox(PangoContext* context, const PangoFontDescription* desc) {
  static constexpr char kReference[] = "Agjy";
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, desc);
  pango_layout_set_text(layout, kReference, static_cast<int>(sizeof kReference - 1));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  LineBox box;
  box.ascent = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  box.height = logical.height / static_cast<double>(PANGO_SCALE);
  g_object_unref(layout);
  return box;
}

void SetFixedFontOptions(PangoContext* context, bool antialias) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

}  // namespace

// Device pixels of the em. A positive height asks for the cell height
// (ascent plus descent), which is larger than the em by the face's ratio.
double CCairoDC::FontEmPixels() const {
  const LOGFONT& font = State().font;
  const double scale = std::fabs(DeviceScaleY());
  // As a double: the most negative height has no int to negate into.
  const double height = font.lfHeight;
  if (height == 0) return kDefaultEm * scale;
  if (height < 0) return -height * scale;
  PangoFontDescription* probe = pango_font_description_from_string(FamilyList(font).c_str());
  pango_font_description_set_absolute_size(probe, 1000.0 * PANGO_SCALE);
  const double cell = ReferenceLineBox(pango_layout_get_context(m_layout), probe).height;
  pango_font_description_free(probe);
  return cell > 0 ? height * scale * 1000.0 / cell : height * scale;
}

void CCairoDC::PrepareLayout(std::string_view text) {
  if (!m_layout) {
    m_layout = pango_cairo_create_layout(m_cr);
    SetFixedFontOptions(pango_layout_get_context(m_layout), m_antialias);
    pango_layout_set_single_paragraph_mode(m_layout, TRUE);
  }
  const LOGFONT& font = State().font;
  const double scale = DeviceScaleY();
  if (!m_fontDesc || !(font == m_layoutFont) || scale != m_layoutScale) {
    if (m_fontDesc) pango_font_description_free(m_fontDesc);
    m_fontDesc = pango_font_description_from_string(FamilyList(font).c_str());
    m_layoutFont = font;
    m_layoutScale = scale;
    // Pango sizes are ints in 1/1024 pixel; absurd heights are cut.
    pango_font_description_set_absolute_size(m_fontDesc, std::clamp(FontEmPixels(), 1.0, 100000.0) * PANGO_SCALE);
    pango_font_description_set_weight(m_fontDesc, static_cast<PangoWeight>(
        std::clamp<int>(font.lfWeight == 0 ? 400 : font.lfWeight, 100, 1000)));
    pango_font_description_set_style(m_fontDesc, font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(m_layout, m_fontDesc);
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.lfUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.lfStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(m_layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(m_layout, text.data(), static_cast<int>(text.size()));
}

CSize CCairoDC::MeasureText(std::string_view text) {
  if (!m_cr) return CSize();
  PrepareLayout(text);
  int w = 0;
  int h = 0;
  pango_layout_get_pixel_size(m_layout, &w, &h);
  return CSize(static_cast<LONG>(std::lround(w / std::fabs(DeviceScaleX()))),
               static_cast<LONG>(std::lround(h / std::fabs(DeviceScaleY()))));
}

TEXTMETRIC CCairoDC::MeasureFont() {
  TEXTMETRIC tm;
  if (!m_cr) return tm;
  PrepareLayout("");
  PangoFontMetrics* metrics =
      pango_context_get_metrics(pango_layout_get_context(m_layout), m_fontDesc, nullptr);
  const LineBox box = ReferenceLineBox(pango_layout_get_context(m_layout), m_fontDesc);
  const double scaleY = std::fabs(DeviceScaleY());
  tm.tmAscent = static_cast<LONG>(std::lround(box.ascent / scaleY));
  tm.tmDescent = static_cast<LONG>(std::lround((box.height - box.ascent) / scaleY));
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmAveCharWidth = static_cast<LONG>(std::lround(
      pango_font_metrics_get_approximate_char_width(metrics) / (PANGO_SCALE * std::fabs(DeviceScaleX()))));
  tm.tmMaxCharWidth = std::max(tm.tmAveCharWidth, tm.tmHeight);
  tm.tmWeight = State().font.lfWeight;
  tm.tmItalic = State().font.lfItalic;
  tm.tmUnderlined = State().font.lfUnderline;
  tm.tmStruckOut = State().font.lfStrikeOut;
  pango_font_metrics_unref(metrics);
  return tm;
}

// Alignment applies in the text's own (rotated) frame, as GDI does.
void CCairoDC::DrawTextRun(CPoint p, std::string_view text) {
  if (text.empty()) return;
  PrepareLayout(text);
  const DcState& s = State();
  PangoRectangle logical;
  pango_layout_get_extents(m_layout, nullptr, &logical);
  const double w = logical.width / static_cast<double>(PANGO_SCALE);
  const double h = logical.height / static_cast<double>(PANGO_SCALE);
  const double baseline = pango_layout_get_baseline(m_layout) / static_cast<double>(PANGO_SCALE);
  double dx = 0;
  switch (s.textAlign & TA_CENTER) {
    case TA_CENTER: dx = -w / 2; break;
    case TA_RIGHT: dx = -w; break;
    default: break;
  }
  double dy = 0;
  if ((s.textAlign & TA_BASELINE) == TA_BASELINE) dy = -baseline;
  else if (s.textAlign & TA_BOTTOM) dy = -h;
  double ax = 0;
  double ay = 0;
  LogicalToDevice(p.x, p.y, &ax, &ay);
  cairo_save(m_cr);
  ApplyClip(m_cr);
  cairo_translate(m_cr, ax, ay);
  // Escapement is counter-clockwise in tenths of a degree; device Y grows down.
  cairo_rotate(m_cr, -static_cast<double>(s.font.lfEscapement) * M_PI / 1800.0);
  if (s.bkMode == OPAQUE) {
    SetColour(m_cr, s.bkColor);
    cairo_rectangle(m_cr, dx, dy, w, h);
    cairo_fill(m_cr);
  }
  SetColour(m_cr, s.textColor);
  cairo_move_to(m_cr, dx, dy);
  pango_cairo_update_layout(m_cr, m_layout);
  pango_cairo_show_layout(m_cr, m_layout);
  cairo_restore(m_cr);
}
