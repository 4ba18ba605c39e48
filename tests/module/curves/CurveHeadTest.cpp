// The curve's head with the recording context's fixed text metrics (an
// ASCII character is half an em wide, any other a whole em, the cell as high
// as the em): the three styles, the fill legend, unit markup and when the
// scale line turns red.
#include <tuple>

#include "CurveTestSupport.h"

namespace {

class CurveHead : public CurveTest {
 protected:
  CurveHead() {
    curve.CreateObj(kNoWellName, "GR", CRect(100, 60, 160, 100), nullptr, &doc);
    curve.SetHeadRect(CRect(100, 60, 300, 100));
    for (LOGFONT* font : {&curve.m_ScaleFont, &curve.m_UnitFont, &curve.m_FillFont}) font->lfHeight = -10;
    curve.m_HeadFont.lfHeight = -12;
    curve.m_Unit = "API";
    curve.m_DrawLeft = 0;
    curve.m_DrawRight = 150;
    curve.m_LineColor = 0x00AA00;
  }
  // Every text drawn: where, what and how it is aligned.
  using Text = std::tuple<CPoint, std::string, UINT>;
  std::vector<Text> Texts() const {
    std::vector<Text> texts;
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::TextOut))
      texts.emplace_back(op->point, op->text, op->state.textAlign);
    return texts;
  }
  CCurveFill* AddFill(const char* description) {
    auto* fill = new CCurveFill;
    fill->m_Target = kFillLeftEdge;
    fill->m_Description = description;
    curve.AddFillCurve(fill);
    return fill;
  }

  CCurveObj curve;
  CRecordingDC dc;
};

TEST_F(CurveHead, EachStylePlacesTheUnitValuesNameAndLine) {
  // hS = hU = 10 + 2; the unit "API" is 15 wide.
  struct Case {
    int style;
    std::vector<Text> texts;
    std::string line;
  };
  const UINT topLeft = TA_TOP | TA_LEFT;
  const Case cases[] = {
      {CURVE_HEAD_NORMAL,
       {{{193, 80}, "API", topLeft}, {{200, 78}, "GR", TA_BOTTOM | TA_CENTER}, {{102, 91}, "0", TA_BOTTOM | TA_LEFT},
        {{298, 91}, "150", TA_BOTTOM | TA_RIGHT}},
       "LineTo (100,90)-(300,90)"},
      {CURVE_HEAD_MODERN,
       {{{193, 90}, "API", topLeft}, {{200, 86}, "GR", TA_BOTTOM | TA_CENTER}, {{102, 88}, "0", topLeft},
        {{298, 88}, "150", TA_TOP | TA_RIGHT}},
       "LineTo (100,88)-(300,88)"},
      {CURVE_HEAD_COMPACT,
       {{{193, 90}, "API", topLeft}, {{200, 86}, "GR", TA_BOTTOM | TA_CENTER}, {{102, 82}, "0", topLeft},
        {{298, 82}, "150", TA_TOP | TA_RIGHT}},
       "LineTo (104,88)-(296,88)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    curve.m_ScaleHeadStyle = c.style;
    dc.Clear();
    curve.DrawHead(&dc);
    EXPECT_EQ(Texts(), c.texts);
    const auto lines = dc.OpsOfKind(DrawKind::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Describe(), c.line);
    const auto texts = dc.OpsOfKind(DrawKind::TextOut);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3]->state.bkMode, c.style == CURVE_HEAD_COMPACT ? OPAQUE : TRANSPARENT);
    EXPECT_EQ(texts[0]->state.textColor, 0x00AA00u);
    EXPECT_EQ(texts[1]->state.font.lfHeight, -12) << "the name in the head font";
  }
  // Without a unit the normal style's name comes down by half a row.
  curve.m_ScaleHeadStyle = CURVE_HEAD_NORMAL;
  curve.m_Unit = "";
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_EQ(std::get<0>(Texts()[0]), CPoint(200, 84));
  curve.m_Unit = "API";
  // Any other style draws nothing; equal ends draw no values.
  curve.m_ScaleHeadStyle = 7;
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_TRUE(dc.Ops().empty());
  curve.m_ScaleHeadStyle = CURVE_HEAD_MODERN;
  curve.m_DrawRight = 0;
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_TRUE(dc.SelectionRestored());
}

