// One zone's pattern: the code's style from the style file, else one of the
// built-in patterns of types 1 to 31, then the column's outline. Inside a
// well everything goes through the well's trajectory service; marks,
// letters and "?" move with the hole at their own depth. Repeated rows and
// segments are drawn only where they meet the context's clip box.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "module/annotations/results/ResultObj.h"
#include "module/objects/well/WellLines.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SaveDcGuard.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"

namespace {

namespace lines = corvane::well_lines;

// Built-in rows are 60 units apart.
constexpr int kRowPitch = 60;
// Marks and letters reach this far beyond their point.
constexpr int kMarkReach = 32;
constexpr LONG kLetterHeight = -16;
// The symbol pen's width doubles as the boldness of the letters.
constexpr LONG kWeightPerPenWidth = 400;
constexpr LONG kMostWeight = 1000;
// Escapement counts tenths of a degree, so 2700 is 270 degrees: the text reads downwards.
constexpr LONG kVertical = 2700;
// A fraction scaled into the column stays within the drawing range.
constexpr long long kMostCoordinate = 1LL << 25;
constexpr int kMostFontSize = 1 << 15;

constexpr const char kLetters[] = "GZD123HML";  // types 10 to 18

// Clamps before the conversion, because a double outside int's range has no defined result. The
// fraction is cut off: 0.25 of 50 gives 12.
int Scale(int extent, double fraction) {
  const double v = static_cast<double>(extent) * fraction;
  return static_cast<int>(std::clamp<double>(v, -kMostCoordinate, kMostCoordinate));
}

// A segment's edge, reckoned wide: a repeat height from the style file may
// be far beyond any zone.
int Edge(long long v) { return static_cast<int>(std::clamp<long long>(v, -kMostCoordinate, kMostCoordinate)); }

// Draws one pattern into one rectangle and lives for that drawing alone. It holds the fill and the
// pen by reference, so both must outlive it. Lines and areas go through the well service; marks
// and letters go straight to the DC and add Shift() themselves.
class PatternPainter {
 public:
  PatternPainter(CDC* dc, CWellObj* well, const CRect& rect, CBitmapBrush& fill, CPen& marks, COLORREF symbolColour)
      : m_dc(dc), m_well(well), m_fill(fill), m_marks(marks), m_symbolColour(symbolColour),
        l(rect.left), t(rect.top), r(rect.right), b(rect.bottom), w(r - l), h(b - t), cx((l + r) / 2),
        my(t + h / 2) {
    // With nothing visible the box is made empty, which RowVisible and Rows take as a sign to draw
    // nothing.
    if (m_dc->GetClipBox(&m_clip) == NULLREGION) m_clip.SetRectEmpty();
  }

  void BuiltIn(int type);
  void Style(const RESULT_STYLE& style, const LOGFONT& headFont);

 private:
  // The hole's sideways offset at this Y. Add it once to anything drawn directly on m_dc, and not
  // to what the well service draws, which applies the trajectory itself.
  int Shift(int y) const { return lines::OffsetAt(m_well, y); }
  bool RowVisible(int top, int bottom, int reach) const {
    return !m_clip.IsRectEmpty() && bottom + reach >= m_clip.top && top - reach <= m_clip.bottom;
  }
  void Fill() { lines::FillBox(m_well, m_dc, l, t, r, b, &m_fill); }
  void Fill(std::vector<CPoint> points) {
    lines::FillPoly(m_well, m_dc, points.data(), static_cast<int>(points.size()), &m_fill);
  }
  void Line(int x1, int y1, int x2, int y2) { lines::OffsetLine(m_well, m_dc, x1, y1, x2, y2); }
  void Vertical(int x) { lines::VerticalLine(m_well, m_dc, x, t, b); }
  void Horizontal(int x1, int x2, int y) { lines::HorizontalLine(m_well, m_dc, x1, x2, y); }
  // The marks at a point already moved with the hole.
  void WaterAt(int x, int y);
  void GasAt(int x, int y);
  // Takes a point in the straight column, adds the shift and selects the marks pen. Style calls
  // WaterAt and GasAt instead, having done both itself.
  void Water(int x, int y) { WithMarks([&] { WaterAt(x + Shift(y), y); }); }
  void Gas(int x, int y) { WithMarks([&] { GasAt(x + Shift(y), y); }); }
  void Letter(int x, int y, const char* text);
  // The guard puts the previous pen back, so pattern lines drawn afterwards keep the caller's pen.
  void WithMarks(const std::function<void()>& draw) {
    CSelectGuard<CPen> guard(*m_dc, &m_marks);
    draw();
  }
  // rows(q) rows of a mark, from the lowest up, only where they show.
  void Rows(int q, int raise, const std::function<void(int y)>& mark);
  void Ladder(int rungs);
  void LithFill(int symbol);
  int QuestionHeight() { return m_dc->GetTextExtent("?", 1).cy; }

