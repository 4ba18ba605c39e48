// Gestures on a selected curve through the scripted view: choosing a
// segment, Ctrl on an edge, stretching within the body, the arrow keys,
// moving the segment and dropping it onto another curve (handed over by the
// view's selection), and the fills that go when a curve changes track.
#include "CurveEditTestSupport.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/DraxelDoc.h"

namespace {

using CurveGestureTest = SelectedCurveTest;

// The test data rise by one per metre from 0 at 1000, so a value tells the depth it was read at.
// Ten metres are 80 steps and so 81 samples, and the extra one puts the last, index 81, at 81 x
// 0.125 = 10.125, a step below the rectangle's bottom edge.
TEST_F(CurveGestureTest, DraggingAlongTheLineChoosesASegmentAndReadsItsValues) {
  ChooseSegment(curve, 1000, 1010);
  EXPECT_EQ(curve->m_SelectRect, CRect(100, YOf(1000), 300, YOf(1010)));
  // From 1000 to 1010 plus one step: 82 samples.
  EXPECT_DOUBLE_EQ(curve->m_SegTop, 1000);
  EXPECT_DOUBLE_EQ(curve->m_SegStep, 0.125);
  ASSERT_EQ(curve->m_nSegValues, 82);
  EXPECT_FLOAT_EQ(curve->m_pSegValues[0], 0);
  EXPECT_FLOAT_EQ(curve->m_pSegValues[81], 10.125f);
  // Nothing has been stretched yet, so the base count equals the working count and the curve is
  // its own source.
  EXPECT_EQ(curve->m_nOrgValues, 82);
  EXPECT_EQ(curve->m_pSegSource, curve);
  EXPECT_EQ(curve->m_bCorrected, 0);
}

// Press and release at one depth must leave neither a rectangle nor values, so the extra step a
// real drag reads must not turn a click into a segment.
TEST_F(CurveGestureTest, AClickWithoutADragChoosesNothing) {
  ChooseSegment(curve, 1005, 1005);
  EXPECT_TRUE(curve->m_SelectRect.IsRectEmpty());
  EXPECT_EQ(curve->m_nSegValues, 0);
}

// With Ctrl the dragged edge changes which depths are chosen, so the segment's top follows the
// rectangle. Without Ctrl the same drag stretches the values already held.
TEST_F(CurveGestureTest, CtrlOnAnEdgeChoosesAnewFromTheOtherEdge) {
  ChooseSegment(curve, 1000, 1010);
  // The bottom handle: the top stays.
  Drag(curve, CPoint(200, YOf(1010)), {CPoint(200, YOf(1020))}, MK_CONTROL);
  EXPECT_EQ(curve->m_SelectRect, CRect(100, YOf(1000), 300, YOf(1020)));
  EXPECT_DOUBLE_EQ(curve->m_SegTop, 1000);
  // The top handle: the bottom stays.
  Drag(curve, CPoint(200, YOf(1000)), {CPoint(200, YOf(1015))}, MK_CONTROL);
  EXPECT_EQ(curve->m_SelectRect, CRect(100, YOf(1015), 300, YOf(1020)));
  EXPECT_DOUBLE_EQ(curve->m_SegTop, 1015);
}

// Both presses are at x 200 on an edge, well away from the curve's line, so they take the edge and
// do not start a new choice.
TEST_F(CurveGestureTest, AnEdgeStretchesTheValuesAndStaysInsideTheBody) {
  ChooseSegment(curve, 1004, 1008);
  // Stretching the bottom from 1008 to 1012 resamples the values over the longer extent.
  Drag(curve, CPoint(200, YOf(1008)), {CPoint(200, YOf(1012))});
  EXPECT_EQ(curve->m_SelectRect.bottom, YOf(1012));
  EXPECT_DOUBLE_EQ(curve->m_SegBottom, 1012);
  // The new extent of 8 m is 64 steps, so 65 values. The last is still 8.125, read a step below
  // 1008 when the segment was chosen, though it now stands at 1012.
  ASSERT_EQ(curve->m_nSegValues, 65);
  EXPECT_FLOAT_EQ(curve->m_pSegValues[0], 4);
  EXPECT_FLOAT_EQ(curve->m_pSegValues[64], 8.125f) << "the ends stay the base values' ends";
  // The top dragged above the body's top stays where it was.
  Drag(curve, CPoint(200, YOf(1004)), {CPoint(200, kBodyTop - 50)});
  // An edge dragged out of the body is refused, not moved to the limit as the arrow keys do.
  EXPECT_EQ(curve->m_SelectRect.top, YOf(1004));
}

// The repeat count is the distance in plot units. The top starts half a metre, 4 units, below the
// body's top, so the first 3 fit, the second 3 are cut to 1 and the third press moves nothing.
TEST_F(CurveGestureTest, ArrowKeysMoveTheRectangleOnlyAndStopAtTheBody) {
  ChooseSegment(curve, 1000.5, 1010);
  curve->OnKeyDown(view, VK_UP, 3, 0);
  EXPECT_EQ(curve->m_SelectRect.top, YOf(1000.5) - 3);
  EXPECT_DOUBLE_EQ(curve->m_SegTop, 1000.5) << "the values keep their depths";
  curve->OnKeyDown(view, VK_UP, 3, 0);
  EXPECT_EQ(curve->m_SelectRect.top, kBodyTop) << "no further than the body's top";
  curve->OnKeyDown(view, VK_UP, 3, 0);
  EXPECT_EQ(curve->m_SelectRect.top, kBodyTop);
  curve->OnKeyDown(view, VK_DOWN, 5, 0);
  EXPECT_EQ(curve->m_SelectRect.top, kBodyTop + 5);
}

TEST_F(CurveGestureTest, ADropOntoACurveOfTheSameNameInAnotherWellHandsTheSegmentOver) {
  const std::string other = DataFile("W2.vok");
  CWellObj* well = AddWell(other, false);
  CTrackObj* far = AddTrack(other, 800, 1000, well);
  CCurveObj* target = AddCurve(far, "GR");
  // Both curves share the column, so the drop position alone cannot decide between them.
  CCurveObj* decoy = AddCurve(far, "GR", "GR2");
  ChooseSegment(curve, 1000, 1010);
  // Taken before the drag because the drop empties the source. The check that they are not empty
  // keeps the later comparison from passing on two empty lists.
  const std::vector<float> values = Working(curve);
  ASSERT_FALSE(values.empty());
  // Moved 700 units right: the copy's centre lies in the other column.
  Drag(curve, CPoint(200, YOf(1005)), {CPoint(500, YOf(1005)), CPoint(900, YOf(1009))});
  EXPECT_TRUE(view->IsSelected(target));
  EXPECT_FALSE(view->IsSelected(curve));
  EXPECT_FALSE(view->IsSelected(decoy)) << "the curve of the segment's own name is taken";
  // The rectangle takes the target's column, and the 4 m the mouse moved down shift its depths
  // from 1000 and 1010 to 1004 and 1014.
  EXPECT_EQ(target->m_SelectRect, CRect(800, YOf(1004), 1000, YOf(1014)));
  EXPECT_EQ(Working(target), values);
  EXPECT_EQ(target->m_pSegSource, curve);
  EXPECT_DOUBLE_EQ(target->m_SegTop, 1000) << "the values keep the depths they were read at";
  EXPECT_TRUE(curve->m_SelectRect.IsRectEmpty());
  EXPECT_EQ(curve->m_nSegValues, 0);
  EXPECT_EQ(curve->m_pFocusObj, nullptr);
}

// The drag has no sideways part, so the centre stays in the curve's own column and no handover
// takes place. The rectangle goes down 20 m while the values and their depths stay.
TEST_F(CurveGestureTest, ADropOntoItselfMovesTheRectangleAlone) {
  ChooseSegment(curve, 1000, 1010);
  Drag(curve, CPoint(200, YOf(1005)), {CPoint(200, YOf(1025))});
  EXPECT_TRUE(view->IsSelected(curve));
  EXPECT_EQ(curve->m_SelectRect, CRect(100, YOf(1020), 300, YOf(1030)));
  EXPECT_DOUBLE_EQ(curve->m_SegTop, 1000);
  EXPECT_EQ(curve->m_nSegValues, 82);
}

// No mouse is involved here: the change of selection itself carries the segment over, keeping its
// depths and taking the new curve's column.
TEST_F(CurveGestureTest, SelectingAnotherCurveHandsTheSegmentToIt) {
  CCurveObj* other = AddCurve(AddTrack(file, 400, 600), "GR");
  ChooseSegment(curve, 1000, 1010);
  view->SelectObj(other, FALSE);
  EXPECT_EQ(other->m_SelectRect, CRect(400, YOf(1000), 600, YOf(1010)));
  EXPECT_EQ(other->m_nSegValues, 82);
  EXPECT_TRUE(curve->m_SelectRect.IsRectEmpty());
}

TEST_F(CurveGestureTest, ACurveMovedToAnotherTrackLosesItsFillsAgainstTheOldOnes) {
  CCurveObj* sp = AddCurve(track, "GR", "SP");
  // One fill for each outcome: a curve that stays behind, a track edge, which the new track has as
  // well, and the curve itself, which moves along.
  for (const char* target : {"SP", "LEDG", "GR"}) {
    auto* fill = new CCurveFill;
    fill->m_Target = target;
    curve->AddFillCurve(fill);
  }
  auto* against = new CCurveFill;
  against->m_Target = "GR";
  sp->AddFillCurve(against);
  CTrackObj* next = AddTrack(file, 400, 600);
  next->m_HoriVokRect = CRect(400, 20, 600, 100);  // where its layout puts the heads
  doc->m_bEditTemplate = TRUE;
  // The head moved into the other track.
  Drag(curve, CPoint(200, 75), {CPoint(500, 75)});
  // Asserted first, since the fill checks mean nothing unless the curve really changed track.
  ASSERT_EQ(curve->GetParentObj(), next);
  std::vector<std::string> kept;
  for (CCurveFill* fill : curve->m_FillCurves) kept.push_back(fill->m_Target.str());
  EXPECT_EQ(kept, (std::vector<std::string>{"LEDG", "GR"}));
  EXPECT_TRUE(sp->m_FillCurves.empty()) << "the old track's fills against it go";
}

TEST_F(CurveGestureTest, DoubleClickOpensTheSheetOnlyWhileEditing) {
  doc->m_bEditEnable = FALSE;
  curve->OnLButtonDblClk(view, 0, CPoint(120, YOf(1010)));
  EXPECT_TRUE(AfxScriptedDialogRunner().Shown().empty());
  doc->m_bEditEnable = TRUE;
  // The sheet is answered with Cancel, so the test sees only whether it was shown.
  AfxScriptedDialogRunner().SetDefaultAnswer(IDCANCEL);
  curve->OnLButtonDblClk(view, 0, CPoint(120, YOf(1010)));
  EXPECT_EQ(AfxScriptedDialogRunner().Shown().size(), 1u);
}

// The other tests hand gestures straight to the curve; this one sends client coordinates through
// the view's mouse handlers.
TEST_F(CurveGestureTest, TheViewPassesItsGesturesToTheSelectedCurve) {
  auto client = [&](CPoint p) { return view->PlotToClient(CRect(p, p)).TopLeft(); };
  // Only the press has to hit the line, so the release keeps the same x although the line has
  // moved on by 1020.
  const CPoint from = client(CPoint(LinePoint(curve, 1010).x, YOf(1010)));
  const CPoint to = client(CPoint(LinePoint(curve, 1010).x, YOf(1020)));
  view->OnLButtonDown(MK_LBUTTON, from);
  view->OnMouseMove(MK_LBUTTON, to);
  view->OnLButtonUp(0, to);
  // The expected edges are mapped back from the client points, so rounding in the conversion
  // affects both sides alike.
  EXPECT_EQ(curve->m_SelectRect, CRect(100, view->ClientToPlot(from).y, 300, view->ClientToPlot(to).y));
  EXPECT_GT(curve->m_nSegValues, 0);
  EXPECT_FALSE(doc->CanUndo()) << "choosing a segment changes nothing to undo";
  // Moved through the view onto the curve of another track.
  CCurveObj* other = AddCurve(AddTrack(file, 400, 600), "GR");
  // Halfway between the edges and off the line at 1015, so the press grabs the segment to move it.
  const CPoint grab = client(CPoint(200, YOf(1015)));
  // 300 units to the right puts the segment's centre at 500, the middle of the new column.
  const CPoint drop = client(CPoint(500, YOf(1015)));
  view->OnLButtonDown(MK_LBUTTON, grab);
  view->OnMouseMove(MK_LBUTTON, drop);
  view->OnLButtonUp(0, drop);
  EXPECT_TRUE(view->IsSelected(other));
  EXPECT_EQ(other->m_SelectRect.left, 400);
  EXPECT_GT(other->m_nSegValues, 0);
}

}  // namespace
