// The curve's head: the display name, unit and scale values with the scale
// line in one of three styles, or a legend of the fills. Unit texts may mark
// one character as a superscript ('^') or a subscript ('~').
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "module/curves/CurveObj.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {
// A COLORREF keeps red in its low byte, so this is pure red.
constexpr COLORREF kSelectedScaleColour = 0x0000FF;
constexpr COLORREF kLegendTextBack = 0xFFFFFF;

// Bytes of the UTF-8 character that starts at i.
size_t CharLength(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The high bits of the lead byte give the length: 0xE5 >> 4 is 0xE, so three bytes. A stray
  // continuation byte counts as one, so the caller still moves forward.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // A character cut off by the end of the text yields only the bytes that are left.
  return std::min(length, text.size() - i);
}

// A piece of a unit text: plain text, or one marked character.
struct TextPiece {
  std::string text;
  char mark = 0;  // '^' superscript, '~' subscript, 0 plain
};

// The pieces in order; a marker that ends the text is an ordinary character.
std::vector<TextPiece> SplitMarkup(const std::string& text) {
  std::vector<TextPiece> pieces;
  size_t from = 0;
  while (from < text.size()) {
    // "m^3/d" gives "m", then "3" marked '^', then "/d". A marker covers one character, so "m^10"
    // raises the 1 and leaves the 0 plain.
    const size_t p = text.find_first_of("^~", from);
    if (p == std::string::npos || p + 1 >= text.size()) break;
    if (p > from) pieces.push_back({text.substr(from, p - from), 0});
    const size_t length = CharLength(text, p + 1);
    pieces.push_back({text.substr(p + 1, length), text[p]});
    from = p + 1 + length;
  }
  if (from < text.size()) pieces.push_back({text.substr(from), 0});
  return pieces;
}

void MakeFont(CFont& font, const LOGFONT& logFont) { font.CreateFontIndirect(&logFont); }

// Height of "M" in the font, plus 2.
int RowHeight(CDC* dc, CFont& font) {
  CSelectGuard<CFont> guard(*dc, &font);
  return dc->GetTextExtent("M", 1).cy + 2;
}

void Text(CDC* dc, int x, int y, UINT align, const CString& text) {
  dc->SetTextAlign(align);
  dc->TextOut(x, y, text);
}
}  // namespace

// Measures in the font the caller has selected, and has to add up the same widths by which
// TextOutA advances, or a centred unit would sit off centre. "m^3/d" is measured as "m" and "3/d";
// the height is that of the tallest piece, without the shift of a marked character.
CSize CCurveObj::GetTextExtent(CDC* dc, const char* text) {
  if (!dc || !text) return CSize(0, 0);
  // Each marked character is measured at full size with the text after it.
  std::vector<std::string> measured(1);
  for (const TextPiece& piece : SplitMarkup(text)) {
    if (piece.mark) measured.emplace_back();
    measured.back() += piece.text;
  }
  CSize extent(0, 0);
  for (const std::string& piece : measured) {
    // A text that starts with a marker leaves the first entry empty.
    if (piece.empty()) continue;
    const CSize size = dc->GetTextExtent(piece.c_str(), static_cast<int>(piece.size()));
    extent.cx += size.cx;
    extent.cy = std::max(extent.cy, size.cy);
  }
  return extent;
}

// Moves x along piece by piece, so the caller must have selected the unit font and set left and
// top alignment. Returns 0 without a device context, otherwise 1.
int CCurveObj::TextOutA(CDC* dc, int x, int y, const CString& text) {
  if (!dc) return 0;
  LOGFONT smallLog = m_UnitFont;
  smallLog.lfHeight = m_UnitFont.lfHeight * 4 / 5;
  CFont small;
  MakeFont(small, smallLog);
  const int smallHeight = std::abs(smallLog.lfHeight);
  const int unitHeight = std::abs(m_UnitFont.lfHeight);
  for (const TextPiece& piece : SplitMarkup(text.str())) {
    const int length = static_cast<int>(piece.text.size());
    if (!piece.mark) {
      dc->TextOut(x, y, piece.text.c_str(), length);
    } else {
      // With an lfHeight of -20 the small font gets -16: a superscript goes to y - 6, a subscript
      // to y + 4, where its 16 units end level with the 20 of the full-size text.
      const int shifted = piece.mark == '^' ? y - smallHeight / 3 - 1 : y + unitHeight - smallHeight;
      CSelectGuard<CFont> guard(*dc, &small);
      dc->TextOut(x, shifted, piece.text.c_str(), length);
    }
    // The marked character advances by its full-size width.
    x += dc->GetTextExtent(piece.text.c_str(), length).cx;
  }
  return 1;
}

