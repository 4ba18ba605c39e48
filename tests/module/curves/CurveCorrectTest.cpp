// Corrections of a selected segment through their dialogs on the scripted
// runner: the depth fields shown read-only, the filter's spin and refused
// window, the baseline dialog's OK rule, the sample grid, acceptance and the
// undo that reads the file again.
#include <string>
#include <vector>

#include "CurveEditTestSupport.h"
#include "module/curves/CurveDataEditDlg.h"
#include "module/curves/CurveIds.h"
#include "module/curves/CurveMoveDlg.h"
#include "module/res/ModuleResources.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/gridctrl/GridDefs.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with a freshly written file, a
// selected curve and an uncorrected segment.
class CurveCorrectTest : public CurveEditTest {
 protected:
  CurveCorrectTest() {
    file = DataFile("W.vok");
    curve = AddCurve(AddTrack(file), "GR");
    Select(curve);
    // The segment reaches one step past the 1011 asked for: ten samples 0.125 apart, the last at
    // 1010 + 9 x 0.125 = 1011.125, which is also the end depth the dialogs show.
    ChooseSegment(curve, 1010, 1011);
  }
  // Runs a correction command with the script for its dialog.
  void Correct(UINT command, UINT dialog, DialogScript script) {
    // The script has to be in place before the dispatch, which runs the dialog to its end; callers
    // check the curve as soon as this returns.
    AfxScriptedDialogRunner().Script(dialog, std::move(script));
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(AfxDispatchCommand(curve, command));
  }
  // Null when the dialog was not shown. The snapshot holds a control as the dialog opened, before
  // the script typed: the shift test types -0.3 and still reads 2.0 from it.
  const ControlSnapshot* Shown(UINT dialog, UINT control) {
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(dialog);
    return shown ? shown->Control(control) : nullptr;
  }
  // The file's values of the segment: 10 .. 11.125.
  static std::vector<float> FileValues() { return Ramp(10, 10, 0.125f); }

  std::string file;
  CCurveObj* curve = nullptr;
};

TEST_F(CurveCorrectTest, TheLinearCorrectionAppliesToEveryValueAndIsAccepted) {
  ASSERT_EQ(Working(curve), FileValues());
  Correct(ID_CURVE_PLUS, IDD_CURVE_PLUS, DialogScript().Text(IDC_CURVE_PLUS_A, "2").Text(IDC_CURVE_PLUS_B, "1").Ok());
  // 2 x 10 + 1 = 21 is the first value, and the factor also doubles the spacing from 0.125 to
  // 0.25, so the last is 2 x 11.125 + 1 = 23.25.
  EXPECT_EQ(Working(curve), Ramp(10, 21, 0.25f));
  EXPECT_EQ(std::vector<float>(curve->m_pOrgValues.get(), curve->m_pOrgValues.get() + curve->m_nOrgValues),
            Ramp(10, 21, 0.25f))
      << "the corrected values are the base values now";
  EXPECT_EQ(curve->m_bCorrected, 1);
  const ControlSnapshot* start = Shown(IDD_CURVE_PLUS, IDC_CURVE_START_DEPTH);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->enabled);
  EXPECT_FALSE(Shown(IDD_CURVE_PLUS, IDC_CURVE_END_DEPTH)->enabled);
  EXPECT_EQ(std::stod(start->text), 1010);
  EXPECT_EQ(std::stod(Shown(IDD_CURVE_PLUS, IDC_CURVE_END_DEPTH)->text), 1011.125);
}

TEST_F(CurveCorrectTest, CancelChangesNothingAndOneTimesXPlusZeroStillEnablesTheUndo) {
  Correct(ID_CURVE_PLUS, IDD_CURVE_PLUS, DialogScript().Text(IDC_CURVE_PLUS_A, "5").Cancel());
  EXPECT_EQ(Working(curve), FileValues());
  EXPECT_EQ(curve->m_bCorrected, 0);
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_CURVE_DATA_RESET).enabled);
  // Nothing is typed, so the dialog's defaults a = 1 and b = 0 apply. The undo depends on the
  // accepted OK, not on whether a value changed.
  Correct(ID_CURVE_PLUS, IDD_CURVE_PLUS, DialogScript().Ok());
  EXPECT_EQ(Working(curve), FileValues());
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_CURVE_DATA_RESET).enabled);
}

