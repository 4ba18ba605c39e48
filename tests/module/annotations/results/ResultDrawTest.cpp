// A result on the recording DC: the built-in patterns' rows, letters and
// ladders, styles with their repeating segments, labels by position,
// interlayers, and nothing at all without data.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "platform/gdi/RecordingDC.h"

namespace {

// Differs from the colours given to labels, interlayers and styles below, so a pen or text colour
// in the record tells which part of the drawing an operation belongs to.
constexpr COLORREF kSymbolColour = 0x00AA00;

// The result draws into a DC that keeps a record of its operations, and the helpers pull waves,
// texts or coloured lines out of that record. DrawResult is given a type and a rectangle directly;
// DrawClient goes through the zones, so labels, interlayers and selection come with it.
class ResultDrawTest : public ResultTest {
 protected:
  // At 100 units a metre from y 100, the 100 m of the result end at 10100, inside the 12000 of the
  // DC.
  ResultDrawTest() : dc(DcKind::Screen, CSize(2000, 12000)) {
    result = AddResult(0, 100);
    // With no styles a code falls back to its built-in type; a test that wants a style reads one
    // in.
    result->m_Styles.clear();
    result->m_SymbolPen.lopnColor = kSymbolColour;
  }
  void ReadStyles(const std::string& text) {
    result->m_Styles.clear();
    // fmemopen wants a writable buffer, and the copy has to outlive the stream opened on it.
    std::string bytes = text;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_NE(file, nullptr);
    corvane::result_style::ReadStyles(file, result->m_Styles);
    std::fclose(file);
  }
  std::vector<const RecordedOp*> Ops(DrawKind kind) const { return dc.OpsOfKind(kind); }
  // The Ys of the water marks drawn (a wave's middle point).
  std::vector<int> WaterYs() const {
    std::vector<int> ys;
    // PolyBezier takes one start point and three more for each curve, so seven points are two
    // joined curves and point 3 is their join. Asking for ends at the same Y leaves out other
    // curved marks.
    for (const RecordedOp* op : Ops(DrawKind::PolyBezier))
      if (op->points.size() == 7 && op->points[0].y == op->points[6].y) ys.push_back(op->points[3].y);
    return ys;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const RecordedOp* op : Ops(DrawKind::TextOut)) texts.push_back(op->text);
    return texts;
  }
  // Lines drawn with a pen of the colour.
  std::vector<std::pair<CPoint, CPoint>> LinesOf(COLORREF colour) const {
    std::vector<std::pair<CPoint, CPoint>> found;
    for (const RecordedOp* op : Ops(DrawKind::LineTo))
      if (op->state.pen.color == colour) found.emplace_back(op->points[0], op->points[1]);
    return found;
  }
  CRecordingDC dc;
  CResultObj* result = nullptr;
};

// Rows lie 60 apart. Over 1000 to 1100 the lowest is at 1100 - 20 = 1080 and the next at 1020. A
// single row stands in the middle instead: 1000 + 70 / 2 = 1035. The remainder that earns an extra
// row differs by type, above 30 for type 4 and above 20 for type 2.
TEST_F(ResultDrawTest, RepeatedMarksStandInRowsOfTheZonesHeight) {
  const struct {
    int height;
    int type;
    std::vector<int> ys;
  } cases[] = {
      {100, 4, {1080, 1020}},  // 100 mod 60 = 40 > 30: two rows, from b - 20 up
      {70, 4, {1035}},         // 10 is not above 30: one row
      {100, 2, {1080, 1020}},  // 40 > 20
      {70, 2, {1035}},
  };
  for (const auto& c : cases) {
    // The record grows with each drawing, so without this the waves of the previous case would be
    // counted again.
    dc.Clear();
    result->DrawResult(&dc, CRect(300, 1000, 350, 1000 + c.height), c.type);
    EXPECT_EQ(WaterYs(), c.ys) << c.type << " over " << c.height;
    // Type 2 puts a 2 x 2 dot beside each wave, in the symbol pen's colour.
    const auto pixels = Ops(DrawKind::SetPixel);
    // Two waves of type 2 give 2 x 4 = 8 pixels, one wave gives 4, and type 4 gives none.
    EXPECT_EQ(pixels.size(), c.type == 2 ? 4 * c.ys.size() : 0u) << c.type << " over " << c.height;
    for (const RecordedOp* pixel : pixels) {
      EXPECT_EQ(pixel->color, kSymbolColour);
      EXPECT_TRUE(pixel->point.x == 328 || pixel->point.x == 329) << pixel->point.x;
    }
    // The waves are drawn with the symbol pen, the outline with the pen selected.
    for (const RecordedOp* op : Ops(DrawKind::PolyBezier)) EXPECT_EQ(op->state.pen.color, kSymbolColour);
    EXPECT_EQ(Ops(DrawKind::Rectangle).size(), 1u);
  }
}

