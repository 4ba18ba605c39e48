// Text of the Cairo context through Pango and fontconfig.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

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

// Shaped runs of plain text: printable ASCII, in a face that holds all of
// it, without underline or strike-out. Such text needs neither itemizing
// nor a layout: it is shaped straight into glyphs with the item the face
// gives it, found once per font, and each text keeps its glyphs for as long
// as the font stays selected. Other text takes a whole Pango layout.
struct CCairoDC::PlainRun {
  // The item and its glyphs, drawn with their text so that vector output
  // keeps it, as a layout's runs are.
  PangoGlyphItem shaped{};
  PangoRectangle logical{};
};

struct CCairoDC::PlainText {
  PlainText(PangoContext* context, const PangoFontDescription* desc) {
    // Runs of digits and signs alone are items of their own script; with a
    // letter among them they take the letter's.
    static constexpr char kSigns[] = "0123456789 +-.,:;/()%";
    static constexpr char kLetters[] =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    m_usable = Itemize(context, desc, kSigns, m_signs) && Itemize(context, desc, kLetters, m_letters);
    m_flags = pango_context_get_round_glyph_positions(context) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
  }
  ~PlainText() {
    Forget();
    for (PangoAnalysis* a : {&m_signs, &m_letters}) {
      if (a->font) g_object_unref(a->font);
    }
  }
  PlainText(const PlainText&) = delete;
  PlainText& operator=(const PlainText&) = delete;

  // The shaped run of the text, nullptr when it is not plain.
  const PlainRun* Shape(std::string_view text) {
    if (!m_usable || text.empty() || text.size() > kLongestRun) return nullptr;
    bool letters = false;
    for (const unsigned char c : text) {
      if (c < 0x20 || c > 0x7E) return nullptr;
      letters |= (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    auto found = m_runs.find(text);
    if (found != m_runs.end()) return &found->second;
    if (m_runs.size() >= kKeptRuns) Forget();
    const PangoAnalysis& analysis = letters ? m_letters : m_signs;
    const int length = static_cast<int>(text.size());
    PlainRun run;
    run.shaped.item = pango_item_new();
    run.shaped.item->offset = 0;
    run.shaped.item->length = length;
    run.shaped.item->num_chars = length;
    run.shaped.item->analysis = analysis;
    g_object_ref(analysis.font);
    run.shaped.glyphs = pango_glyph_string_new();
    pango_shape_with_flags(text.data(), length, text.data(), length, &analysis, run.shaped.glyphs, m_flags);
    pango_glyph_string_extents(run.shaped.glyphs, analysis.font, nullptr, &run.logical);
    return &m_runs.emplace(std::string(text), run).first->second;
  }

 private:
  static constexpr size_t kLongestRun = 256;
  static constexpr size_t kKeptRuns = 4096;

  // The one item the face makes of the text, or false when it takes more
  // (a fallback face for some of it).
  static bool Itemize(PangoContext* context, const PangoFontDescription* desc, const char* text,
                      PangoAnalysis& analysis) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_font_desc_new(desc));
    const int length = static_cast<int>(std::strlen(text));
    GList* items = pango_itemize(context, text, 0, length, attrs, nullptr);
    pango_attr_list_unref(attrs);
    bool one = items && !items->next;
    if (one) {
      auto* item = static_cast<PangoItem*>(items->data);
      one = item->offset == 0 && item->length == length && item->analysis.font && !item->analysis.extra_attrs;
      if (one) {
        analysis = item->analysis;
        g_object_ref(analysis.font);
      }
    }
    for (GList* i = items; i; i = i->next) pango_item_free(static_cast<PangoItem*>(i->data));
    g_list_free(items);
    return one;
  }

  void Forget() {
    for (auto& [text, run] : m_runs) {
      pango_glyph_string_free(run.shaped.glyphs);
      pango_item_free(run.shaped.item);
    }
    m_runs.clear();
  }

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  bool m_usable = false;
  PangoShapeFlags m_flags = PANGO_SHAPE_NONE;
  PangoAnalysis m_signs{};
  PangoAnalysis m_letters{};
  std::unordered_map<std::string, PlainRun, TextHash, std::equal_to<>> m_runs;
};

namespace {
// Fonts whose shaped text and metrics are kept.
constexpr size_t kKeptFonts = 8;
}  // namespace

struct CCairoDC::FontKept {
  LOGFONT font;
  double scale = 0;
  std::unique_ptr<PlainText> plain;  // made at its first plain text
  std::optional<TEXTMETRIC> metrics;
};

