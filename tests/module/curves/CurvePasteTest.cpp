// The segment written into the data file ("曲线粘贴") on fixture files: an
// unchanged segment leaves the file as it was, a moved one writes at its new
// depths, another step resamples, a missing curve is created in the
// document's depth unit, a short one widened; failures write nothing; undo
// restores every written sample and redo writes it again.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CurveEditTestSupport.h"
#include "module/curves/CurveIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinMessages.h"
#include "suite/datalib/VokFaults.h"

namespace {

// Dispatches ID_CURVE_PASTE to a curve holding a segment and reads the samples back from the data
// file to see what was written. The constructor builds the file, binds a curve to GR and selects
// it. A test then chooses a segment on GR or fills one in with GiveSegment, and HandTo passes the
// chosen one to a curve of another name. Data faults are armed through static calls, so they go in
// after the segment has been read and before the paste. Outcomes are judged by the file's samples,
// the message boxes, the updates sent and the undo steps.
class CurvePasteTest : public CurveEditTest {
 protected:
  CurvePasteTest() {
    file = DataFile("W.vok", [](CVokFixture& f) {
      // SHORT holds each sample's distance below kTop, the same values GR has, but ends at 1050.
      // COARSE holds the negative of that distance at a step of 0.25, so a sample written from GR
      // shows by its sign.
      f.Curve("SHORT", "API", kTop, 1050, 0.125, [](double d) { return float(d - kTop); });
      f.Curve("COARSE", "API", kTop, kBottom, 0.25, [](double d) { return float(kTop - d); });
    });
    track = AddTrack(file);
    curve = AddCurve(track, "GR");
    Select(curve);
  }
  void Paste(CCurveObj* target) { ASSERT_TRUE(AfxDispatchCommand(target, ID_CURVE_PASTE)); }
  std::vector<float> Whole(const char* name) { return Samples(file, name, kTop, 801); }
  // A segment of values from top at the usual step, given to the curve as a drop gives it.
  static void GiveSegment(CCurveObj* target, double top, const std::vector<float>& values) {
    target->m_SegStep = 0.125;
    target->m_SegTop = target->m_OrgTop = top;
    // The bottom is the depth of the last value, hence one step fewer than there are values: nine
    // values from 1020 end at 1020 + 0.125 * 8 = 1021.
    target->m_SegBottom = target->m_OrgBottom = top + 0.125 * (static_cast<double>(values.size()) - 1);
    target->m_nSegValues = static_cast<int>(values.size());
    target->m_pSegValues = std::make_unique<float[]>(values.size());
    std::copy(values.begin(), values.end(), target->m_pSegValues.get());
    // The rectangle has to cover the same depths as the values, because the paste writes no
    // further than the rectangle reaches.
    const CRect body = target->GetRect();
    target->m_SelectRect = CRect(body.left, YOf(top), body.right, YOf(target->m_SegBottom));
  }
  // The segment handed to another curve of the track, bound to name.
  CCurveObj* HandTo(const char* name) {
    CCurveObj* other = AddCurve(track, name, name);
    // Selecting the second curve is what hands the segment over, so the curve that owns the
    // segment must still be selected when this runs.
    view->SelectObj(other, FALSE);
    return other;
  }

  std::string file;
  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
};

TEST_F(CurvePasteTest, AnUnchangedSegmentLeavesTheFileAsItWas) {
  const std::vector<float> before = Whole("GR");
  // 1010 to 1011.125 is nine steps, so ten samples lie in the rectangle and the extra step makes
  // eleven.
  ChooseSegment(curve, 1010, 1011.125);
  ASSERT_EQ(curve->m_nSegValues, 11) << "read one step past the rectangle";
  // Choosing the segment may send updates of its own; dropping them lets the count below cover the
  // paste alone.
  updates.clear();
  Paste(curve);
  EXPECT_EQ(Whole("GR"), before);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].object, "GR");
  EXPECT_TRUE(doc->CanUndo());
}

TEST_F(CurvePasteTest, AnArrowMovedSegmentWritesAtItsNewDepths) {
  ChooseSegment(curve, 1010, 1011);
  curve->OnKeyDown(view, VK_UP, 8, 0);  // one metre up
  Paste(curve);
  // The values 10 to 11 were read at 1010 to 1011 and now land on 1009 to 1010. The samples just
  // above and below that range still hold their own depth's value.
  EXPECT_EQ(Samples(file, "GR", 1009, 9), Ramp(9, 10, 0.125f));
  EXPECT_FLOAT_EQ(Samples(file, "GR", 1008.875, 1)[0], 8.875f);
  EXPECT_FLOAT_EQ(Samples(file, "GR", 1010.125, 1)[0], 10.125f) << "nothing past the rectangle";
  EXPECT_EQ(curve->m_bCorrected, 0) << "the paste leaves the segment as it was";
}

