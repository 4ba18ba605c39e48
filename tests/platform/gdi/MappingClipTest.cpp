/*
 * Checks the conversion between logical and device units, and the clipping built on top of it. The
 * tests set a mapping on a recording context of known size and dpi, then compare converted points,
 * clip boxes and visibility with values worked out by hand. Clip rectangles are given in logical
 * units, selected regions in device pixels.
 */
#include <gtest/gtest.h>

#include "platform/gdi/RecordingDC.h"

namespace {

// The view's mapping: plot units (1/100 inch) onto a 96 dpi device, scrolled.
void PreparePlotMapping(CDC& dc, CPoint scroll) {
  // The mode comes first, because a window extent set in MM_TEXT is ignored.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  // 100 units make one inch, which is as many pixels as the device's dpi.
  dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
  dc.SetWindowOrg(scroll);
}

TEST(DcMapping, ConvertsPointsRectanglesAndSizesBothWays) {
  CRecordingDC dc(DcKind::Screen, CSize(800, 600), 96);
  PreparePlotMapping(dc, CPoint(50, 100));
  CPoint p(150, 350);
  dc.LPtoDP(&p);
  // (150 - 50) * 96 / 100 = 96 and (350 - 100) * 96 / 100 = 240.
  EXPECT_EQ(p, CPoint(96, 240));
  dc.DPtoLP(&p);
  EXPECT_EQ(p, CPoint(150, 350));

  CRect r(50, 100, 250, 200);
  dc.LPtoDP(&r);
  EXPECT_EQ(r, CRect(0, 0, 192, 96));

  CSize s(25, 25);
  // A size is scaled but not shifted by the origin: 25 * 96 / 100 = 24.
  dc.LPtoDP(&s);
  EXPECT_EQ(s, CSize(24, 24));
  CSize d(6, 6);
  dc.DPtoLP(&d);
  EXPECT_EQ(d, CSize(6, 6));  // 6.25 rounds to 6
}

TEST(DcMapping, PixelSymbolsResetTheMappingInsideASavedState) {
  CRecordingDC dc(DcKind::Screen, CSize(800, 600), 192);
  PreparePlotMapping(dc, CPoint(0, 0));
  CPoint centre(100, 50);
  // The centre has to be converted while the plot mapping still holds. At 192 dpi (100, 50)
  // becomes (192, 96), and the symbol is then drawn in pixels around that point.
  dc.LPtoDP(&centre);
  const int saved = dc.SaveDC();
  dc.SetMapMode(MM_TEXT);
  dc.SetViewportOrg(0, 0);
  dc.SetWindowOrg(0, 0);
  dc.Ellipse(centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3);
  dc.RestoreDC(saved);
  EXPECT_EQ(dc.Ops().back().rect, CRect(189, 93, 195, 99));
  // The operation keeps the state it was drawn with, while the context itself is back in its old
  // mapping.
  EXPECT_EQ(dc.Ops().back().state.mapMode, MM_TEXT);
  EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
  EXPECT_EQ(dc.GetViewportExt(), CSize(192, 192));
}

TEST(DcMapping, IsotropicAndFixedModesKeepTheirScales) {
  CRecordingDC dc(DcKind::Screen, CSize(800, 600), 100);
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(300, 150);
  // Both axes must share one scale, so the wider side shrinks to 150.
  EXPECT_EQ(dc.GetViewportExt(), CSize(150, 150));

  dc.SetMapMode(MM_LOENGLISH);  // hundredths of an inch, Y up
  CPoint p(100, 100);
  dc.LPtoDP(&p);
  // At 100 dpi a hundredth of an inch is one pixel, so just the sign of y changes.
  EXPECT_EQ(p, CPoint(100, -100));

  dc.SetMapMode(MM_TEXT);
  EXPECT_EQ(dc.SetWindowExt(5, 5), CSize(1, 1));
  EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));  // ignored in MM_TEXT
}

TEST(DcClipping, ClipBoxFollowsIntersectionsInLogicalUnits) {
  CRecordingDC dc(DcKind::Screen, CSize(1000, 800), 200);
  PreparePlotMapping(dc, CPoint(0, 0));  // 2 device pixels per plot unit
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 500, 400));

  EXPECT_EQ(dc.IntersectClipRect(10, 10, 110, 60), SIMPLEREGION);
  dc.IntersectClipRect(50, 0, 300, 300);
  dc.GetClipBox(&box);
  // Clips add up: the larger left and top edges win, and the smaller right and bottom ones.
  EXPECT_EQ(box, CRect(50, 10, 110, 60));

  const CRect inside(60, 20, 70, 30);
  const CRect outside(200, 0, 300, 10);
  const CRect touching(109, 59, 120, 70);
  EXPECT_TRUE(dc.RectVisible(&inside));
  EXPECT_FALSE(dc.RectVisible(&outside));
  EXPECT_TRUE(dc.RectVisible(&touching));

  EXPECT_EQ(dc.IntersectClipRect(200, 200, 210, 210), NULLREGION);
  EXPECT_FALSE(dc.RectVisible(&inside));
}

TEST(DcClipping, SelectedRegionsAreInDeviceUnitsAndExact) {
  CRecordingDC dc(DcKind::Screen, CSize(1000, 800), 200);
  PreparePlotMapping(dc, CPoint(0, 0));
  CRgn ellipse;
  ASSERT_TRUE(ellipse.CreateEllipticRgn(100, 100, 300, 200));  // device pixels
  EXPECT_EQ(dc.SelectClipRgn(&ellipse), COMPLEXREGION);
  CRect box;
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(50, 50, 150, 100));
  EXPECT_TRUE(dc.PtVisible(100, 75));    // the centre
  // This is device point (104, 104), 96 and 46 away from the centre (200, 150) with radii 100 and
  // 50: 0.92 + 0.85 is more than 1.
  EXPECT_FALSE(dc.PtVisible(52, 52));    // inside the box, outside the ellipse
  EXPECT_FALSE(dc.PtVisible(200, 75));

  // Deleting the region after selecting it does not touch the context's clip.
  ellipse.DeleteObject();
  EXPECT_TRUE(dc.PtVisible(100, 75));
  EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_TRUE(dc.PtVisible(52, 52));
}

TEST(DcClipping, PolygonRegionsHonourTheirFillMode) {
  // A pentagram: its centre is inside under WINDING, outside under ALTERNATE.
  const CPoint star[5] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  CRgn winding;
  CRgn alternate;
  winding.CreatePolygonRgn(star, 5, WINDING);
  alternate.CreatePolygonRgn(star, 5, ALTERNATE);
  // The outline winds twice round the centre, which is not zero for WINDING but even for
  // ALTERNATE.
  EXPECT_TRUE(winding.PtInRegion(50, 45));
  EXPECT_FALSE(alternate.PtInRegion(50, 45));
  EXPECT_TRUE(alternate.PtInRegion(50, 15));
  CRect box;
  EXPECT_EQ(alternate.GetRgnBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, CRect(2, 0, 98, 90));
  alternate.OffsetRgn(10, 0);
  EXPECT_TRUE(alternate.PtInRegion(60, 15));
  EXPECT_FALSE(winding.CreatePolygonRgn(star, 2, WINDING));
}

}  // namespace
