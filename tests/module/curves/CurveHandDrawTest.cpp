// Hand-drawing on a selected curve: the path's press point and Ctrl points,
// the values written back into the data file (the well's trajectory offset
// taken off at each depth), presses in the data's first and last steps, and
// undo and redo of the samples written.
#include "CurveEditTestSupport.h"
#include "platform/ui/WinMessages.h"
#include "suite/datalib/VokFaults.h"

namespace {

class CurveHandDrawTest : public CurveEditTest {
 protected:
  // With bent, the hole's offset at d is 4 (d - 1000) units.
  void Build(bool bent) {
    file = DataFile("W.vok", [](CVokFixture& f) {
      f.Curve("XE", "m", kTop, kBottom, 0.125, [](double d) { return float(4 * (d - kTop)); });
    });
    CWellObj* well = AddWell(file, bent);
    curve = AddCurve(AddTrack(file, 100, 300, well), "GR");
    curve->m_bHandEdit = 1;
    Select(curve);
  }
  std::vector<float> Around(double depth) { return Samples(file, "GR", depth - 0.125, 3); }

  std::string file;
  CCurveObj* curve = nullptr;
};

TEST_F(CurveHandDrawTest, OnABentHoleTheLineIsHitAndTheValuesLoseTheOffset) {
  Build(true);
  // Drawn at 100 + 2 x 10 + 40 at 1010 m.
  EXPECT_EQ(curve->HitTest(view, CPoint(160, YOf(1010))), CURVE_HIT_LINE);
  EXPECT_EQ(curve->HitTest(view, CPoint(120, YOf(1010))), -1) << "where the line would lie without the hole";
  Press(curve, CPoint(160, YOf(1010)));
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_HAND_DRAW);
  ASSERT_EQ(curve->m_HandPoints.size(), 2u) << "the curve's point a step above, then the press";
  Move(curve, CPoint(200, YOf(1010)));
  EXPECT_EQ(Pane(3), "曲线值: 30") << "the value under the mouse, offset taken off";
  Release(curve, CPoint(200, YOf(1010)));
  const std::vector<float> written = Around(1010);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_FLOAT_EQ(written[1], 30);
  EXPECT_NEAR(written[0], 9.875, 0.5) << "the path starts on the curve";
  EXPECT_NEAR(written[2], 10.125, 0.5) << "and rejoins it";
  EXPECT_FLOAT_EQ(Samples(file, "GR", 1009.75, 1)[0], 9.75f);
  EXPECT_FLOAT_EQ(Samples(file, "GR", 1010.25, 1)[0], 10.25f);
  ASSERT_FALSE(updates.empty());
  EXPECT_EQ(updates.back().object, "GR");
}

TEST_F(CurveHandDrawTest, CtrlPointsAboveTheEndAreLeftOut) {
  Build(false);
  Press(curve, CPoint(120, YOf(1010)));
  Move(curve, CPoint(140, YOf(1010.5)), MK_CONTROL);
  Move(curve, CPoint(300, YOf(1010.25)), MK_CONTROL);  // above the end: ignored
  Move(curve, CPoint(160, YOf(1010.5)), MK_CONTROL);   // the same row: replaces the end
  ASSERT_EQ(curve->m_HandPoints.size(), 3u);
  EXPECT_EQ(curve->m_HandPoints.back(), CPoint(160, YOf(1010.5)));
  Release(curve, CPoint(160, YOf(1010.5)), MK_CONTROL);
  const std::vector<float> written = Samples(file, "GR", 1010, 5);
  // From the press (x 120, value 10) to x 160 (value 30) over four steps.
  EXPECT_EQ(written, (std::vector<float>{10, 15, 20, 25, 30}));
}

TEST_F(CurveHandDrawTest, APressInTheDataFirstStepStartsThePathAtThePress) {
  Build(false);
  Press(curve, CPoint(100, YOf(1000)));
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_HAND_DRAW);
  ASSERT_EQ(curve->m_HandPoints.size(), 1u) << "no curve point above the data";
  EXPECT_EQ(curve->m_HandPoints[0], CPoint(100, YOf(1000)));
  Move(curve, CPoint(150, YOf(1002)), MK_CONTROL);
  Release(curve, CPoint(150, YOf(1002)), MK_CONTROL);
  const std::vector<float> written = Samples(file, "GR", 1000, 18);
  EXPECT_FLOAT_EQ(written[0], 0);
  EXPECT_FLOAT_EQ(written[16], 25) << "1002 m under x 150";
  EXPECT_FLOAT_EQ(written[17], 2.0f) << "the path rejoins the curve at 1002.125 (x 104)";
}

TEST_F(CurveHandDrawTest, APathPastTheDataEndWritesUpToTheEndOnly) {
  Build(false);
  // On the scale 0 to 200 the last samples lie inside the column.
  curve->m_RightValue = 200;
  curve->InitVokObject();
  Press(curve, CPoint(200, YOf(1099.875)));
  ASSERT_EQ(CDrawObj::m_SelectMode, SELECT_HAND_DRAW);
  // Below the body's bottom: no curve point to rejoin there.
  Move(curve, CPoint(180, YOf(1100.625)), MK_CONTROL);
  curve->DrawFocus(view);
  curve->DrawFocus(view);
  Release(curve, CPoint(180, YOf(1100.625)), MK_CONTROL);
  const std::vector<float> written = Samples(file, "GR", 1099.875, 2);
  EXPECT_FLOAT_EQ(written[0], 100);
  EXPECT_NEAR(written[1], 96.67, 0.01) << "a sixth of the way to x 180";
  EXPECT_EQ(CurveInfo(file, "GR").bottom, 1100) << "nothing written beyond the curve";
}

TEST_F(CurveHandDrawTest, UndoRestoresEveryWrittenSampleAndRedoWritesThemAgain) {
  Build(false);
  const std::vector<float> before = Samples(file, "GR", 1009, 17);
  Press(curve, CPoint(120, YOf(1010)));
  Move(curve, CPoint(150, YOf(1011)), MK_CONTROL);
  Release(curve, CPoint(150, YOf(1011)), MK_CONTROL);
  const std::vector<float> after = Samples(file, "GR", 1009, 17);
  ASSERT_NE(after, before);
  ASSERT_TRUE(doc->CanUndo());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Samples(file, "GR", 1009, 17), before);
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(Samples(file, "GR", 1009, 17), after);
}

TEST_F(CurveHandDrawTest, AFileThatDoesNotOpenForWritingKeepsItsSamplesAndNoStep) {
  Build(false);
  const std::vector<float> before = Samples(file, "GR", 1009, 17);
  CVokFaults::Arm(VokFault::Write);
  Press(curve, CPoint(120, YOf(1010)));
  Move(curve, CPoint(150, YOf(1011)), MK_CONTROL);
  Release(curve, CPoint(150, YOf(1011)), MK_CONTROL);
  CVokFaults::Reset();
  EXPECT_EQ(Samples(file, "GR", 1009, 17), before);
  EXPECT_FALSE(doc->CanUndo());
}

}  // namespace
