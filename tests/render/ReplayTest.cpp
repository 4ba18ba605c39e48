/*
 * Checks that drawing recorded and then replayed gives the same pixels as drawing straight onto an
 * image. DrawWindowContent runs once on an image and once on a recorder, whose operations
 * ReplayRecording plays onto a second image. It leaves its mapping and raster mode set, so the
 * target's state after the replay can be checked too.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/RecordingReplay.h"
#include "platform/gdi/SelectGuard.h"

namespace {

void DrawWindowContent(CDC& dc) {
  rendertest::MapPlotUnits(dc);
  dc.SetWindowOrg(10, 20);  // scrolled
  CBrush hatch;
  hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(0, 100, 0));
  CPen pen(PS_DOT, 1, RGB(0, 0, 200));
  CSelectGuard<CBrush> b(dc, &hatch);
  CSelectGuard<CPen> p(dc, &pen);
  dc.IntersectClipRect(10, 20, 150, 120);
  dc.Rectangle(20, 30, 120, 100);
  dc.Ellipse(60, 40, 160, 140);
  dc.FillSolidRect(30, 110, 40, 20, RGB(250, 200, 0));
  LOGFONT lf;
  lf.lfHeight = -12;
  lf.lfEscapement = 900;
  lf.SetFaceName("DejaVu Sans");
  CFont up;
  up.CreateFontIndirect(&lf);
  CSelectGuard<CFont> f(dc, &up);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(140, 100, CString("Up 12"));
  CRgn band;
  const CPoint corners[4] = {{15, 25}, {90, 35}, {95, 60}, {20, 50}};
  band.CreatePolygonRgn(corners, 4, ALTERNATE);
  dc.InvertRgn(&band);
  dc.SetROP2(R2_XORPEN);
  dc.MoveTo(10, 20);
  dc.LineTo(150, 120);
}

TEST(Replay, ARecordingReplayedOnAnImageMatchesDrawingDirectly) {
  CImageDC direct(180, 140, 120);
  DrawWindowContent(direct);

  // Built with the same values as the images: DrawWindowContent takes its scale from the device
  // caps of the context it is given, so other caps would record other extents.
  CRecordingDC recorder(DcKind::Screen, CSize(180, 140), 120);
  DrawWindowContent(recorder);
  CImageDC replayed(180, 140, 120);
  ReplayRecording(recorder.Ops(), replayed);

  EXPECT_EQ(rendertest::Pixels(replayed), rendertest::Pixels(direct));
  EXPECT_EQ(replayed.GetMapMode(), MM_TEXT);  // the target's own state comes back
  EXPECT_EQ(replayed.SavedDepth(), 0);
}

}  // namespace