TEST_F(CurveCorrectTest, UndoAfterTwoCorrectionsGivesBackTheFileValues) {
  Correct(ID_CURVE_PLUS, IDD_CURVE_PLUS, DialogScript().Text(IDC_CURVE_PLUS_B, "3").Ok());
  Correct(ID_CURVE_BASE_SHIFT, IDD_CURVE_BASE_SHIFT,
          DialogScript().Text(IDC_CURVE_TOP_OFFSET, "1").Text(IDC_CURVE_BOTTOM_OFFSET, "2").Ok());
  // Makes sure the two corrections do not cancel out, or the undo would prove nothing: the first
  // adds 3, the second takes off between 1.11 and 2.11.
  ASSERT_NE(Working(curve), FileValues());
  // One reset takes back both corrections. It cannot step back through the base values, since each
  // accepted correction replaces them.
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_CURVE_DATA_RESET));
  EXPECT_EQ(Working(curve), FileValues());
  EXPECT_EQ(curve->m_bCorrected, 0);
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_CURVE_DATA_RESET).enabled);
}

TEST_F(CurveCorrectTest, TheFilterOffersWindowsOf2To10AndRefusesATypedOne) {
  // 1 lies just below the spin's minimum. The refused OK leaves the dialog open, and with no step
  // left in the script the run ends as a cancel.
  Correct(ID_CURVE_FILT, IDD_CURVE_FILT, DialogScript().Text(IDC_CURVE_FILT_WINDOW, "1").Ok());
  const ControlSnapshot* spin = Shown(IDD_CURVE_FILT, IDC_CURVE_FILT_SPIN);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->rangeMin, 2);
  EXPECT_EQ(spin->rangeMax, 10);
  EXPECT_FALSE(Shown(IDD_CURVE_FILT, IDC_CURVE_START_DEPTH)->enabled);
  EXPECT_EQ(AfxScriptedDialogRunner().LastShown(IDD_CURVE_FILT)->result, IDCANCEL) << "OK never took the window";
  EXPECT_FALSE(boxes.Shown().empty()) << "the refusal is told";
  EXPECT_EQ(curve->m_bCorrected, 0);
  // A straight line stays straight under the mean; values beyond the centres keep theirs.
  Correct(ID_CURVE_FILT, IDD_CURVE_FILT, DialogScript().Click(IDC_CURVE_FILT_MEAN).Text(IDC_CURVE_FILT_WINDOW, "4").Ok());
  // For example, the third value's mean of 10, 10.125, 10.25, 10.375 and 10.5 is 10.25, the value
  // itself. Eighths are exact in a float, so the comparison can be exact.
  EXPECT_EQ(Working(curve), FileValues());
  EXPECT_EQ(curve->m_bCorrected, 1);
}

TEST_F(CurveCorrectTest, TheBaselineDialogTakesOnlyOffsetsThatDiffer) {
  // Filled in while the dialog runs and checked after it has closed.
  bool atStart = false, afterTop = false, afterEqual = false;
  auto ok = [](CWnd& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; };
  DialogScript script;
  // Of the three OKs only the last is accepted: the first meets equal offsets, the second a lone
  // minus sign that is no number yet, the third 1.5 and 2.5.
  script.Do([&](CWnd& d) { atStart = ok(d); })
      .Text(IDC_CURVE_TOP_OFFSET, "1.5")
      .Do([&](CWnd& d) { afterTop = ok(d); })
      .Text(IDC_CURVE_BOTTOM_OFFSET, "1.5")
      .Do([&](CWnd& d) { afterEqual = ok(d); })
      .Ok()
      .Text(IDC_CURVE_BOTTOM_OFFSET, "-")
      .Ok()
      .Text(IDC_CURVE_BOTTOM_OFFSET, "2.5")
      .Ok();
  Correct(ID_CURVE_BASE_SHIFT, IDD_CURVE_BASE_SHIFT, script);
  EXPECT_TRUE(atStart);
  EXPECT_TRUE(afterTop);
  EXPECT_FALSE(afterEqual);
  EXPECT_TRUE(boxes.Shown().empty()) << "a half-typed number brings up no message";
  // From 1.5 at 1010 to 2.5 at 1011.125: value k at 1010 + (k + 1) / 8 loses 1.5 + (k + 1) / 9.
  const std::vector<float> values = Working(curve);
  ASSERT_EQ(values.size(), 10u);
  // Value 0 becomes 10 - 1.611 = 8.389. Value 8 loses exactly the bottom offset of 2.5, and value
  // 9, one step further along the slope, loses 2.611. Ninths are not exact in binary, hence the
  // tolerance.
  for (size_t k = 0; k < values.size(); ++k)
    EXPECT_NEAR(values[k], 10 + 0.125 * k - (1.5 + (k + 1) / 9.0), 1e-5) << k;
}