TEST_F(CurvePasteTest, AtAnotherStepTheValuesAreResampledWithTheEndsAligned) {
  ChooseSegment(curve, 1010, 1011);
  CCurveObj* coarse = HandTo("COARSE");
  ASSERT_EQ(coarse->m_nSegValues, 10);
  // With both ends aligned, the value grows by (11.125 - 10) / 4 = 0.28125 per written sample. So
  // 1010.25 gets 10.28125, not the 10.25 that GR holds at that depth.
  Paste(coarse);
  // Ten values of 10 .. 11.125 onto the five samples 1010 .. 1011 at 0.25.
  EXPECT_EQ(Samples(file, "COARSE", 1010, 5), (std::vector<float>{10, 10.28125f, 10.5625f, 10.84375f, 11.125f}));
  // 1011.25 is the first sample below the written range and keeps its negative fixture value.
  EXPECT_FLOAT_EQ(Samples(file, "COARSE", 1011.25, 1)[0], -11.25f);
}

TEST_F(CurvePasteTest, AMissingCurveIsCreatedInTheDocumentsDepthUnit) {
  struct Case {
    int unit;
    const char* name;
    const char* text;
  };
  // The depths go in as the same numbers in both units; only the unit text of the new curve
  // follows the document.
  for (const Case& c : {Case{DEPTH_UNIT_METRE, "NEWM", "M"}, Case{DEPTH_UNIT_FEET, "NEWFT", "FEET"}}) {
    doc->m_nDepthUnit = c.unit;
    CCurveObj* created = AddCurve(track, c.name);
    // The scale's ends differ from the segment's values, which shows that the new curve's minimum
    // and maximum come from the scale and not from the data.
    created->m_LeftValue = -5;
    created->m_RightValue = 250;
    GiveSegment(created, 1020, Ramp(9, 20, 0.125f));
    Paste(created);
    ASSERT_TRUE(HasCurve(file, c.name)) << c.text;
    const tagVOK_CURVE info = CurveInfo(file, c.name);
    EXPECT_EQ(corvane::FromField(info.depthUnit, sizeof info.depthUnit), c.text);
    EXPECT_FLOAT_EQ(info.top, 1020) << c.text;
    EXPECT_FLOAT_EQ(info.bottom, 1021) << c.text;
    EXPECT_FLOAT_EQ(info.step, 0.125f);
    EXPECT_FLOAT_EQ(info.minimum, -5);
    EXPECT_FLOAT_EQ(info.maximum, 250);
    EXPECT_EQ(Samples(file, c.name, 1020, 9), Ramp(9, 20, 0.125f)) << c.text;
    // Bound afresh, the new curve is drawn in this document.
    created->InitVokObject();
    double top = 1020, bottom = 1021;
    CPoint* points = nullptr;
    EXPECT_GT(created->GetPoint(top, bottom, points), 0) << c.text;
  }
}

TEST_F(CurvePasteTest, UndoDeletesACreatedCurve) {
  ChooseSegment(curve, 1020, 1021);
  Paste(HandTo("NEW"));
  ASSERT_TRUE(HasCurve(file, "NEW"));
  ASSERT_TRUE(doc->Undo());
  EXPECT_FALSE(HasCurve(file, "NEW"));
  ASSERT_TRUE(doc->Redo());
  // Redo has to create the curve again before it can write the values, since undo removed it
  // completely.
  EXPECT_EQ(Samples(file, "NEW", 1020, 9), Ramp(9, 20, 0.125f));
}

