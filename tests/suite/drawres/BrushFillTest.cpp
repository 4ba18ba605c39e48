/*
 * Checks how symbol brushes and line pens paint boxes, polygons, the area between two curves,
 * horizontal lines and single symbols. Tests on a CRecordingDC compare the recorded operations and
 * the context state captured with them, while tests on a CImageDC compare finished pixels. A brush
 * or pen is built first and then handed to a fill or draw function together with the context.
 * Brushes must leave the context's colours, selections and brush origin as they found them,
 * whereas a dashed pen carries its pattern position from one call to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/RecordingDC.h"
#include "render/ImageDC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"

namespace {

// COLORREF keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// order.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;

TEST(BitmapBrush, FillsInTheSymbolColoursAndRestoresTheContext) {
  CRecordingDC dc;
  // These values differ from the brush's own, so a setting left behind after the fill would show
  // in the checks at the end.
  dc.SetTextColor(0x111111);
  dc.SetBkColor(0x222222);
  dc.SetBkMode(OPAQUE);
  CBitmapBrush brush(MakeLogSymbol("LITH", 10, kRed, kBlue, SYMBOL_MODE_TRANSPARENT), &dc);
  FillBox(30, 40, 10, 20, &brush, &dc);  // edges in any order
  ASSERT_EQ(dc.Ops().size(), 1u);
  const RecordedOp& op = dc.Ops()[0];
  EXPECT_EQ(op.kind, DrawKind::FillRect);
  EXPECT_EQ(op.rect, CRect(10, 20, 30, 40));
  ASSERT_TRUE(op.brush.has_value());
  EXPECT_EQ(op.brush->style, BS_PATTERN);
  // The recorded state is the one in force while the box was drawn; the calls on dc further down
  // see the state after the fill.
  EXPECT_EQ(op.state.textColor, kRed);
  EXPECT_EQ(op.state.bkColor, kBlue);
  EXPECT_EQ(op.state.bkMode, TRANSPARENT);
  EXPECT_EQ(dc.GetTextColor(), 0x111111u);
  EXPECT_EQ(dc.GetBkColor(), 0x222222u);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(BitmapBrush, PlainFillsPaintTheBackOrNothing) {
  CRecordingDC dc;
  // Without a pattern only the back could be painted, and transparent mode leaves that out too, so
  // neither boxes nor polygons produce an operation.
  CBitmapBrush none(MakeLogSymbol("SYSTEM", -1, 0xC0C0C0, kWhite, SYMBOL_MODE_TRANSPARENT), &dc);
  EXPECT_TRUE(none.PaintsNothing());
  FillBox(0, 0, 10, 10, &none, &dc);
  const CPoint tri[] = {{0, 0}, {10, 0}, {0, 10}};
  FillPoly(tri, 3, &none, &dc);
  EXPECT_TRUE(dc.Ops().empty());

  // No pattern is found for this number, so the brush falls back to a plain one. Opaque mode then
  // fills with the back colour, blue, and not with the red foreground.
  CBitmapBrush missing(MakeLogSymbol("LITH", 250, kRed, kBlue, SYMBOL_MODE_OPAQUE), &dc);
  EXPECT_TRUE(missing.IsPlain());
  FillBox(0, 0, 10, 10, &missing, &dc);
  ASSERT_EQ(dc.Ops().size(), 1u);
  EXPECT_EQ(dc.Ops()[0].brush->style, BS_SOLID);
  EXPECT_EQ(dc.Ops()[0].brush->color, kBlue);
}

TEST(BitmapBrush, PolygonsGoWithoutOutlineAndSelectionsComeBack) {
  CRecordingDC dc;
  // The baseline has to be marked before the fill selects its pen and brush, as SelectionRestored
  // compares against it.
  dc.MarkSelectionBaseline();
  CBitmapBrush brush(MakeLogSymbol("SYSTEM", 0, kRed, kRed, SYMBOL_MODE_SOLID), &dc);
  const CPoint quad[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  FillPoly(quad, 4, &brush, &dc);
  ASSERT_EQ(dc.Ops().size(), 1u);
  EXPECT_EQ(dc.Ops()[0].kind, DrawKind::Polygon);
  // A null pen keeps the polygon from getting a border in whatever pen the context held before.
  EXPECT_TRUE(dc.Ops()[0].state.pen.IsNull());
  EXPECT_EQ(dc.Ops()[0].state.brush.style, BS_PATTERN);
  EXPECT_TRUE(dc.SelectionRestored());
}

// Base line at x = 20; the curve crosses it at y = 5 and y = 25.
const CPoint kCurve[] = {{10, 0}, {30, 10}, {30, 20}, {10, 30}};

// One side code with the operation it must produce and the corner points of each closed area, in
// drawing order.
struct SideCase {
  int side;
  DrawKind kind;
  std::vector<std::vector<CPoint>> polygons;
};

class FillCurveSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(FillCurveSides, FillOnlyTheirSideOfTheFirstLine) {
  CRecordingDC dc;
  CBitmapBrush brush(MakeLogSymbol("LITH", 4, 0, kWhite, SYMBOL_MODE_OPAQUE), &dc);
  FillCurve(20, kCurve, 4, &brush, &dc, GetParam().side);
  ASSERT_EQ(dc.Ops().size(), 1u);
  const RecordedOp& op = dc.Ops()[0];
  EXPECT_EQ(op.kind, GetParam().kind);
  std::vector<std::vector<CPoint>> polygons;
  // A single polygon is recorded without counts, its points being one area. A poly-polygon stores
  // its areas end to end: counts of 4 and 4 split eight points into 0 to 3 and 4 to 7.
  if (op.counts.empty()) {
    polygons.push_back(op.points);
  } else {
    size_t at = 0;
    for (int n : op.counts) {
      polygons.emplace_back(op.points.begin() + static_cast<long>(at), op.points.begin() + static_cast<long>(at + n));
      at += static_cast<size_t>(n);
    }
  }
  EXPECT_EQ(polygons, GetParam().polygons);
}

// Each outline runs down the base line and back up the curve. Where the lines cross, the crossing
// point ends one run and begins the other, so (20,5) and (20,25) can appear twice in a row.
// Filling both sides needs no crossing points. The two left tips still go out as one operation.
INSTANTIATE_TEST_SUITE_P(
    Codes, FillCurveSides,
    ::testing::Values(
        // 0: where the curve lies left of the base: the two tips.
        SideCase{FILL_SIDE_LEFT, DrawKind::PolyPolygon,
                 {{{20, 0}, {20, 5}, {20, 5}, {10, 0}}, {{20, 25}, {20, 30}, {10, 30}, {20, 25}}}},
        // 1: where it lies right of the base: the bulge between the crossings.
        SideCase{FILL_SIDE_RIGHT, DrawKind::Polygon,
                 {{{20, 5}, {20, 10}, {20, 20}, {20, 25}, {20, 25}, {30, 20}, {30, 10}, {20, 5}}}},
        // 2: everything between the two lines.
        SideCase{FILL_SIDE_BOTH, DrawKind::Polygon,
                 {{{20, 0}, {20, 10}, {20, 20}, {20, 30}, {10, 30}, {30, 20}, {30, 10}, {10, 0}}}}));

// Lists the pixels row by row, so images of equal size can be compared as vectors.
std::vector<COLORREF> PixelsOf(const CImageDC& dc) {
  std::vector<COLORREF> px;
  for (int y = 0; y < dc.Height(); ++y) {
    for (int x = 0; x < dc.Width(); ++x) px.push_back(dc.GetPixel(x, y));
  }
  return px;
}

TEST(FillCurve, SwappingTheLinesAndTheSidesFillsTheSameCells) {
  const CPoint a[] = {{5, 0}, {40, 20}, {10, 40}, {35, 60}};
  const CPoint b[] = {{25, 0}, {20, 20}, {30, 40}, {15, 60}};
  for (int side : {FILL_SIDE_LEFT, FILL_SIDE_RIGHT}) {
    CImageDC one(48, 64);
    CImageDC two(48, 64);
    // Without antialiasing a cell is either filled or not, which makes an exact comparison
    // possible.
    one.SetAntialias(false);
    two.SetAntialias(false);
    CBitmapBrush solid(MakeLogSymbol("SYSTEM", 0, 0, 0, SYMBOL_MODE_SOLID), &one);
    FillCurve(a, b, 4, &solid, &one, side);
    // Left and right are codes 0 and 1, so 1 - side names the opposite side, which is the same
    // area once the lines are swapped.
    FillCurve(b, a, 4, &solid, &two, 1 - side);
    EXPECT_EQ(PixelsOf(one), PixelsOf(two)) << "side " << side;
    // At y = 20 the second line lies left of the first, at y = 40 right of it.
    const CPoint inside = side == FILL_SIDE_LEFT ? CPoint(30, 20) : CPoint(20, 40);
    // Two blank images would also be equal, so one point known to lie inside the area must be
    // painted.
    EXPECT_NE(one.GetPixel(inside.x, inside.y), kWhite) << "side " << side;
  }
}

TEST(FillCurve, LeftAndRightTogetherMakeBoth) {
  const CPoint a[] = {{5, 0}, {40, 20}, {10, 40}, {35, 60}};
  const CPoint b[] = {{25, 0}, {20, 20}, {30, 40}, {15, 60}};
  CImageDC halves(48, 64);
  CImageDC whole(48, 64);
  halves.SetAntialias(false);
  whole.SetAntialias(false);
  CBitmapBrush solid(MakeLogSymbol("SYSTEM", 0, 0, 0, SYMBOL_MODE_SOLID), &whole);
  // Both halves go onto the same image and add up, to be compared with the single fill on the
  // other.
  FillCurve(a, b, 4, &solid, &halves, FILL_SIDE_LEFT);
  FillCurve(a, b, 4, &solid, &halves, FILL_SIDE_RIGHT);
  FillCurve(a, b, 4, &solid, &whole, FILL_SIDE_BOTH);
  int differing = 0;
  const auto p = PixelsOf(halves);
  const auto q = PixelsOf(whole);
  for (size_t i = 0; i < p.size(); ++i) differing += p[i] != q[i];
  // The images have 48 x 64 = 3072 cells, so the limit is just under one percent.
  EXPECT_LT(differing, 30);  // only edge cells near the crossings may differ
}

TEST(BitmapBrush, PatternPixelsFollowTheBrushOriginAndTheMode) {
  // Limestone: a bed line on rows 0, 8, 16, 24 of the tile.
  CImageDC dc(64, 64);
  dc.SetAntialias(false);
  dc.FillSolidRect(0, 0, 64, 64, kBlue);
  CBitmapBrush transparent(MakeLogSymbol("LITH", 10, kRed, kWhite, SYMBOL_MODE_TRANSPARENT), &dc);
  // Moving the origin down by 3 moves the bed lines from rows 0 and 8 to rows 3 and 11, which
  // leaves row 0 between two beds.
  dc.SetBrushOrg(0, 3);
  FillBox(0, 0, 32, 64, &transparent, &dc);
  EXPECT_EQ(dc.GetPixel(20, 3), kRed);
  EXPECT_EQ(dc.GetPixel(20, 11), kRed);
  EXPECT_EQ(dc.GetPixel(20, 0), kBlue);  // transparent: the blue shows through
  EXPECT_EQ(dc.GetPixel(4, 7), kBlue);

  CBitmapBrush opaque(MakeLogSymbol("LITH", 10, kRed, kWhite, SYMBOL_MODE_OPAQUE), &dc);
  // With the origin back at 0 the bed line is on row 8 again. This fill takes the right half, so
  // the transparent one stays untouched.
  dc.SetBrushOrg(0, 0);
  FillBox(32, 0, 64, 64, &opaque, &dc);
  EXPECT_EQ(dc.GetPixel(40, 8), kRed);
  EXPECT_EQ(dc.GetPixel(36, 4), kWhite);  // opaque: the back colour inside the bricks
}

TEST(DrawHorLine, ABrushRowIsOneCellHigh) {
  CRecordingDC dc;
  CBitmapBrush brush(MakeLogSymbol("SWALL_CORE_OG", 0, 0, kWhite, SYMBOL_MODE_TRANSPARENT), &dc);
  // The ends may come in either order: 26 and 10 give a box from 10 to 26, and row 7 reaches down
  // to 8.
  DrawHorLine(26, 10, 7, &brush, &dc);
  ASSERT_EQ(dc.Ops().size(), 1u);
  EXPECT_EQ(dc.Ops()[0].rect, CRect(10, 7, 26, 8));
}

TEST(DrawHorLine, DashedPenDrawsOneStrokePerDashAndContinuesItsPattern) {
  CRecordingDC dc;
  CLinePen pen(LINE_STYLE_DASH, 1, kRed);  // 12 drawn, 4 blank
  // The period is 16, so dashes begin at 0, 16 and 32. The last would run to 44 but stops at 39,
  // one short of the given end.
  DrawHorLine(0, 40, 5, &pen, &dc);
  EXPECT_EQ(dc.Describe(), (std::vector<std::string>{"MoveTo (0,5)", "LineTo (0,5)-(12,5)", "MoveTo (16,5)",
                                                    "LineTo (16,5)-(28,5)", "MoveTo (32,5)",
                                                    "LineTo (32,5)-(39,5)"}));
  EXPECT_EQ(dc.Ops()[1].state.pen.color, kRed);
  EXPECT_TRUE(dc.Ops()[1].state.pen.geometric);
  // Flat caps end a stroke at its end point; round or square ones would reach into the 4 blank
  // units.
  EXPECT_EQ(dc.Ops()[1].state.pen.endCap, PS_ENDCAP_FLAT);
  dc.Clear();
  // The pen has used 40 steps, two periods and 8 more, so 4 steps of the dash remain. No MoveTo
  // comes first because the context's position is still 39. The next dash begins at 48 and is cut
  // at 49.
  DrawHorLine(40, 50, 5, &pen, &dc);  // the dash begun at 32 runs on to 44
  EXPECT_EQ(dc.Describe(), (std::vector<std::string>{"LineTo (39,5)-(44,5)", "MoveTo (48,5)", "LineTo (48,5)-(49,5)"}));
}

TEST(DrawHorLine, ALineFarWiderThanTheContextWalksWhatItShowsWithItsDashesInPlace) {
  // The context shows x 0 to 99 (a 100 x 100 device, one unit a unit).
  CRecordingDC dc(DcKind::Screen, CSize(100, 100));
  CLinePen pen(LINE_STYLE_DASH, 1, kRed);  // a period of 16 steps
  // Starting 2^30 units left of the context: 2^30 is a whole number of periods,
  // so the dashes stand where a line from 0 puts them.
  DrawHorLine(-(1 << 30), 1 << 30, 5, &pen, &dc);
  std::vector<std::string> strokes = dc.Describe(false);
  ASSERT_FALSE(strokes.empty());
  // About seven periods fit into 100 units. Walking the full 2^31 steps would give over a hundred
  // million strokes, so the part outside the context has to be skipped by calculation.
  EXPECT_LT(strokes.size(), 12u);
  EXPECT_EQ(strokes[0], "LineTo (0,5)-(12,5)");
  EXPECT_EQ(strokes[1], "LineTo (16,5)-(28,5)");
  // A line wholly above the context draws nothing, and its pattern moves on as drawn.
  dc.Clear();
  CLinePen moved(LINE_STYLE_DASH, 1, kRed);
  // Nothing is drawn here, yet the 8 steps count: the next line starts 8 into a dash and has 4
  // left, hence the first stroke from 8 to 12.
  DrawHorLine(0, 8, -500, &moved, &dc);
  DrawHorLine(8, 40, 5, &moved, &dc);
  EXPECT_EQ(dc.Describe(false), (std::vector<std::string>{"LineTo (8,5)-(12,5)", "LineTo (16,5)-(28,5)",
                                                          "LineTo (32,5)-(39,5)"}));
}

TEST(DrawHorLine, SolidPenIsOneLineAndNoneDrawsNothing) {
  CRecordingDC dc;
  CLinePen solid(LINE_STYLE_SOLID, 3, kBlue);
  DrawHorLine(2, 50, 9, &solid, &dc);
  EXPECT_EQ(dc.Describe(false), (std::vector<std::string>{"LineTo (2,9)-(50,9)"}));
  EXPECT_EQ(dc.Ops().back().state.pen.width, 3);
  dc.Clear();
  CLinePen none(LINE_STYLE_NONE, 1, 0);
  DrawHorLine(0, 40, 5, &none, &dc);
  // Only strokes are checked, since a MoveTo by itself leaves no mark.
  EXPECT_TRUE(dc.OpsOfKind(DrawKind::LineTo).empty());
}

TEST(DrawSymbol, DrawsOneTileAtTheCornerInDeviceCells) {
  CRecordingDC dc;
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(2, 2);  // two device cells per logical unit
  CBitmapBrush core(MakeLogSymbol("SWALL_CORE_OG", 2, kRed, kWhite, SYMBOL_MODE_TRANSPARENT), &dc);
  DrawSymbol(&dc, 10, 20, &core);
  ASSERT_EQ(dc.Ops().size(), 1u);
  // The tile is 16 device cells wide, which is 8 logical units at this scale, so the box ends at
  // 18 and 28. The brush origin is in device cells: (10,20) becomes (20,40), which lines the
  // pattern up with the corner.
  EXPECT_EQ(dc.Ops()[0].rect, CRect(10, 20, 18, 28));
  EXPECT_EQ(dc.Ops()[0].state.brushOrg, CPoint(20, 40));
  EXPECT_EQ(dc.GetBrushOrg(), CPoint(0, 0));
}

TEST(DrawSymbol, PaintsTheSymbolCells) {
  CImageDC dc(40, 40);
  dc.SetAntialias(false);
  CBitmapBrush full(MakeLogSymbol("SWALL_CORE_OG", 0, kRed, kWhite, SYMBOL_MODE_TRANSPARENT), &dc);
  DrawSymbol(&dc, 5, 7, &full);
  const SymbolBitmap* cells = full.GetSymbol();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The image starts out white and the symbol is transparent, so unset cells must still show
      // white.
      ASSERT_EQ(dc.GetPixel(5 + x, 7 + y), cells->Test(x, y) ? kRed : kWhite) << x << "," << y;
    }
  }
  // The tile covers columns 5 to 20; column 21 is the first one past it.
  EXPECT_EQ(dc.GetPixel(21, 7), kWhite);  // one tile only
  // This overload takes the symbol itself, with no brush built by the caller. Pixel (27,14) is
  // cell (7,7) of the tile drawn at (20,7).
  DrawSymbol(&dc, 20, 7, MakeLogSymbol("SWALL_CORE_OG", 0, kBlue, kWhite, SYMBOL_MODE_TRANSPARENT));
  EXPECT_EQ(dc.GetPixel(27, 14), kBlue);
}

}  // namespace