TEST_F(CurveHead, TwoFillsShowTwoLegendBoxesInsteadOfTheName) {
  AddFill("砂岩");
  AddFill("");
  curve.m_FillPen.lopnWidth.x = 1;
  dc.Clear();
  curve.DrawHead(&dc);
  // The modern style's legend stops above the scale row.
  const auto boxes = dc.OpsOfKind(DrawKind::FillRect);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->rect, CRect(100, 60, 200, 88));
  EXPECT_EQ(boxes[1]->rect, CRect(200, 60, 300, 88));
  // The description on white, centred in its box: 20 wide and 10 high in a box 100 by 28.
  const auto rectangles = dc.OpsOfKind(DrawKind::Rectangle);
  ASSERT_EQ(rectangles.size(), 1u);
  EXPECT_EQ(rectangles[0]->rect, CRect(138, 69, 162, 81));
  EXPECT_EQ(rectangles[0]->state.brush.color, 0xFFFFFFu);
  const std::vector<Text> texts = Texts();
  ASSERT_EQ(texts.size(), 3u) << "the description and the two scale values, no name or unit";
  EXPECT_EQ(texts[0], Text({140, 80}, "砂岩", TA_BOTTOM | TA_LEFT));
  EXPECT_EQ(std::get<1>(texts[1]), "0");
  // Without the scale inside the fill the legend fills the head and is all there is.
  curve.m_bScaleInFill = 0;
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::FillRect)[0]->rect, CRect(100, 60, 200, 100));
  EXPECT_EQ(Texts().size(), 1u);
  // A fill whose pattern a curve chooses shows no legend.
  curve.m_bScaleInFill = 1;
  curve.m_FillCurves[1]->m_PatternCurve = "LITH";
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::FillRect).empty());
  EXPECT_EQ(Texts().size(), 4u);
}

TEST_F(CurveHead, UnitMarkupRaisesOrLowersOneSmallCharacter) {
  struct Case {
    const char* unit;
    std::vector<std::tuple<CPoint, std::string, int>> pieces;  // where, what, font height
    int width;
  };
  // Drawn from (0, 50); the small font is 8 high.
  const Case cases[] = {
      {"g/cm^3", {{{0, 50}, "g/cm", -10}, {{20, 47}, "3", -8}}, 25},
      {"H~2O", {{{0, 50}, "H", -10}, {{5, 52}, "2", -8}, {{10, 50}, "O", -10}}, 15},
      {"ohm^", {{{0, 50}, "ohm^", -10}}, 20},
      {"m^³", {{{0, 50}, "m", -10}, {{5, 47}, "³", -8}}, 15},
  };
  CFont unit;
  unit.CreateFontIndirect(&curve.m_UnitFont);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    dc.Clear();
    CFont* old = dc.SelectObject(&unit);
    EXPECT_EQ(curve.TextOutA(&dc, 0, 50, c.unit), 1);
    EXPECT_EQ(curve.GetTextExtent(&dc, c.unit), CSize(c.width, 10));
    dc.SelectObject(old);
    std::vector<std::tuple<CPoint, std::string, int>> pieces;
    for (const RecordedOp* op : dc.OpsOfKind(DrawKind::TextOut))
      pieces.emplace_back(op->point, op->text, op->state.font.lfHeight);
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST_F(CurveHead, TheScaleLineOfASelectedCurveIsRedOnlyOnScreenAndWhereTheStyleSays) {
  curve.SetSelect(nullptr, TRUE);
  ASSERT_TRUE(curve.IsSelected());
  for (int style : {CURVE_HEAD_NORMAL, CURVE_HEAD_MODERN, CURVE_HEAD_COMPACT})
    for (DcKind kind : {DcKind::Screen, DcKind::Printer, DcKind::Metafile})
      for (int editing : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "style " << style << " kind " << int(kind) << " editing " << editing);
        curve.m_ScaleHeadStyle = style;
        doc.m_bEditEnable = editing;
        CRecordingDC out(kind);
        curve.DrawHead(&out);
        const auto lines = out.OpsOfKind(DrawKind::LineTo);
        ASSERT_EQ(lines.size(), 1u);
        const bool red = kind == DcKind::Screen && (style != CURVE_HEAD_NORMAL || editing);
        EXPECT_EQ(lines[0]->state.pen.color, red ? 0x0000FFu : 0x00AA00u);
      }
  // Not selected: the line colour.
  curve.SetSelect(nullptr, FALSE);
  curve.m_ScaleHeadStyle = CURVE_HEAD_MODERN;
  dc.Clear();
  curve.DrawHead(&dc);
  EXPECT_EQ(dc.OpsOfKind(DrawKind::LineTo)[0]->state.pen.color, 0x00AA00u);
}

TEST_F(CurveHead, AHiddenOrInvisibleHeadDrawsNothing) {
  curve.m_bShowHead = 0;
  curve.DrawHead(&dc);
  EXPECT_TRUE(dc.Ops().empty());
  curve.m_bShowHead = 1;
  dc.IntersectClipRect(0, 500, 100, 600);
  curve.DrawHead(&dc);
  EXPECT_TRUE(dc.Ops().empty());
}

}  // namespace