TEST_F(CurvePasteTest, AShortCurveIsWidenedAndUndoRestoresEveryWrittenSample) {
  ChooseSegment(curve, 1045, 1055);
  // The segment reaches 1055 and SHORT stops at 1050, so the last five metres have no samples to
  // write into until the curve is widened.
  CCurveObj* shorter = HandTo("SHORT");
  Paste(shorter);
  EXPECT_FLOAT_EQ(CurveInfo(file, "SHORT").bottom, 1055);
  const std::vector<float> written = Samples(file, "SHORT", 1045, 81);
  EXPECT_EQ(written, Ramp(81, 45, 0.125f));
  ASSERT_TRUE(doc->Undo());
  const std::vector<float> undone = Samples(file, "SHORT", 1045, 81);
  for (int i = 0; i < 81; ++i) {
    // Index 40 is 1045 + 40 * 0.125 = 1050, the last depth SHORT had before the paste; everything
    // after it existed only through the widening.
    if (i <= 40) EXPECT_FLOAT_EQ(undone[i], 45 + 0.125f * i) << i;
    else EXPECT_FLOAT_EQ(undone[i], VOK_NULL_VALUE) << "the widened part is empty again " << i;
  }
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(Samples(file, "SHORT", 1045, 81), written);
}

TEST_F(CurvePasteTest, UndoCoversTheLastSampleOfARangeSnappedToTheGrid) {
  // At 1 m = 100 units the rectangle's depths fall between samples:
  // 1000.14 goes down to 1000.125, 1001.07 up to 1001.125.
  curve->OnChangeDepC(0.01, 0);
  // The read goes one step past the rectangle's bottom, as it does when a segment is chosen with
  // the mouse.
  curve->ReadValues(1000.14, 1001.07 + 0.125);
  // Y 100 stands for 1000 m here, so at 100 units per metre 114 is 1000.14 and 207 is 1001.07.
  curve->m_SelectRect = CRect(100, 114, 300, 207);
  // One constant value keeps resampling out of the result: whichever samples turn into 500 are
  // exactly the ones written.
  for (int i = 0; i < curve->m_nSegValues; ++i) curve->m_pSegValues[i] = 500;
  const std::vector<float> before = Samples(file, "GR", 1000, 12);
  Paste(curve);
  const std::vector<float> after = Samples(file, "GR", 1000, 12);
  // Indices 1 to 9 are 1000.125 to 1001.125. The samples at 1000 and 1001.25 lie outside the
  // snapped range and stay as they were.
  EXPECT_EQ(after, (std::vector<float>{0, 500, 500, 500, 500, 500, 500, 500, 500, 500, 1.25f, 1.375f}));
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Samples(file, "GR", 1000, 12), before) << "1001.125 too";
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(Samples(file, "GR", 1000, 12), after);
}

TEST_F(CurvePasteTest, AnArmedWriteFaultWritesNothingAndLeavesNoStep) {
  ChooseSegment(curve, 1010, 1011);
  CCurveObj* shorter = HandTo("SHORT");
  // GR and SHORT hold equal values at these depths, so without the 7 a write that did go through
  // would leave no trace.
  for (int i = 0; i < shorter->m_nSegValues; ++i) shorter->m_pSegValues[i] = 7;
  const std::vector<float> before = Whole("SHORT");
  CVokFaults::Arm(VokFault::Write);
  Paste(shorter);
  CVokFaults::Reset();
  EXPECT_EQ(Whole("SHORT"), before);
  EXPECT_FALSE(doc->CanUndo());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().text, "Paste Curve Error!");
  EXPECT_EQ(boxes.Shown().back().Icon(), 0u);
}

TEST_F(CurvePasteTest, ANameTheFileCannotHoldOrACreateFaultIsReported) {
  ChooseSegment(curve, 1010, 1011);
  CCurveObj* longer = HandTo("ABCDEFGHIJKLMNOP");  // 16 bytes
  Paste(longer);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Paste Curve Error!");
  // These are the first 15 of the 16 letters, the name that cutting the long one to fit would have
  // given.
  EXPECT_FALSE(HasCurve(file, "ABCDEFGHIJKLMNO")) << "no shortened namesake either";
  // HandTo passes on the selected curve's segment, so GR is selected again before the second
  // hand-over.
  Select(curve);
  CVokFaults::Arm(VokFault::Create);
  Paste(HandTo("NEW"));
  // The boxes are not cleared in between, so two means one for the long name and one for the
  // failed creation.
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_FALSE(HasCurve(file, "NEW"));
  EXPECT_FALSE(doc->CanUndo());
}

TEST_F(CurvePasteTest, AFileThatDoesNotOpenIsLeftAloneSilently) {
  ChooseSegment(curve, 1010, 1011);
  // Armed only after the segment is chosen, because choosing it reads the same file.
  CVokFaults::Arm(VokFault::Open);
  updates.clear();
  Paste(curve);
  CVokFaults::Reset();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_TRUE(updates.empty());
}

}  // namespace