void CCurveObj::DrawHead(CDC* dc) {
  if (!dc || !m_bShowHead) return;
  const CRect head = ToDrawing(m_HeadRect);
  if (!dc->RectVisible(head)) return;
  CFont headFont, scaleFont, unitFont, fillFont;
  MakeFont(headFont, m_HeadFont);
  MakeFont(scaleFont, m_ScaleFont);
  MakeFont(unitFont, m_UnitFont);
  MakeFont(fillFont, m_FillFont);
  // Declared after the fonts so that it is destroyed before them: a font must leave the device
  // context before it is deleted.
  CSelectGuard<CFont> fontGuard(*dc, &scaleFont);
  const COLORREF textColour = dc->GetTextColor();
  const UINT align = dc->GetTextAlign();
  const int scaleHeight = RowHeight(dc, scaleFont);
  const int unitHeight = RowHeight(dc, unitFont);
  const int mode = dc->SetBkMode(TRANSPARENT);
  // A fill whose pattern a curve chooses has no single look to show.
  const bool legend = m_bFillInHead == 1 && !m_FillCurves.empty() &&
                      std::none_of(m_FillCurves.begin(), m_FillCurves.end(),
                                   [](const CCurveFill* f) { return !f->m_PatternCurve.IsEmpty(); });
  bool scale = true;
  if (legend) {
    CRect area = head;
    // In the modern style the legend gives up the bottom row, where DrawScale puts the line and
    // its values. In the other styles the scale is drawn over the legend.
    if (m_ScaleHeadStyle == CURVE_HEAD_MODERN && m_bScaleInFill == 1) area.bottom -= scaleHeight;
    DrawLegend(dc, head, area, fillFont);
    // A legend takes the place of the name and unit, and with this flag at 0 also of the scale
    // line and its values.
    scale = m_bScaleInFill != 0;
  }
  if (scale) {
    dc->SetTextColor(m_LineColor);
    DrawScale(dc, head, scaleHeight, unitHeight, !legend, headFont, scaleFont, unitFont);
  }
  dc->SetBkMode(mode);
  dc->SetTextColor(textColour);
  dc->SetTextAlign(align);
}

void CCurveObj::DrawLegend(CDC* dc, const CRect& head, const CRect& area, CFont& fillFont) {
  CPen pen;
  const bool outlined = m_FillPen.lopnWidth.x > 0;
  if (outlined) MakeFlatPen(pen, m_FillPen);
  // Rectangle outlines with the selected pen, so the null pen is what keeps the boxes without a
  // border.
  CPen* linePen = outlined ? &pen : static_cast<CPen*>(GetStockObject(NULL_PEN));
  CSelectGuard<CPen> penGuard(*dc, linePen);
  const long width = head.Width();
  const long count = static_cast<long>(m_FillCurves.size());
  for (long i = 0; i < count; ++i) {
    const CCurveFill* fill = m_FillCurves[static_cast<size_t>(i)];
    // Multiplying before dividing spreads the remainder: 100 units for three fills give edges at
    // 0, 33, 66 and 100, so neighbours share an edge and the last one meets head.right.
    const int left = static_cast<int>(width * i / count) + head.left;
    const int right = static_cast<int>(width * (i + 1) / count) + head.left;
    CBitmapBrush brush(fill->GetLogSymbol(fill->m_Pattern), dc);
    CPoint origin(left, area.top);
    // The brush origin is set in device coordinates. Placing it at the box's corner starts the
    // pattern there, wherever the head lies.
    dc->LPtoDP(&origin);
    const CPoint savedOrigin = dc->SetBrushOrg(origin);
    FillBox(left, area.top, right, area.bottom, &brush, dc);
    dc->SetBrushOrg(savedOrigin);
    if (!fill->m_Description.IsEmpty()) {
      CSelectGuard<CFont> fontGuard(*dc, &fillFont);
      const CSize extent = dc->GetTextExtent(fill->m_Description);
      const int gy = (area.Height() - extent.cy) / 2;
      const int gx = (right - left - extent.cx) / 2;
      // A text of 40 by 14 in a column of 60 by 30 has gx 10 and gy 8, which makes the box 44 by
      // 16.
      const CRect box(left + gx - 2, area.top + gy, right - gx + 2, area.bottom - gy + 2);
      CBrush white(kLegendTextBack);
      CSelectGuard<CBrush> brushGuard(*dc, &white);
      dc->Rectangle(box);
      dc->SetTextColor(IsGridCurve() ? fill->m_ForeColor : m_LineColor);
      Text(dc, box.left + 2, box.bottom - 1, TA_BOTTOM | TA_LEFT, fill->m_Description);
    }
    if (outlined) {
      dc->MoveTo(left, area.top);
      dc->LineTo(left, area.bottom);
      dc->MoveTo(right, area.top);
      dc->LineTo(right, area.bottom);
    }
  }
  if (outlined) {
    dc->MoveTo(head.left, area.top);
    dc->LineTo(head.right, area.top);
  }
}

