// What a selected segment draws: its handles in device pixels, the drag
// image of a moved segment and the hand-drawn path in XOR into the view, and
// a picture of a corrected segment with its handles, written to
// curve-segment.png in the build tree for people to look at.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CurveEditTestSupport.h"
#include "module/curves/CurveIds.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "render/ImageDC.h"
#include "tests/support/DrawingQueries.h"

namespace {

// Checks what a curve with a selected segment draws, by two routes. Direct drawing goes into a
// recording device whose operations are filtered by colour, pen and place, while drawing done
// during a mouse gesture is looked up in the headless host's record of the view. The constructor
// supplies a wavy curve in a track, already selected. The gesture tests go through press, move and
// release in that order and look at the drawing while the button is still down. The last test also
// writes a picture and asserts on a separate recording.
class CurveSegmentDrawTest : public CurveEditTest {
 protected:
  CurveSegmentDrawTest() {
    file = DataFile("W.vok", [](CVokFixture& f) {
      f.Curve("SP", "mV", kTop, kBottom, 0.125,
              [](double d) { return float(50 + 30 * std::sin((d - kTop) / 3) + 8 * std::sin((d - kTop) * 1.7)); });
    });
    track = AddTrack(file);
    curve = AddCurve(track, "SP");
    curve->m_LineColor = RGB(0, 0, 200);
    Select(curve);
  }
  bool Drew(const std::string& text) const {
    // Only the latest drawing of the view is kept, so this has to be asked right after the gesture
    // step it is about.
    const std::vector<std::string> ops = AfxHeadlessWindowHost()->LastClientDrawing(view);
    return std::any_of(ops.begin(), ops.end(), [&](const std::string& op) { return op.find(text) != std::string::npos; });
  }
  std::string file;
  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
};

TEST_F(CurveSegmentDrawTest, TheSegmentsHandlesAreSixPixelYellowSquares) {
  ChooseSegment(curve, 1010, 1020);
  CRecordingDC dc(DcKind::Screen, CSize(1000, 1000));
  curve->DrawTracker(view, &dc, CDrawObj::selected);
  const DrawnOps squares = Fills(dc).FilledWith(0x00FFFF);
  ASSERT_EQ(squares.size(), 2u);
  // The handles are centred on the segment's edges at x 200, the middle of the column from 100 to
  // 300, and reach three pixels to each side.
  EXPECT_EQ(squares.Rects(), (std::vector<CRect>{CRect(197, YOf(1010) - 3, 203, YOf(1010) + 3),
                                                 CRect(197, YOf(1020) - 3, 203, YOf(1020) + 3)}));
  curve->m_SelectRect.SetRectEmpty();
  // Without this the two squares from the first call would still be in the recording.
  dc.Clear();
  curve->DrawTracker(view, &dc, CDrawObj::selected);
  EXPECT_TRUE(Fills(dc).FilledWith(0x00FFFF).empty());
}

TEST_F(CurveSegmentDrawTest, AMovedSegmentIsDrawnInXorWithItsHead) {
  ChooseSegment(curve, 1010, 1020);
  // Pressing inside the segment creates a copy that is dragged in place of the curve, so the curve
  // itself stays put until the release.
  Press(curve, CPoint(200, YOf(1015)));
  auto* copy = dynamic_cast<CCurveObj*>(curve->m_pFocusObj);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_HeadRect, CRect(100, YOf(1010) - 40, 300, YOf(1010))) << "the head rides on the segment";
  // XOR of the complement onto white gives back the curve's own colour, so the drag image looks
  // like the curve.
  EXPECT_EQ(copy->m_LineColor, 0xFFFFFFu - RGB(0, 0, 200));
  EXPECT_EQ(copy->m_nSegValues, curve->m_nSegValues);
  Move(curve, CPoint(200, YOf(1017)));
  EXPECT_TRUE(Drew("Rectangle")) << ::testing::PrintToString(AfxHeadlessWindowHost()->LastClientDrawing(view));
  EXPECT_TRUE(Drew("BitBlt"));
  Release(curve, CPoint(200, YOf(1017)));
  // The mouse went from 1015 to 1017, so the segment's top moves by the same two metres, from 1010
  // to 1012.
  EXPECT_EQ(curve->m_SelectRect.top, YOf(1012));
}

TEST_F(CurveSegmentDrawTest, TheHandDrawnPathIsDrawnToTheCurveBelowIt) {
  curve->m_bHandEdit = 1;
  const CPoint on = LinePoint(curve, 1010);
  Press(curve, on);
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_HAND_DRAW);
  EXPECT_TRUE(Drew("Polyline")) << ::testing::PrintToString(AfxHeadlessWindowHost()->LastClientDrawing(view));
  // The select mode is static and shared by all objects, so the gesture is finished here and not
  // left open.
  Release(curve, on);
}

TEST_F(CurveSegmentDrawTest, ACorrectedSegmentWithItsHandlesIsWrittenToPng) {
  ChooseSegment(curve, 1030, 1060);
  // The answers are scripted before the command because its dialog runs inside the dispatch.
  AfxScriptedDialogRunner().Script(IDD_CURVE_PLUS,
                                   DialogScript().Text(IDC_CURVE_PLUS_A, "0.6").Text(IDC_CURVE_PLUS_B, "35").Ok());
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_CURVE_PLUS));
  AfxScriptedDialogRunner().Script(IDD_CURVE_FILT,
                                   DialogScript().Click(IDC_CURVE_FILT_MEAN).Text(IDC_CURVE_FILT_WINDOW, "8").Ok());
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_CURVE_FILT));
  ASSERT_EQ(curve->m_bCorrected, 1);
  CImageDC image(400, 960, 100);
  image.FillSolidRect(CRect(0, 0, 400, 960), RGB(255, 255, 255));
  track->Draw(view, &image);
  // The tracker is drawn after the track so that the handles lie on top of the curve.
  curve->DrawTracker(view, &image, CDrawObj::selected);
  ASSERT_TRUE(image.WritePng(std::string(CURVE_IMAGE_DIR) + "/curve-segment.png"));
  // The corrected values draw in the curve's colour inside the segment.
  CRecordingDC dc(DcKind::Screen, CSize(400, 960));
  curve->DrawClient(&dc);
  const DrawnOps inside = Lines(dc).WithPen(RGB(0, 0, 200)).Within(curve->m_SelectRect);
  EXPECT_FALSE(inside.empty());
}

}  // namespace