TEST_F(CurveCorrectTest, TheSampleGridShowsDepthsReadOnlyAndTakesBackTheValues) {
  std::vector<std::string> header, row1;
  UINT depthState = 0, valueState = 0;
  DialogScript script;
  script.Do([&](CWnd& d) {
    // The cast to a reference throws if another dialog comes up under this script.
    auto& dialog = dynamic_cast<CCurveDataEditDlg&>(d);
    header = {dialog.m_Grid.GetItemText(0, 0).str(), dialog.m_Grid.GetItemText(0, 1).str()};
    row1 = {dialog.m_Grid.GetItemText(1, 0).str(), dialog.m_Grid.GetItemText(1, 1).str()};
    depthState = dialog.m_Grid.GetItemState(1, 0);
    valueState = dialog.m_Grid.GetItemState(1, 1);
    // One header row and ten samples, so grid row r holds sample r - 1.
    EXPECT_EQ(dialog.m_Grid.GetRowCount(), 11);
    EXPECT_EQ(dialog.m_Grid.GetItemFormat(1, 1), 0x8826u);
    dialog.m_Grid.SetItemText(2, 1, "abc");
    dialog.m_Grid.SetItemText(3, 1, "-3.5");
  });
  script.Ok();
  Correct(ID_CURVE_EDIT, IDD_CURVE_DATA_EDIT, script);
  EXPECT_EQ(header, (std::vector<std::string>{"深度", "曲线值"}));
  // The value is padded to nine characters, the width of the depth text.
  EXPECT_EQ(row1, (std::vector<std::string>{"1010.0000", "  10.0000"}));
  EXPECT_TRUE(depthState & GVIS_READONLY);
  EXPECT_FALSE(valueState & GVIS_READONLY);
  EXPECT_EQ(AfxScriptedDialogRunner().LastShown(IDD_CURVE_DATA_EDIT)->Control(IDC_CURVE_DATA_NAME)->text, "GR");
  std::vector<float> expected = FileValues();
  // The edit in grid row 2 lands in sample 1: text that is no number is taken as 0 and does not
  // stop the OK.
  expected[1] = 0;
  expected[2] = -3.5f;
  EXPECT_EQ(Working(curve), expected);
  EXPECT_EQ(curve->m_bCorrected, 1);
}

TEST_F(CurveCorrectTest, TheDialogsOpenAtTheSegmentsDepthsRoundedToItsStep) {
  // A segment stretched to 1010.4 shows its bottom at the nearest sample.
  curve->m_SegBottom = 1011.07;
  // Cancel is enough, as only the state at opening is checked.
  Correct(ID_CURVE_PLUS, IDD_CURVE_PLUS, DialogScript().Cancel());
  EXPECT_EQ(std::stod(Shown(IDD_CURVE_PLUS, IDC_CURVE_END_DEPTH)->text), 1011.125);
}

TEST_F(CurveCorrectTest, TheShiftDialogKeepsItsDepthsEditable) {
  // The dialog is run directly here, not through a command, so the test itself selects the
  // module's resources for it.
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurveMoveDlg dialog;
  dialog.m_StartDepth = 1010;
  dialog.m_EndDepth = 1011;
  AfxScriptedDialogRunner().Script(IDD_CURVE_MOVE,
                                   DialogScript().Text(IDC_CURVE_MOVE_DISTANCE, "-0.3").Text(IDC_CURVE_END_DEPTH, "1012").Ok());
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CURVE_MOVE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "平移曲线");
  EXPECT_TRUE(shown->Control(IDC_CURVE_START_DEPTH)->enabled);
  EXPECT_EQ(std::stod(shown->Control(IDC_CURVE_MOVE_DISTANCE)->text), 2.0) << "the default distance";
  // After OK the members carry what was typed: a negative distance is accepted, and the end depth
  // moves from 1011 to 1012.
  EXPECT_FLOAT_EQ(dialog.m_fDistance, -0.3f);
  EXPECT_DOUBLE_EQ(dialog.m_EndDepth, 1012);
}

}  // namespace