  CDC* m_dc;
  CWellObj* m_well;
  CBitmapBrush& m_fill;
  CPen& m_marks;
  COLORREF m_symbolColour;
  CRect m_clip;
  // The initialisers of w, h, cx and my read members declared before them, so this order must
  // stay.
  const int l, t, r, b, w, h, cx, my;
};

void PatternPainter::WaterAt(int x, int y) {
  // Seven points make two joined Bezier curves: a start, then three points for each curve.
  const CPoint wave[] = {{x - 6, y}, {x - 4, y - 4}, {x - 2, y - 4}, {x, y}, {x + 2, y + 4}, {x + 4, y + 4}, {x + 6, y}};
  m_dc->PolyBezier(wave, 7);
}

void PatternPainter::GasAt(int x, int y) {
  // A hollow brush lets whatever lies under the circle show through.
  CSelectGuard<CBrush> hollow(*m_dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  m_dc->Ellipse(x - 4, y, x + 4, y + 8);
  const CPoint stroke[] = {{x, y}, {x - 3, y - 1}, {x - 3, y - 2}, {x, y - 3}, {x + 3, y - 4}, {x + 3, y - 5}, {x, y - 6}};
  m_dc->PolyBezier(stroke, 7);
}

void PatternPainter::Letter(int x, int y, const char* text) {
  // Y is the text's lower edge, so callers that want a letter centred on a row add half its
  // height.
  m_dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
  m_dc->TextOut(x + Shift(y), y, text);
}

void PatternPainter::Rows(int q, int raise, const std::function<void(int y)>& mark) {
  if (m_clip.IsRectEmpty()) return;
  // A rest larger than q earns one more row. With h 150 the rest is 30: q 30 gives 2 rows, q 20
  // gives 3.
  int n = h / kRowPitch + (h % kRowPitch > q ? 1 : 0);
  // A zone too low for a row still gets one, in its middle.
  n = std::max(n, 1);
  // Centres the rows: with h 150 and 2 rows the lowest lies 45 above the bottom and the other 45
  // below the top. A positive raise is added to Y and so moves the rows down.
  const int y0 = b - (h - n * kRowPitch + kRowPitch) / 2 + raise;
  // Row j lies at y0 - 60 j: only those near the clip box are drawn.
  const int first = std::max(0, (y0 - (m_clip.bottom + kMarkReach)) / kRowPitch);
  for (int j = first; j < n; ++j) {
    const int y = y0 - j * kRowPitch;
    // Rows go up from the bottom, so the first one above the clip box ends the loop.
    if (y + kMarkReach < m_clip.top) break;
    if (RowVisible(y, y, kMarkReach)) mark(y);
  }
}

void PatternPainter::Ladder(int rungs) {
  // Starts from the middle third and widens to margins of 8, then 2, when too little room is left.
  // In a column 150 wide from 0 the span is 50 to 100 and the bars run from 65 to 85.
  int a = l + w / 3;
  int z = r - w / 3;
  if (z - a < 40) {
    a = l + 8;
    z = r - 8;
    if (z - a < 16) {
      a = l + 2;
      z = r - 2;
    }
  }
  const int c = a + (z - a) / 2;
  int f = c - 10;
  // In a column 20 wide the span ends up 2 to 18; bars from 0 to 20 would leave it, so they are
  // pulled in to 6 and 14.
  if (f < a) f = a + 4;
  int g = c + 10;
  if (g > z) g = z - 4;
  // The bars lie 16 above and below the middle. In a zone 20 high both would fall outside, so they
  // move to 4 inside its edges.
  int yu = my - 16;
  if (yu < t) yu = t + 4;
  int yl = my + 16;
  if (yl > b) yl = b - 4;
  std::vector<int> xs;
  // Spreads the rungs between the bars: from 65 to 85 one rung stands at 75, two at 71 and 79,
  // three at 70, 75 and 80.
  if (rungs == 1) xs = {f + (g - f) / 2};
  else if (rungs == 2) xs = {f + (g - f) / 3, f + 2 * (g - f) / 3 + 1};
  else xs = {f + (g - f) / 2, f + (g - f) / 4, f + 3 * (g - f) / 4};
  WithMarks([&] {
    Horizontal(f, g, yu);
    Horizontal(f, g, yl);
    for (int x : xs) lines::VerticalLine(m_well, m_dc, x, yu, yl);
  });
}

void PatternPainter::LithFill(int symbol) {
  CBitmapBrush lith(MakeLogSymbol("LITH", symbol, m_symbolColour, m_symbolColour, SYMBOL_MODE_SOLID), m_dc);
  lines::FillBox(m_well, m_dc, l, t, r, b, &lith);
}

void PatternPainter::BuiltIn(int type) {
  // Fills the column except for a triangle open to the right with its tip at the middle of the
  // left side, then draws that triangle's two slanted edges.
  auto hourglass = [&] {
    Fill({{l, t}, {r, t}, {l, my}, {r, b}, {l, b}});
    Line(r, t, l, my);
    Line(r, b, l, my);
  };
  auto questions = [&] {
    // Half the text height is added below to centre the "?" on its row, since Letter places the
    // lower edge.
    const int k = QuestionHeight();
    Rows(30, 0, [&](int y) { Letter(cx, y + k / 2, "?"); });
  };
  switch (type) {
    case 1: Fill(); break;
    case 2:
      Rows(20, 0, [&](int y) {
        Water(cx, y);
        // SetPixel bypasses the well service, so the four dots need the shift added here.
        const int x = cx + Shift(y);
        for (int dx = 3; dx <= 4; ++dx)
          for (int dy = 5; dy >= 4; --dy) m_dc->SetPixel(x + dx, y - dy, m_symbolColour);
      });
      break;
    case 3:
      Fill({{l, t}, {r, t}, {l, b}});
      Water(r - w / 2 + 2, b - h / 6);
      Line(r, t, l, b);
      break;
    case 4: Rows(30, 0, [&](int y) { Water(cx, y); }); break;
    case 5:
      hourglass();
      Water(cx, (t + b) / 2);
      break;
    case 6: Rows(30, 0, [&](int y) { Gas(cx, y); }); break;
    case 7:
      Line(r, t, l, b);
      Water(r - w / 2, b - h / 6);
      Gas(l + w / 3, t + h / 6);
      break;
    case 8:
      lines::FillBox(m_well, m_dc, l, t, l + w / 2, b, &m_fill);
      Vertical(l + w / 2);
      break;
    case 9:
      Fill({{l, b}, {r, b}, {r, t}});
      Gas(l + w / 4, my - 6);
      break;
    case 19:
    case 20:
      // The quarter is a whole number: a width of 50 puts the lines at 12, 24 and 36.
      for (int i = 1; i <= 3; ++i) Vertical(l + i * (w / 4));
      break;
    case 21:
    case 22:
    // Types 21, 22 and 23 get one, two and three rungs.
    case 23: Ladder(type - 20); break;
    case 24:
    case 31: questions(); break;
    case 25:
      Fill();
      questions();
      break;
    case 26: {
      const int k = QuestionHeight();
      Rows(30, 0, [&](int y) {
        Gas(cx - 4, y + k / 2);
        Letter(cx + 4, y + k / 2, "?");
      });
      break;
    }
    case 27: LithFill(35); break;
    case 28: LithFill(57); break;
    case 29:
      Vertical(l + w / 3);
      Vertical(r - w / 3);
      break;
    case 30:
      // The raise of 6 lowers the water and the 12 lifts the gas above it, leaving the pair 6
      // either side of the row's centre.
      Rows(20, 6, [&](int y) {
        Water(cx, y);
        Gas(cx + 6, y - 12);
      });
      break;
    default:
      // A type that matches nothing here draws no pattern, and DrawResult still outlines the
      // column.
      if (type >= 10 && type <= 18) {
        hourglass();
        const char letter[2] = {kLetters[type - 10], '\0'};
        // The extra 16 is halved to 8, half the letter height, which centres the letter on the
        // middle.
        Letter(l + w / 2 + 2, (t + b + 16) / 2, letter);
      }
      break;
  }
}

void PatternPainter::Style(const RESULT_STYLE& s, const LOGFONT& headFont) {
  int k = s.nRepeatHeight;
  int m = 1;
  // A rest counts as a segment of its own: h 100 with a repeat of 30 gives 4. Without a repeat
  // height one segment covers the column.
  if (k > 0) m = std::max(1, h / k + (h % k > 0 ? 1 : 0));
  auto segment = [&](int index, int& top, int& bottom, bool clampToRect) {
    if (k < 1) {
      top = t;
      bottom = b;
      return;
    }
    top = Edge(t + static_cast<long long>(index) * k);
    bottom = Edge(static_cast<long long>(top) + k);
    // Polygons are cut at the column's bottom; symbols ask for the full segment, so their spacing
    // stays even.
    if (clampToRect) bottom = std::min(bottom, b);
  };
  // Polygons: each may shorten the segments once more, for all that follow.
  for (int p = 0; p < RESULT_STYLE::kMaxPolygons; ++p) {
    const int count = std::min(s.nPolygonPoints[p], RESULT_STYLE::kMaxPolygonPoints);
    if (count < 3) continue;
    // Drops the partial segment and stretches the others. From h 100 and k 30 the first polygon
    // uses 3 segments of 33, the second 2 of 50, and a third changes nothing. The order of
    // polygons therefore matters.
    if (k >= 1 && h % k > 0 && m > 1) {
      --m;
      k = h / m;
    }
    const COLORREF colour = s.Color(RESULT_STYLE::kFirstPolygonColor + p);
    CBitmapBrush brush(MakeLogSymbol("SYSTEM", 0, colour, colour, SYMBOL_MODE_SOLID), m_dc);
    for (int seg = 0; seg < m; ++seg) {
      int top = 0, bottom = 0;
      segment(seg, top, bottom, true);
      if (!RowVisible(top, bottom, 0)) continue;
      std::vector<CPoint> points;
      for (int i = 0; i < count; ++i)
        points.emplace_back(l + Scale(w, s.dFillX[p][i]), top + Scale(bottom - top, s.dFillY[p][i]));
      // Repeats the first point to close the outline.
      points.push_back(points.front());
      lines::FillPoly(m_well, m_dc, points.data(), static_cast<int>(points.size()), &brush);
    }
  }
  const int linePoints = std::min(s.nLinePoints, RESULT_STYLE::kMaxLinePoints);
  if (linePoints > 1) {
    CPen pen(PS_SOLID, s.nLineWidth, s.Color(RESULT_STYLE::kLineColor));
    CSelectGuard<CPen> guard(*m_dc, &pen);
    // Lines use whole repeats spread over the full height, with k as the polygons left it. For h
    // 100 and k 30 the bounds are 0, 33, 66 and 100.
    const int q = k < 1 ? 1 : std::max(1, h / k);
    for (int seg = 0; seg < q; ++seg) {
      const int top = k < 1 ? t : Edge(t + static_cast<long long>(seg) * h / q);
      const int bottom = k < 1 ? b : Edge(t + static_cast<long long>(seg + 1) * h / q);
      if (!RowVisible(top, bottom, 0)) continue;
      auto at = [&](int i) { return CPoint(l + Scale(w, s.dLineX[i]), top + Scale(bottom - top, s.dLineY[i])); };
      // Points are taken in pairs, one line per pair; an odd last point is ignored.
      for (int i = 0; i + 1 < linePoints; i += 2) {
        const CPoint from = at(i);
        const CPoint to = at(i + 1);
        Line(from.x, from.y, to.x, to.y);
      }
    }
  }
  const int symbols = std::min(s.nSymbols, RESULT_STYLE::kMaxSymbols);
  if (symbols <= 0) return;
  // Fits the m segments to the height: 4 segments of 30 in 100 become 4 of 25.
  if (k >= 1 && h % k > 0) k = h / m;
  const int size = std::clamp(s.nSymbolSize, -kMostFontSize, kMostFontSize);
  LOGFONT textFont = headFont;
  textFont.lfHeight = -std::abs(size);
  // The sign of the size chooses the direction: negative means vertical text of the same height.
  textFont.lfEscapement = size < 0 ? kVertical : 0;
  CFont font;
  font.CreateFontIndirect(&textFont);
  CPen marks(PS_SOLID, s.nLineWidth, s.Color(RESULT_STYLE::kSymbolColor));
  CSelectGuard<CFont> fontGuard(*m_dc, &font);
  CSelectGuard<CPen> penGuard(*m_dc, &marks);
  m_dc->SetTextColor(s.Color(RESULT_STYLE::kSymbolColor));
  m_dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
  for (int seg = 0; seg < m; ++seg) {
    int top = 0, bottom = 0;
    segment(seg, top, bottom, false);
    // Symbols may stick out of their segment, so the test is widened by the mark's reach and the
    // text size.
    if (!RowVisible(top, bottom, kMarkReach + std::abs(size))) continue;
    for (int j = 0; j < symbols; ++j) {
      const int y = top + Scale(bottom - top, s.dSymbolY[j]);
      const int x = l + Scale(w, s.dSymbolX[j]) + Shift(y);
      const std::string& text = s.strSymbol[j];
      // These two words, in any case, draw marks instead of text. With size 0 they are all that is
      // drawn.
      if (corvane::EqualsNoCase(text, "gas")) GasAt(x, y);
      else if (corvane::EqualsNoCase(text, "water")) WaterAt(x, y);
      else if (size > 0) m_dc->TextOut(x, y + 8, text.c_str(), static_cast<int>(text.size()));
      else if (size < 0) m_dc->TextOut(x - 8, y, text.c_str(), static_cast<int>(text.size()));
    }
  }
}

}  // namespace

// Selects no pen for the pattern lines and the outline: the caller's current pen draws them.
void CResultObj::DrawResult(CDC* dc, CRect rect, int type) {
  if (!dc) return;
  LOGFONT letters = m_HeadFont;
  letters.lfHeight = kLetterHeight;
  letters.lfEscapement = 0;
  // 400 a unit of the symbol pen's width, as far as fonts have weights.
  const long long weight = kWeightPerPenWidth * static_cast<long long>(m_SymbolPen.lopnWidth.x);
  // Width 1 gives 400, width 2 gives 800, and from 3 on the weight stays at 1000.
  letters.lfWeight = static_cast<LONG>(std::clamp<long long>(weight, 0, kMostWeight));
  CFont font;
  font.CreateFontIndirect(&letters);
  CPen marks(PS_SOLID, m_SymbolPen.lopnWidth.x, m_SymbolPen.lopnColor);
  CBitmapBrush fill(m_ResultFill, dc);
  CWellObj* well = ParentWell();
  {
    // Restores the DC before the font, pen and brush above are destroyed; GDI cannot delete a pen
    // or brush that is still selected.
    CSaveDcGuard state(*dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&font);
    dc->SetTextColor(m_SymbolPen.lopnColor);
    PatternPainter painter(dc, well, rect, fill, marks, m_SymbolPen.lopnColor);
    // A style from the file replaces the built-in pattern of the same type; among equal codes the
    // first wins.
    const auto style = std::find_if(m_Styles.begin(), m_Styles.end(),
                                    [type](const std::unique_ptr<RESULT_STYLE>& s) { return s->nCode == type; });
    if (style != m_Styles.end()) painter.Style(**style, m_HeadFont);
    else painter.BuiltIn(type);
    // Without the hollow brush the outline's rectangle would paint over the pattern.
    dc->SelectStockObject(NULL_BRUSH);
    lines::Rectangle(well, dc, rect.left, rect.top, rect.right, rect.bottom);
  }
}