void CCairoDC::FontKeptDeleter::operator()(FontKept* kept) const { delete kept; }

void CCairoDC::PrepareFont() {
  if (!m_layout) {
    m_layout = pango_cairo_create_layout(m_cr);
    SetFixedFontOptions(pango_layout_get_context(m_layout), m_antialias);
    pango_layout_set_single_paragraph_mode(m_layout, TRUE);
  }
  const LOGFONT& font = State().font;
  const double scale = DeviceScaleY();
  if (m_fontDesc && font == m_layoutFont && scale == m_layoutScale) return;
  if (m_fontDesc) pango_font_description_free(m_fontDesc);
  KeepFont(font, scale);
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

void CCairoDC::KeepFont(const LOGFONT& font, double scale) {
  auto same = [&](const auto& kept) { return kept->font == font && kept->scale == scale; };
  auto found = std::find_if(m_kept.begin(), m_kept.end(), same);
  if (found == m_kept.end()) {
    if (m_kept.size() >= kKeptFonts) m_kept.pop_back();
    std::unique_ptr<FontKept, FontKeptDeleter> kept(new FontKept);
    kept->font = font;
    kept->scale = scale;
    m_kept.insert(m_kept.begin(), std::move(kept));
  } else {
    std::rotate(m_kept.begin(), found, found + 1);
  }
}

void CCairoDC::PrepareLayout(std::string_view text) {
  PrepareFont();
  pango_layout_set_text(m_layout, text.data(), static_cast<int>(text.size()));
}

const CCairoDC::PlainRun* CCairoDC::ShapePlain(std::string_view text) {
  PrepareFont();
  if (m_layoutFont.lfUnderline || m_layoutFont.lfStrikeOut) return nullptr;
  std::unique_ptr<PlainText>& plain = m_kept.front()->plain;
  if (!plain) plain = std::make_unique<PlainText>(pango_layout_get_context(m_layout), m_fontDesc);
  return plain->Shape(text);
}

CSize CCairoDC::MeasureText(std::string_view text) {
  if (!m_cr) return CSize();
  PangoRectangle logical;
  if (const PlainRun* run = ShapePlain(text)) {
    // A layout's line box starts at its top, a run's at its baseline.
    logical = run->logical;
    logical.y = 0;
  } else {
    PrepareLayout(text);
    pango_layout_get_extents(m_layout, nullptr, &logical);
  }
  // As the layout's pixel size rounds them.
  pango_extents_to_pixels(&logical, nullptr);
  return CSize(static_cast<LONG>(std::lround(logical.width / std::fabs(DeviceScaleX()))),
               static_cast<LONG>(std::lround(logical.height / std::fabs(DeviceScaleY()))));
}

TEXTMETRIC CCairoDC::MeasureFont() {
  TEXTMETRIC tm;
  if (!m_cr) return tm;
  PrepareFont();
  std::optional<TEXTMETRIC>& kept = m_kept.front()->metrics;
  if (kept) return *kept;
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
  kept = tm;
  return tm;
}

// Alignment applies in the text's own (rotated) frame, as GDI does.
void CCairoDC::DrawTextRun(CPoint p, std::string_view text) {
  if (text.empty()) return;
  const PlainRun* run = ShapePlain(text);
  PangoRectangle logical;
  double baseline = 0;
  if (run) {
    logical = run->logical;
    baseline = -logical.y / static_cast<double>(PANGO_SCALE);
  } else {
    PrepareLayout(text);
    pango_layout_get_extents(m_layout, nullptr, &logical);
    baseline = pango_layout_get_baseline(m_layout) / static_cast<double>(PANGO_SCALE);
  }
  const DcState& s = State();
  const double w = logical.width / static_cast<double>(PANGO_SCALE);
  const double h = logical.height / static_cast<double>(PANGO_SCALE);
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
  if (run) {
    // Glyphs stand on the baseline, a layout hangs from its top.
    cairo_move_to(m_cr, dx, dy + baseline);
    pango_cairo_show_glyph_item(m_cr, text.data(), const_cast<PangoGlyphItem*>(&run->shaped));
  } else {
    cairo_move_to(m_cr, dx, dy);
    pango_cairo_update_layout(m_cr, m_layout);
    pango_cairo_show_layout(m_cr, m_layout);
  }
  cairo_restore(m_cr);
}
