/*
 * Checks that raster operations on an image context give exact pixels and undo themselves when
 * repeated. DrawBackground lays down known colours and Pixels takes a snapshot; the drawing under
 * test is then done twice, and the image must equal the snapshot again. A visible change is
 * required in between, since drawing that did nothing would also pass that comparison. Each test
 * builds its own image, so no mode or pixel carries over.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"

namespace {

using rendertest::Pixels;

// Something under the feedback, so that XOR meets colours other than white.
void DrawBackground(CDC& dc) {
  CBrush blue(RGB(40, 80, 200));
  const CRect band(0, 20, 120, 60);
  dc.FillRect(&band, &blue);
  CPen red(PS_SOLID, 3, RGB(220, 0, 0));
  CSelectGuard<CPen> pen(dc, &red);
  dc.MoveTo(0, 0);
  dc.LineTo(120, 80);
}

void DrawFeedback(CDC& dc) {
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> pen(dc, &dotted);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(10, 10, 100, 70);
  dc.Ellipse(30, 15, 90, 65);
  const CPoint path[4] = {{5, 75}, {50, 40}, {70, 78}, {115, 5}};
  dc.Polyline(path, 4);
  // No guard covers the brush, so the null brush is taken out by hand before the context goes back
  // to the caller.
  dc.SelectStockObject(WHITE_BRUSH);
}

struct RopCase {
  const char* name;
  int rop;
};

class FeedbackRop : public ::testing::TestWithParam<RopCase> {};

// Holds for modes that are their own inverse: d ^ p ^ p is d, and inverting d twice gives d.
TEST_P(FeedbackRop, DrawingTwiceRestoresEveryPixel) {
  CImageDC image(120, 80);
  DrawBackground(image);
  const auto before = Pixels(image);
  image.SetROP2(GetParam().rop);
  DrawFeedback(image);
  const auto shown = Pixels(image);
  EXPECT_NE(shown, before) << "the feedback must be visible";
  DrawFeedback(image);
  EXPECT_EQ(Pixels(image), before);
}

INSTANTIATE_TEST_SUITE_P(Modes, FeedbackRop,
                         ::testing::Values(RopCase{"xor", R2_XORPEN}, RopCase{"notxor", R2_NOTXORPEN},
                                           RopCase{"not", R2_NOT}),
                         [](const ::testing::TestParamInfo<RopCase>& info) { return info.param.name; });

// A bitwise XOR with 0 would leave white as it is; a black pen is expected to invert instead, so
// white turns black.
TEST(RasterOps, XorWithABlackPenInvertsSoFeedbackShows) {
  CImageDC image(20, 20);
  image.SetROP2(R2_XORPEN);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CSelectGuard<CPen> pen(image, &black);
  image.MoveTo(2, 5);
  image.LineTo(18, 5);
  EXPECT_EQ(image.GetPixel(10, 5), RGB(0, 0, 0));
  EXPECT_EQ(image.GetPixel(18, 5), RGB(255, 255, 255));  // the end point stays out
  EXPECT_EQ(image.GetPixel(10, 6), RGB(255, 255, 255));
}

TEST(RasterOps, XorPenCombinesItsColourWithThePixels) {
  CImageDC image(20, 20);
  image.FillSolidRect(0, 0, 20, 20, RGB(0x10, 0x20, 0x30));
  image.SetROP2(R2_XORPEN);
  CPen yellow(PS_SOLID, 1, RGB(0xFF, 0xFF, 0x00));
  CSelectGuard<CPen> pen(image, &yellow);
  image.MoveTo(0, 4);
  image.LineTo(20, 4);
  // 0x10 ^ 0xFF is 0xEF, 0x20 ^ 0xFF is 0xDF, and the pen's zero blue leaves 0x30.
  EXPECT_EQ(image.GetPixel(7, 4), RGB(0xEF, 0xDF, 0x30));
}

TEST(RasterOps, InvertAndFocusRectanglesAreSelfInverse) {
  CImageDC image(100, 60);
  DrawBackground(image);
  const auto before = Pixels(image);
  const CRect r(10, 10, 60, 50);
  image.InvertRect(&r);
  // Pixels stores row after row, so x, y is found at y * 100 + x. Column 60 is the rectangle's
  // right edge, which lies outside it and stays unchanged.
  EXPECT_EQ(image.GetPixel(10, 10), RGB(255, 255, 255) ^ before[10 * 100 + 10]);
  EXPECT_EQ(image.GetPixel(60, 10), before[10 * 100 + 60]);
  image.InvertRect(&r);
  EXPECT_EQ(Pixels(image), before);

  image.DrawFocusRect(&r);
  EXPECT_NE(Pixels(image), before);
  image.DrawFocusRect(&r);
  EXPECT_EQ(Pixels(image), before);

  const CPoint band[4] = {{5, 5}, {80, 12}, {90, 50}, {8, 40}};
  CRgn region;
  region.CreatePolygonRgn(band, 4, ALTERNATE);
  image.InvertRgn(&region);
  EXPECT_NE(Pixels(image), before);
  image.InvertRgn(&region);
  EXPECT_EQ(Pixels(image), before);
}

TEST(RasterOps, MemoryBitmapCopiesAndXorsIntoTheTarget) {
  CImageDC view(60, 40);
  DrawBackground(view);
  const auto before = Pixels(view);

  CBitmap head;
  ASSERT_TRUE(head.CreateCompatibleBitmap(&view, 20, 10));
  auto memory = view.CreateCompatibleDC();
  CBitmap* old = memory->SelectObject(&head);
  const CRect all(0, 0, 20, 10);
  memory->FillSolidRect(&all, RGB(0, 0, 0));  // black leaves the target as it is
  memory->FillSolidRect(5, 2, 10, 6, RGB(255, 255, 0));

  view.BitBlt(30, 20, 20, 10, memory.get(), 0, 0, SRCINVERT);
  // View 31, 21 is source 1, 1, which is black; view 36, 23 is source 6, 3, inside the yellow
  // block.
  EXPECT_EQ(view.GetPixel(31, 21), before[21 * 60 + 31]);
  EXPECT_EQ(view.GetPixel(36, 23), RGB(255, 255, 0) ^ before[23 * 60 + 36]);
  view.BitBlt(30, 20, 20, 10, memory.get(), 0, 0, SRCINVERT);
  EXPECT_EQ(Pixels(view), before);

  view.BitBlt(0, 0, 20, 10, memory.get(), 0, 0, SRCCOPY);
  EXPECT_EQ(view.GetPixel(6, 3), RGB(255, 255, 0));
  EXPECT_EQ(view.GetPixel(1, 1), RGB(0, 0, 0));
  memory->SelectObject(old);
  // The bitmap keeps red in the high byte, 0xFFFF00 for yellow, whereas the COLORREF of that
  // colour is 0x00FFFF.
  EXPECT_EQ(head.Pixels()->At(6, 3), 0xFFFF00u);
}

}  // namespace
