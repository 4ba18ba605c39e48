// The curve's fill list, its binding to a data file and its handle cursors.
#include "CurveTestSupport.h"
#include "module/curves/CurveIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WinMessages.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

using CurveModel = CurveTest;

// Adds a fill that has nothing but its target set. Tests that need the target resolved call
// FindAllFillCurve themselves.
CCurveFill* FillTo(CCurveObj* curve, const char* target) {
  auto* fill = new CCurveFill;
  fill->m_Target = target;
  curve->AddFillCurve(fill);
  return fill;
}

std::vector<std::string> Targets(const CCurveObj* curve) {
  std::vector<std::string> targets;
  for (const CCurveFill* fill : curve->m_FillCurves) targets.push_back(fill->m_Target.str());
  return targets;
}

// The data file is never written, so resolving fills must depend on the track's objects and not on
// data. Of GR, LEDG and DEN only GR goes, and the other two keep their order.
TEST_F(CurveModel, FindAllFillCurveKeepsWhatTheTrackHas) {
  CTrackObj* track = NewTrack();
  CCurveObj* den = AddCurve(track, File("none.vok"), "DEN");
  FillTo(den, "GR");  // not in the track
  FillTo(den, "LEDG");
  FillTo(den, "DEN");  // its own mirror
  den->FindAllFillCurve();
  EXPECT_EQ(Targets(den), (std::vector<std::string>{"LEDG", "DEN"}));
  EXPECT_EQ(den->m_FillCurves[0]->m_pFillCurve, nullptr) << "an edge never resolves";
  EXPECT_EQ(den->m_FillCurves[1]->m_pFillCurve, den);
  EXPECT_EQ(den->m_FillCurves[1]->m_Source, "DEN");
  EXPECT_EQ(den->m_FillCurves[1]->m_pCurve, den);
  // Only a curve that its track lays out resolves anything.
  FillTo(den, "GR");
  // With this parent type the call must leave the list alone. If it resolved, the new GR fill
  // would be dropped again and two fills would remain, not three.
  den->SetParentType(PARENT_TYPE_CREATING);
  den->FindAllFillCurve();
  EXPECT_EQ(den->m_FillCurves.size(), 3u);
}

// RemoveFillCurve returns 0 when it removed a fill and -1 when none matched. The list GR, REDG, GR
// shrinks to REDG, GR by pointer and to REDG by name, after which the pointer finds nothing more.
TEST_F(CurveModel, FillsAreRemovedByCurveOrByTarget) {
  CTrackObj* track = NewTrack();
  CCurveObj* gr = AddCurve(track, File("none.vok"), "GR");
  CCurveObj* sp = AddCurve(track, File("none.vok"), "SP");
  FillTo(sp, "GR");
  FillTo(sp, "REDG");
  FillTo(sp, "GR");
  sp->FindAllFillCurve();
  EXPECT_EQ(sp->IsFillCurve(gr), 1);
  EXPECT_EQ(sp->IsFillCurve(nullptr), 0);
  EXPECT_EQ(sp->IsFillCurve("REDG"), 1);
  EXPECT_EQ(sp->IsFillCurve("redg"), 0) << "targets compare exactly";
  EXPECT_EQ(sp->RemoveFillCurve("LEDG"), -1);
  EXPECT_EQ(sp->m_FillCurves.size(), 3u);
  EXPECT_EQ(sp->RemoveFillCurve(gr), 0);
  EXPECT_EQ(Targets(sp), (std::vector<std::string>{"REDG", "GR"})) << "the first only";
  EXPECT_EQ(sp->RemoveFillCurve("GR"), 0);
  EXPECT_EQ(sp->RemoveFillCurve(gr), -1);
  sp->RemoveAllFillCurve();
  EXPECT_TRUE(sp->m_FillCurves.empty());
}

// The first file holds depth minus 1000, so its values run from 0 to 100 and become the drawn
// range. The second holds 7 throughout and ends at 1050.
TEST_F(CurveModel, SetWellNameReadsAgainEvenWithTheSamePath) {
  const std::string path = File("w.vok");
  ASSERT_TRUE(
      CVokFixture(path).Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(d - 1000); }).Build());
  CTrackObj* track = NewTrack();
  CCurveObj* curve = AddCurve(track, path, "GR");
  curve->m_LeftValue = curve->m_RightValue = 5;  // equal ends: the file's range
  curve->SetWellName(path.c_str());
  EXPECT_EQ(curve->m_DrawLeft, 0);
  EXPECT_EQ(curve->m_DrawRight, 100);
  // The file changes under the same path.
  ASSERT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, 1050, 0.125, [](double) { return 7.0f; }).Build());
  // The path is the one the curve already has. If the call returned early for an unchanged path,
  // the bottom would stay at 1100 and the right end at 100.
  curve->SetWellName(path.c_str());
  EXPECT_EQ(curve->m_DataBottom, 1050);
  EXPECT_EQ(curve->m_DrawRight, 7);
  EXPECT_EQ(curve->m_bNoData, 0);
  EXPECT_EQ(curve->m_bObjFound, 1);
}

// The curve stands alone, without track or document, so the cursor choice may rest only on the
// handle, the keys and the two switches. On handle 9 with hand editing on, Shift drags and Control
// draws a cross. With no key, the choice depends on the operation: 0 gives the sizing cursor,
// CURVE_OP_ADD the segment cursor. With editing off, Control gives the segment cursor too.
TEST_F(CurveModel, HandleCursorsFollowTheKeysAndTheEditingSwitches) {
  CCurveObj curve;
  // Cursors are compared by handle, so loading the same id twice has to give the same handle.
  auto module = [](UINT id) { return AfxLoadModuleCursor(id); };
  struct Case {
    int handle;
    UINT flags;
    int handEdit;
    WORD operation;
    HCURSOR expected;
  };
  const Case cases[] = {
      {2, 0, 0, 0, AfxLoadSystemCursor(IDC_SIZEWE)},  // the base's
      {9, MK_SHIFT, 1, 0, module(IDC_CURVE_DRAG)},
      {9, MK_CONTROL, 1, 0, AfxLoadSystemCursor(IDC_CROSS)},
      {9, 0, 1, 0, AfxLoadSystemCursor(IDC_SIZEWE)},
      {9, 0, 1, CURVE_OP_ADD, module(IDC_CURVE_SEGMENT)},
      {9, MK_CONTROL, 0, 0, module(IDC_CURVE_SEGMENT)},
      {12, 0, 1, 0, module(IDC_CURVE_SEGMENT)},
      {13, 0, 0, 0, module(IDC_CURVE_SEGMENT)},
      {11, 0, 0, 0, module(IDC_PLOT_MOVE)},
      {10, 0, 0, 0, AfxLoadSystemCursor(IDC_ARROW)},
      {14, 0, 0, 0, AfxLoadSystemCursor(IDC_ARROW)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "handle " << c.handle << " flags " << c.flags);
    // One curve serves the whole table; setting both switches for each case keeps the previous
    // case from leaking in.
    curve.m_bHandEdit = c.handEdit;
    curve.m_CurveOperation = c.operation;
    // A cursor that failed to load would be null on both sides and the comparison would pass for
    // nothing.
    ASSERT_NE(c.expected, nullptr);
    EXPECT_EQ(curve.GetHandleCursor(nullptr, c.flags, c.handle), c.expected);
  }
}

}  // namespace