TEST_F(ResultDrawTest, ACodeWithoutAStyleIsDrawnAsItsBuiltInType) {
  AddResultZone(result, 10, 11, {}, "", 9);  // y 1100 to 1200
  result->DrawClient(&dc);
  // Code 9 is type 10: the hourglass fill, its two lines and the letter G.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "G"}));
  const RecordedOp* letter = Ops(DrawKind::TextOut).back();
  // The letter is 16 high and aligned by its bottom, so a Y of (1100 + 1200 + 16) / 2 = 1158
  // centres it on the zone's middle, 1150. Its X is 2 right of the column's middle, 325.
  EXPECT_EQ(letter->point, CPoint(300 + 25 + 2, (1100 + 1200 + 16) / 2));
  EXPECT_EQ(letter->state.textAlign, TA_BOTTOM | TA_CENTER);
  EXPECT_EQ(letter->state.textColor, kSymbolColour);
  EXPECT_EQ(letter->state.font.lfHeight, -16);
  EXPECT_EQ(letter->state.font.lfWeight, 400);
  // One outline makes both triangles: it comes back to the left side at the middle, 1150, and goes
  // out again to the lower right corner.
  ASSERT_EQ(Ops(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(Ops(DrawKind::Polygon)[0]->points,
            (std::vector<CPoint>{{300, 1100}, {350, 1100}, {300, 1150}, {350, 1200}, {300, 1200}}));
  // A wide symbol pen makes bold letters, never past the heaviest weight.
  for (const auto& [width, weight] : {std::pair{2, 800}, std::pair{3, 1000}, std::pair{100000000, 1000}}) {
    dc.Clear();
    result->m_SymbolPen.lopnWidth.x = width;
    // Called directly there is no zone label, so the last text is the pattern's letter.
    result->DrawResult(&dc, CRect(300, 1000, 350, 1100), 10);
    EXPECT_EQ(Ops(DrawKind::TextOut).back()->state.font.lfWeight, weight) << width;
  }
}

// The ladder lies on its side: the rails are level, 10 to each side of the middle 350, and the
// rungs stand upright between them. Two rungs are 4 from the middle, three are at the middle and 5
// to each side. The rungs are compared in drawing order, so the middle one has to come first.
TEST_F(ResultDrawTest, LaddersHaveOneTwoOrThreeRungs) {
  const CRect rect(300, 1000, 400, 1100);
  // Rails from 340 to 360 at 1034 and 1066.
  const struct {
    int type;
    std::vector<int> rungs;
  } cases[] = {{21, {350}}, {22, {346, 354}}, {23, {350, 345, 355}}};
  for (const auto& c : cases) {
    dc.Clear();
    result->DrawResult(&dc, rect, c.type);
    std::vector<int> rungs;
    int rails = 0;
    for (const auto& [from, to] : LinesOf(kSymbolColour)) {
      if (from.y == to.y) {
        ++rails;
        // minmax makes the check independent of the direction in which a line was drawn.
        EXPECT_EQ(std::minmax(from.x, to.x), std::minmax(340, 360));
        EXPECT_TRUE(from.y == 1034 || from.y == 1066) << from.y;
      } else {
        rungs.push_back(from.x);
        EXPECT_EQ(std::minmax(from.y, to.y), std::minmax(1034, 1066));
      }
    }
    EXPECT_EQ(rails, 2) << c.type;
    EXPECT_EQ(rungs, c.rungs) << c.type;
  }
}

// Each polygon works out the number of segments anew from what the one before it left, and the
// lines and symbols take the number left by the last. With two polygons the first draws 3 segments
// and the second 2, 5 in all, and then 2 lines and 2 marks follow.
TEST_F(ResultDrawTest, StylesRepeatTheirSegmentsWithTheStickyHeight) {
  const std::string block = "RESULT oil 3\nLTHICK 2 30\nFILL 0 0 1 0 1 1\nFCOLOR 255 0 0 0 0 255\n"
                            "LINE 0 0 1 0.5\nLCOLOR 0 0 128\nSYMBOL 0.5 0.5 gas\n";
  const struct {
    const char* what;
    std::string text;
    size_t polygons, lines, marks;
  } cases[] = {
      // m = 4 (100 / 30, remainder 10); the polygon makes it 3 of 33.
      {"one polygon", block + "END\n", 3, 3, 3},
      // A second polygon makes it 2 of 50; the lines and symbols follow.
      {"two polygons", block + "FILL 0 1 1 1 0.5 0\nEND\n", 5, 2, 2},
  };
  for (const auto& c : cases) {
    ReadStyles(c.text);
    dc.Clear();
    result->DrawResult(&dc, CRect(300, 1000, 350, 1100), 3);
    EXPECT_EQ(Ops(DrawKind::Polygon).size(), c.polygons) << c.what;
    EXPECT_EQ(LinesOf(RGB(0, 0, 128)).size(), c.lines) << c.what;
    EXPECT_EQ(Ops(DrawKind::Ellipse).size(), c.marks) << c.what;
    for (const RecordedOp* op : Ops(DrawKind::LineTo)) {
      // The width belongs to the style's own lines, the first number of LTHICK; lines of other
      // colours are passed over.
      if (op->state.pen.color != RGB(0, 0, 128)) continue;
      EXPECT_EQ(op->state.pen.width, 2);
    }
  }
  // The first polygon's segments of 33: at 1000, 1033 and 1066, closed.
  ReadStyles(cases[0].text);
  dc.Clear();
  result->DrawResult(&dc, CRect(300, 1000, 350, 1100), 3);
  const auto polygons = Ops(DrawKind::Polygon);
  ASSERT_EQ(polygons.size(), 3u);
  // The FILL pairs are fractions of the column's width and of one segment's height: 1 1 in the
  // middle segment is x 350, y 1033 + 33 = 1066. Three points become four because the first is
  // repeated at the end.
  EXPECT_EQ(polygons[1]->points, (std::vector<CPoint>{{300, 1033}, {350, 1033}, {350, 1066}, {300, 1033}}));
  // FCOLOR gives two colours but the block has one polygon, which takes the first three numbers.
  EXPECT_EQ(polygons[0]->state.textColor, RGB(255, 0, 0)) << "the polygon's colour";
  EXPECT_EQ(polygons[0]->state.bkColor, RGB(255, 0, 0));
  // No built-in pattern is drawn for a styled code.
  EXPECT_TRUE(WaterYs().empty());
}

// The height is the largest int, so adding anything to it would overflow. 100 divided by it is 0,
// yet one segment has to remain, and it takes the zone's height of 100 rather than the one asked
// for.
TEST_F(ResultDrawTest, ARepeatHeightFarBeyondTheZoneIsOneSegment) {
  ReadStyles("RESULT 5\nLTHICK 2 2147483647\nFILL 0 0 1 0 1 1\nLINE 0 0 1 1\nSYMBOL 0.5 0.5 gas\nEND\n");
  result->DrawResult(&dc, CRect(300, 1000, 400, 1100), 5);
  ASSERT_EQ(Ops(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(Ops(DrawKind::Polygon)[0]->points, (std::vector<CPoint>{{300, 1000}, {400, 1000}, {400, 1100}, {300, 1000}}));
  EXPECT_EQ(Ops(DrawKind::Ellipse).size(), 1u);
}

TEST_F(ResultDrawTest, LinePointsPairUpAndMarksGoByTheirText) {
  // The fifth point, 0.5 1, has no partner and draws nothing. A mark named gas or water is found
  // whatever its case, and any other text is written out as it is.
  ReadStyles("RESULT 5\nLINE 0 0 1 0 0 0.5 1 0.5 0.5 1\nLCOLOR 0 0 128\n"
             "SYMBOL 0.5 0.2 Gas 0.5 0.8 WATER 0.2 0.5 油\nSSIZE 12\nRESULT 5\nLINE 0 0 1 1\nEND\n");
  result->DrawResult(&dc, CRect(300, 1000, 400, 1100), 5);
  // Five points make two lines; the block repeated for code 5 is never used.
  EXPECT_EQ(LinesOf(RGB(0, 0, 128)),
            (std::vector<std::pair<CPoint, CPoint>>{{{300, 1000}, {400, 1000}}, {{300, 1050}, {400, 1050}}}));
  EXPECT_EQ(Ops(DrawKind::Ellipse).size(), 1u);
  // 0.8 of the zone's 100 below 1000.
  EXPECT_EQ(WaterYs(), std::vector<int>{1080});
  EXPECT_EQ(Texts(), std::vector<std::string>{"油"});
  // X is 300 + 0.2 x 100 = 320; Y is 8 below the symbol's own point at 1050, as the text is placed
  // by its lower edge.
  EXPECT_EQ(Ops(DrawKind::TextOut)[0]->point, CPoint(320, 1058));
  EXPECT_EQ(Ops(DrawKind::TextOut)[0]->state.font.lfHeight, -12);
}

// The column's inner edge is at 350 for positions 0 and 1, and the label keeps 4 away from it on
// the free side: 354 or 346. Upright text is aligned by its bottom, 6 below the zone's middle. An
// escapement of 2700 tenths of a degree turns the text to run downwards, so it is centred on 1200
// and TA_BOTTOM or TA_TOP decides on which side of the point it lies. Position 2 has no label.
TEST_F(ResultDrawTest, LabelsStandBesideTheColumnByPosition) {
  AddResultZone(result, 10, 12, {}, "S-1");  // y 1100 to 1300, mid 1200
  const struct {
    short position;
    int showOrder;
    LONG escapement;
    std::vector<std::string> texts;
    CPoint at;
    UINT align;
  } cases[] = {
      {0, 1, 0, {"1"}, {354, 1206}, TA_BOTTOM | TA_LEFT},
      {1, 0, 0, {"S-1"}, {346, 1206}, TA_BOTTOM | TA_RIGHT},
      {0, 1, 2700, {"1"}, {354, 1200}, TA_BOTTOM | TA_CENTER},
      {1, 1, 2700, {"1"}, {346, 1200}, TA_TOP | TA_CENTER},
      {2, 1, 0, {}, {}, 0},
  };
  for (const auto& c : cases) {
    result->m_nResultPos = c.position;
    result->m_bShowOrder = c.showOrder;
    result->m_LabelFont.lfEscapement = c.escapement;
    // Set apart from the symbol pen's colour, to show that the label has a colour of its own.
    result->m_LabelColor = 0x0000FF;
    dc.Clear();
    result->DrawClient(&dc);
    EXPECT_EQ(Texts(), c.texts) << c.position;
    if (c.texts.empty()) continue;
    const RecordedOp* label = Ops(DrawKind::TextOut)[0];
    EXPECT_EQ(label->point, c.at) << c.position;
    EXPECT_EQ(label->state.textAlign, c.align) << c.position;
    EXPECT_EQ(label->state.textColor, 0x0000FFu);
  }
  // The column: left half, right half, the middle half.
  result->m_nResultPos = 2;
  dc.Clear();
  result->DrawClient(&dc);
  // Of the width from 300 to 400 a quarter is left free on each side.
  EXPECT_EQ(Ops(DrawKind::Rectangle)[0]->rect, CRect(325, 1100, 375, 1300));
}

// An interlayer's rectangle is drawn in by 1 on each side: 12 to 13 m is y 1300 to 1400 and is
// framed from 1301 to 1399, and the column 300 to 350 becomes 301 to 349.
TEST_F(ResultDrawTest, InterlayersAreFramedAndHatched) {
  AddResultZone(result, 10, 20, {{12, 13}, {15, 17.5f}});
  result->DrawClient(&dc);
  std::vector<CRect> frames;
  // The zone's own outline is a Rectangle too; the grey pen tells the interlayers' frames from it.
  for (const RecordedOp* op : Ops(DrawKind::Rectangle))
    if (op->state.pen.color == 0x808080) frames.push_back(op->rect);
  EXPECT_EQ(frames, (std::vector<CRect>{{301, 1301, 349, 1399}, {301, 1601, 349, 1849}}));
  std::vector<CRect> hatched;
  for (const RecordedOp* op : Ops(DrawKind::FillRect))
    if (op->brush && op->brush->style == BS_HATCHED) {
      EXPECT_EQ(op->brush->hatch, HS_DIAGCROSS);
      EXPECT_EQ(op->brush->color, 0x808080u);
      hatched.push_back(op->rect);
    }
  EXPECT_EQ(hatched, frames);
}

TEST_F(ResultDrawTest, WithoutDataNothingIsDrawnNotEvenTheSelection) {
  AddResultZone(result, 10, 20);
  Select(result->m_SelZoneIndex, {0});
  result->DrawClient(&dc);
  // Shows first that the selection does draw, so the empty record below is due to the missing
  // data.
  EXPECT_FALSE(Ops(DrawKind::InvertRect).empty()) << "the selected zone is marked";
  dc.Clear();
  result->m_bNoData = 1;
  result->DrawClient(&dc);
  EXPECT_TRUE(dc.Ops().empty());
  // Only zones that meet the clip box are drawn.
  result->m_bNoData = 0;
  AddResultZone(result, 80, 90);
  // The clip box goes on a second DC, which leaves the fixture's own unclipped.
  CRecordingDC clipped(DcKind::Screen, CSize(2000, 12000));
  clipped.IntersectClipRect(CRect(0, 8000, 2000, 12000));
  result->DrawClient(&clipped);
  std::vector<CRect> columns;
  for (const RecordedOp* op : clipped.OpsOfKind(DrawKind::Rectangle)) columns.push_back(op->rect);
  // The zone at 80 to 90 m is y 8100 to 9100, inside the box; the one at 10 to 20 m ends at 2100,
  // above the box's top of 8000.
  EXPECT_EQ(columns, std::vector<CRect>{CRect(300, 8100, 350, 9100)});
}

TEST_F(ResultDrawTest, RowsAreDrawnOnlyWhereTheClipBoxIs) {
  // A zone 1000 m high at 1 m = 100 units: 1667 rows, of which the clip box shows a few.
  CRecordingDC clipped(DcKind::Screen, CSize(2000, 200000));
  clipped.IntersectClipRect(CRect(0, 50000, 2000, 50300));
  // 100000 / 60 is 1666 with a remainder of 40, above 30, hence 1667 rows. The box is 300 high,
  // room for 5 rows, and one more may touch it at either end, which gives the limits of 5 and 7.
  result->DrawResult(&clipped, CRect(300, 0, 350, 100000), 4);
  const auto marks = clipped.OpsOfKind(DrawKind::PolyBezier);
  EXPECT_GE(marks.size(), 5u);
  EXPECT_LE(marks.size(), 7u);
}

}  // namespace

namespace {

// DrawFocus is given the view rather than a DC, so these tests read what was drawn in the view's
// client area instead of the fixture's dc.
class ResultFocusTest : public ResultDrawTest {
 protected:
  // A part of the record's text is enough, so whatever else an entry says does not matter.
  bool Drew(const std::string& text) const {
    const std::vector<std::string> ops = ClientDrawing();
    return std::any_of(ops.begin(), ops.end(), [&](const std::string& op) { return op.find(text) != std::string::npos; });
  }
};

// Picking all curves at one depth shows a level line at the point's Y, as wide as the pick
// rectangle. Picking one curve shows an upright line at the point's X, as high as the rectangle.
TEST_F(ResultFocusTest, APickUpShowsOnlyItsLine) {
  result->m_nPickLeft = 2;
  result->m_PickRect = CRect(0, 1000, 600, 2000);
  result->m_PickPoint = CPoint(350, 1500);
  result->m_bPickAll = 1;
  result->DrawFocus(view);
  EXPECT_TRUE(Drew("LineTo (0,1500)-(600,1500)")) << ::testing::PrintToString(ClientDrawing());
  result->m_bPickAll = 0;
  result->DrawFocus(view);
  EXPECT_TRUE(Drew("LineTo (350,1000)-(350,2000)")) << ::testing::PrintToString(ClientDrawing());
}

// The edge that moves is drawn over the page's full width, 0 to 2000, and the edge at rest only
// over the body, 300 to 400. An interlayer held by its inside has both edges drawn across.
TEST_F(ResultFocusTest, TheBandOfADraggedEdgeOrInterlayerRunsAcrossThePage) {
  AddResultZone(result, 10, 20, {{12, 13}});
  result->m_nCurZone = 0;
  result->m_DragRect = CRect(300, 1300, 400, 1400);
  const struct {
    int handle;
    int interline;
    std::vector<std::string> lines;
  } cases[] = {
      {ZONE_HIT_TOP, -1, {"LineTo (0,1300)-(2000,1300)", "LineTo (300,1400)-(400,1400)"}},
      {ZONE_HIT_BOTTOM, -1, {"LineTo (300,1300)-(400,1300)", "LineTo (0,1400)-(2000,1400)"}},
      {ZONE_HIT_BODY, 0, {"LineTo (0,1300)-(2000,1300)", "LineTo (0,1400)-(2000,1400)"}},
  };
  for (const auto& c : cases) {
    CDrawObj::nDragHandle = c.handle;
    result->m_nCurInterline = c.interline;
    result->DrawFocus(view);
    for (const std::string& line : c.lines) EXPECT_TRUE(Drew(line)) << c.handle << ": " << line;
    EXPECT_TRUE(Drew("LineTo (300,1300)-(300,1400)")) << c.handle << ": the band's sides";
  }
  // The drag handle is static and shared by the draw objects, so it would otherwise carry over
  // into the next test. The loop uses EXPECT, not ASSERT, so this line is reached even after a
  // failure.
  CDrawObj::ResetGesture();
}

}  // namespace