void CCurveObj::DrawScale(CDC* dc, const CRect& head, int scaleHeight, int unitHeight, bool withTexts,
                          CFont& headFont, CFont& scaleFont, CFont& unitFont) {
  int y = 0, unitY = 0, nameY = 0, valuesY = 0;
  int lineLeft = head.left, lineRight = head.right;
  UINT valuesAlign = TA_TOP;
  bool red = true;
  switch (m_ScaleHeadStyle) {
    case CURVE_HEAD_NORMAL:
      // Everything stands above the line here. With head.bottom 100, scaleHeight 15 and unitHeight
      // 20, the line is at 90, the unit's top at 74 and the name's bottom at 75, or at 83 when
      // there is no unit.
      y = head.bottom - 10;
      unitY = y - unitHeight + unitHeight / 5;
      valuesY = y + 1;
      valuesAlign = TA_BOTTOM;
      nameY = m_Unit.IsEmpty() ? y - scaleHeight / 2 : y - scaleHeight;
      red = EditingEnabled();
      break;
    case CURVE_HEAD_MODERN:
      y = head.bottom - scaleHeight;
      unitY = y + unitHeight / 5;
      valuesY = y;
      nameY = y - 2;
      break;
    case CURVE_HEAD_COMPACT:
      y = head.bottom - unitHeight;
      unitY = y + unitHeight / 5;
      // Half a row above the line, so that the numbers straddle it.
      valuesY = y - scaleHeight / 2;
      nameY = y - 2;
      lineLeft += 4;
      lineRight -= 4;
      break;
    default: return;
  }
  const int centre = (head.left + head.right) / 2;
  if (withTexts) {
    {
      CSelectGuard<CFont> guard(*dc, &unitFont);
      const int width = GetTextExtent(dc, m_Unit).cx;
      dc->SetTextAlign(TA_TOP | TA_LEFT);
      TextOutA(dc, centre - width / 2, unitY, m_Unit);
    }
    CSelectGuard<CFont> guard(*dc, &headFont);
    Text(dc, centre, nameY, TA_BOTTOM | TA_CENTER, GetDisplayName());
  }
  auto values = [&]() {
    if (m_DrawLeft == m_DrawRight) return;
    CSelectGuard<CFont> guard(*dc, &scaleFont);
    Text(dc, head.left + 2, valuesY, valuesAlign | TA_LEFT, dtos(m_DrawLeft));
    Text(dc, head.right - 2, valuesY, valuesAlign | TA_RIGHT, dtos(m_DrawRight));
  };
  if (m_ScaleHeadStyle != CURVE_HEAD_COMPACT) values();
  const bool onScreen = !dc->IsPrinting() && !dc->IsMetafile();
  // The selection colour is for the screen alone: prints and metafiles get the curve's own colour.
  // In the normal style it also needs editing to be enabled.
  CLinePen line(m_LineStyle, m_LineWidth, m_bSelected && onScreen && red ? kSelectedScaleColour : m_LineColor);
  line.Restart();
  DrawHorLine(lineLeft, lineRight, y, &line, dc);
  if (m_ScaleHeadStyle == CURVE_HEAD_COMPACT) {
    // The compact values come after the line, and their opaque background interrupts it behind the
    // digits.
    const int mode = dc->SetBkMode(OPAQUE);
    values();
    dc->SetBkMode(mode);
  }
}
