/*
 * Draws small scenes through the Cairo-backed image context and reads single pixels back, to hold
 * clipping, brushes, pens, polygons, text and long polylines to GDI's rules. Each test makes its
 * own CImageDC, sets up its drawing tools and then samples points picked to lie just inside or
 * just outside an edge. Antialiasing is off in the pen and polyline tests, where line pixels must
 * match exactly. Created pens, brushes and fonts are deselected, by hand or by CSelectGuard,
 * before they are destroyed.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(CairoClipping, SelectedRegionLimitsDrawing) {
  CImageDC image(100, 80);
  CRgn ellipse;
  // Centre (50,40), radii 40 and 30. For (12,12) the ellipse sum is 0.95² + 0.93², about 1.77;
  // above 1 means outside, though the point is within the bounding box.
  ellipse.CreateEllipticRgn(10, 10, 90, 70);
  image.SelectClipRgn(&ellipse);
  const CRect all(0, 0, 100, 80);
  image.FillSolidRect(&all, kRed);
  EXPECT_EQ(image.GetPixel(50, 40), kRed);
  EXPECT_EQ(image.GetPixel(12, 12), kWhite);  // inside the box, outside the ellipse
  EXPECT_EQ(image.GetPixel(95, 40), kWhite);

  // The ellipse has to go first: IntersectClipRect narrows the current clip, and (10,10) lies
  // outside the ellipse.
  image.SelectClipRgn(nullptr);
  image.SetMapMode(MM_ANISOTROPIC);
  image.SetViewportExt(2, 2);  // 2 pixels per logical unit
  // Logical 5..10 becomes pixels 10..19, because the right and bottom edges are exclusive. Pixel
  // 20 therefore keeps the red of the first fill.
  image.IntersectClipRect(5, 5, 10, 10);
  image.FillSolidRect(&all, RGB(0, 0, 255));
  EXPECT_EQ(image.GetPixel(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(image.GetPixel(19, 19), RGB(0, 0, 255));
  EXPECT_EQ(image.GetPixel(20, 20), kRed);
  EXPECT_EQ(image.GetPixel(25, 25), kRed);
  EXPECT_EQ(image.GetPixel(9, 15), kWhite);
}

TEST(CairoBrushes, HatchCellsStartAtTheBrushOrigin) {
  CImageDC image(40, 40);
  CBrush hatch;
  hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  // Hatch cells are 8 x 8 and count from here. (4,6) is cell offset (1,1), on one diagonal; (10,5)
  // is (7,0), on the other; (4,5) is (1,0), on neither; (11,13) is (8,8), which wraps to (0,0).
  image.SetBrushOrg(3, 5);
  image.SetBkMode(TRANSPARENT);
  const CRect box(0, 0, 40, 40);
  image.FillRect(&box, &hatch);
  EXPECT_EQ(image.GetPixel(3, 5), RGB(0, 128, 0));
  EXPECT_EQ(image.GetPixel(4, 6), RGB(0, 128, 0));
  EXPECT_EQ(image.GetPixel(10, 5), RGB(0, 128, 0));  // the other diagonal
  EXPECT_EQ(image.GetPixel(4, 5), kWhite);
  EXPECT_EQ(image.GetPixel(11, 13), RGB(0, 128, 0));  // next cell

  // The same fill again over the first: the lines stay, and the gaps now take the background
  // colour.
  image.SetBkMode(OPAQUE);
  image.SetBkColor(RGB(255, 255, 0));
  image.FillRect(&box, &hatch);
  EXPECT_EQ(image.GetPixel(4, 5), RGB(255, 255, 0));
}

TEST(CairoBrushes, MonochromePatternsTakeTheTextAndBackgroundColours) {
  // 2 x 2 checker: black top-left, rows padded to 16 bits.
  const unsigned char bits[4] = {0x40, 0x00, 0x80, 0x00};
  CBitmap checker;
  ASSERT_TRUE(checker.CreateBitmap(2, 2, 1, 1, bits));
  CBrush pattern;
  ASSERT_TRUE(pattern.CreatePatternBrush(&checker));
  checker.DeleteObject();  // the brush keeps its copy

  CImageDC image(8, 8);
  // A monochrome pattern has no colours of its own: its black pixels take the text colour and its
  // white ones the background colour. The tile repeats every 2 pixels, so (6,7) is tile pixel
  // (0,1), a white one.
  image.SetTextColor(RGB(0, 0, 255));
  image.SetBkColor(RGB(255, 255, 0));
  const CRect box(0, 0, 8, 8);
  image.FillRect(&box, &pattern);
  EXPECT_EQ(image.GetPixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(image.GetPixel(1, 0), RGB(255, 255, 0));
  EXPECT_EQ(image.GetPixel(1, 1), RGB(0, 0, 255));
  EXPECT_EQ(image.GetPixel(6, 7), RGB(255, 255, 0));
}

TEST(CairoPens, CosmeticDotsAndOpaqueGaps) {
  CImageDC image(40, 10);
  image.SetAntialias(false);
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> pen(image, &dotted);
  image.SetBkMode(TRANSPARENT);
  image.MoveTo(0, 2);
  image.LineTo(40, 2);
  // Three pixels on and three off, so pixel 6 begins the second dot.
  const COLORREF expected[7] = {0, 0, 0, kWhite, kWhite, kWhite, 0};
  for (int x = 0; x < 7; ++x) EXPECT_EQ(image.GetPixel(x, 2), expected[x]) << x;

  image.SetBkMode(OPAQUE);
  image.SetBkColor(RGB(0, 255, 0));
  image.MoveTo(0, 6);
  image.LineTo(40, 6);
  EXPECT_EQ(image.GetPixel(0, 6), RGB(0, 0, 0));
  // Pixel 4 lies in the first gap, 3..5, which opaque mode fills.
  EXPECT_EQ(image.GetPixel(4, 6), RGB(0, 255, 0));
}

TEST(CairoPens, WideCreatePenStylesDrawSolidAndExtendedOnesDash) {
  CImageDC image(80, 20);
  image.SetAntialias(false);
  image.SetBkMode(TRANSPARENT);
  // GDI honours a CreatePen dash style only at width 1; at width 3 this pen draws a solid line.
  CPen wide(PS_DASH, 3, RGB(0, 0, 0));
  const LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
  CPen geometric;
  geometric.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH, 3, &lb);
  CPen* old = image.SelectObject(&wide);
  image.MoveTo(0, 4);
  image.LineTo(80, 4);
  image.SelectObject(&geometric);
  image.MoveTo(0, 14);
  image.LineTo(80, 14);
  // The pens were declared after the image and are destroyed before it, so they must not stay
  // selected.
  image.SelectObject(old);
  for (int x = 2; x < 70; ++x) EXPECT_EQ(image.GetPixel(x, 4), RGB(0, 0, 0)) << x;
  // Geometric dashes: 3 widths on, 1 off.
  EXPECT_EQ(image.GetPixel(4, 14), RGB(0, 0, 0));
  // At width 3 a dash is 9 pixels and a gap 3: 0..8 is drawn, 9..11 is bare, and the next dash
  // starts at 12.
  EXPECT_EQ(image.GetPixel(10, 14), kWhite);
  EXPECT_EQ(image.GetPixel(13, 14), RGB(0, 0, 0));
}

TEST(CairoPens, FlatCapsStopAtTheEndsAndSquareCapsGoBeyond) {
  CImageDC image(60, 40);
  image.SetAntialias(false);
  const LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
  CPen flat;
  flat.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 6, &lb);
  CPen square;
  // A square cap adds half the pen width, here 3 pixels, so this line starts at 17 and covers
  // pixel 18. The flat one starts at 20.
  square.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE, 6, &lb);
  CPen* old = image.SelectObject(&flat);
  image.MoveTo(20, 10);
  image.LineTo(40, 10);
  image.SelectObject(&square);
  image.MoveTo(20, 30);
  image.LineTo(40, 30);
  image.SelectObject(old);
  EXPECT_EQ(image.GetPixel(20, 10), RGB(0, 0, 0));
  EXPECT_EQ(image.GetPixel(18, 10), kWhite);
  EXPECT_EQ(image.GetPixel(18, 30), RGB(0, 0, 0));
}

// A wide geometric pen made with a hatch brush strokes in the hatch, not in a solid colour.
TEST(CairoPens, HatchBrushPensPaintTheirStrokeWithTheHatch) {
  CImageDC image(40, 40);
  image.SetAntialias(false);
  image.SetBkMode(TRANSPARENT);
  const LOGBRUSH hatched{BS_HATCHED, RGB(0, 0, 255), HS_HORIZONTAL};
  CPen pen;
  ASSERT_TRUE(pen.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 16, &hatched));
  CPen* old = image.SelectObject(&pen);
  image.MoveTo(0, 20);
  image.LineTo(40, 20);
  image.SelectObject(old);
  // The stroke covers rows 12..27; the hatch paints rows 16 and 24 only.
  for (int x : {2, 20, 37}) {
    EXPECT_EQ(image.GetPixel(x, 16), RGB(0, 0, 255)) << x;
    EXPECT_EQ(image.GetPixel(x, 24), RGB(0, 0, 255)) << x;
    // Within the stroke but between two hatch rows; transparent mode leaves it unpainted.
    EXPECT_EQ(image.GetPixel(x, 20), kWhite) << x;
  }
  EXPECT_EQ(image.GetPixel(20, 8), kWhite);  // outside the stroke: no hatch line
}

TEST(CairoPolygons, FillModeDecidesTheCentreOfAStar) {
  const CPoint star[5] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  CBrush red(kRed);
  for (int mode : {ALTERNATE, WINDING}) {
    // A new image for each mode, or the centre filled by one mode could show up in the other.
    CImageDC image(100, 100);
    CSelectGuard<CBrush> brush(image, &red);
    image.SelectStockObject(NULL_PEN);
    image.SetPolyFillMode(mode);
    image.Polygon(star, 5);
    EXPECT_EQ(image.GetPixel(50, 15), kRed);
    // The outline runs round the centre twice in the same direction: an even count is a hole for
    // ALTERNATE, while any non-zero winding is filled for WINDING. The tip at (50,15) is enclosed
    // once and is filled by both.
    EXPECT_EQ(image.GetPixel(50, 50), mode == WINDING ? kRed : kWhite) << mode;
  }
}

TEST(CairoText, OpaqueBackgroundFillsTheTextCell) {
  CImageDC image(120, 40);
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.SetFaceName("DejaVu Sans");
  CFont font;
  font.CreateFontIndirect(&lf);
  CSelectGuard<CFont> select(image, &font);
  image.SetBkMode(OPAQUE);
  image.SetBkColor(RGB(0, 255, 0));
  image.TextOut(10, 10, CString("AAAA"));
  const CSize extent = image.GetTextExtent(CString("AAAA"));
  // One pixel inside the cell's top left corner, where the letter A has no ink, so the colour can
  // only be the background's.
  EXPECT_EQ(image.GetPixel(11, 11), RGB(0, 255, 0));
  EXPECT_EQ(image.GetPixel(10 + extent.cx + 2, 11), kWhite);
  EXPECT_EQ(image.GetPixel(11, 10 + extent.cy + 2), kWhite);
}

TEST(ImageContext, AnImageTooLargeForCairoFailsCleanly) {
  // Cairo's image surfaces stop at 32767 pixels a side.
  CImageDC image(40000, 10);
  EXPECT_FALSE(image.IsOk());
  // Drawing on the failed context must do no harm, and GetPixel answers with GDI's CLR_INVALID.
  image.SetROP2(R2_XORPEN);
  image.MoveTo(0, 0);
  image.LineTo(100, 5);
  image.TextOut(0, 0, CString("x"));
  EXPECT_EQ(image.GetPixel(1, 0), 0xFFFFFFFFu);
}

TEST(CairoPolylines, LongLinesStayContinuousAcrossPieces) {
  const int n = 2 * CCairoDC::kPolylineChunk + 1;
  // The 10 spare columns keep pixel n - 1 inside the image, so that it is white because a line
  // omits its last point and not because it was cut off.
  CImageDC image(n + 10, 20);
  image.SetAntialias(false);
  std::vector<CPoint> points;
  for (int i = 0; i < n; ++i) points.emplace_back(i, 10);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> pen(image, &black);
  ASSERT_TRUE(image.Polyline(points.data(), n));
  // Pieces meet at points 2999 and 5998; the last point stays out.
  for (int x : {0, 2998, 2999, 3000, 5997, 5998, 5999, n - 2}) {
    EXPECT_EQ(image.GetPixel(x, 10), RGB(0, 0, 0)) << x;
  }
  EXPECT_EQ(image.GetPixel(n - 1, 10), kWhite);
}

TEST(CairoText, EscapementTurnsTextAndMeasuresStayAlongIt) {
  CImageDC image(200, 200);
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.SetFaceName("DejaVu Sans");
  CFont flat;
  flat.CreateFontIndirect(&lf);
  // Tenths of a degree, counter-clockwise: 270 degrees runs straight down.
  lf.lfEscapement = 2700;
  CFont down;
  down.CreateFontIndirect(&lf);

  CFont* old = image.SelectObject(&flat);
  const CSize flatExtent = image.GetTextExtent(CString("Depth 1200"));
  TEXTMETRIC tm;
  image.GetTextMetrics(&tm);
  image.SelectObject(&down);
  // Extents are measured along the text, so turning the font must not swap width and height.
  EXPECT_EQ(image.GetTextExtent(CString("Depth 1200")), flatExtent);
  EXPECT_GT(flatExtent.cx, 4 * flatExtent.cy);
  EXPECT_GE(tm.tmHeight, 16);
  EXPECT_GT(tm.tmAscent, tm.tmDescent);

  image.SetTextAlign(TA_LEFT | TA_TOP);
  image.TextOut(100, 20, CString("Depth 1200"));
  image.SelectObject(old);
  // Running downward from (100, 20), to the left of the anchor.
  int top = 200, bottom = 0, left = 200, right = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (image.GetPixel(x, y) == kWhite) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GE(top, 20);
  EXPECT_GT(bottom - top, 3 * (right - left));
  EXPECT_LE(right, 100);
  // The ink should be as long as the measured width, give or take the bearings at both ends. A
  // blank image leaves bottom at 0 and fails here.
  EXPECT_NEAR(bottom - 20, flatExtent.cx, 4);
}

}  // namespace
