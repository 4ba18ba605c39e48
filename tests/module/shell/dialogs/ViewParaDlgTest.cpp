// The viewing-parameter command with its dialog, through the scripted
// runner: what the dialog shows, what OK applies, what Cancel leaves, and
// the scales it refuses.
#include <string>

#include "module/shell/dialogs/DialogIds.h"
#include "module/shell/dialogs/ViewParaDlg.h"
#include "module/shell/document/DocumentIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/HeadlessWindowHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "tests/module/shell/app/AppTestSupport.h"

namespace {

class ViewParaDlgTest : public AppTest {
 protected:
  ViewParaDlgTest() {
    doc = NewPlot();
    // A constructor cannot end the test with an assertion, so doc stays null and each test checks
    // it first.
    if (!doc) return;
    doc->m_ViewDirection = "XE";
    doc->m_nViewAngle = 0;
    doc->m_nViewScale = 3000;
    doc->SetModifiedFlag(FALSE);
  }
  // The script has to be in place before the command is dispatched, because the dialog runs within
  // the dispatch; on return it has closed and Shown() can be read.
  void Run(DialogScript script) {
    AfxScriptedDialogRunner().Script(IDD_VIEW_PARA, std::move(script));
    AfxDispatchCommand(doc, ID_VIEW_SET_PARA);
  }
  const ShownDialog* Shown() { return AfxScriptedDialogRunner().LastShown(IDD_VIEW_PARA); }

  CCorvaneDoc* doc = nullptr;
};

TEST_F(ViewParaDlgTest, ShowsTheDocumentsParameters) {
  ASSERT_NE(doc, nullptr);
  struct Case {
    const char* direction;
    UINT checked;
    bool sliderEnabled;
  };
  // Direction names match in any case, so "yn" selects north-south. An unknown name such as "TVD"
  // counts as custom just like the empty one, and only custom enables the slider.
  const Case cases[] = {{"XE", IDC_VIEW_EAST_WEST, false},   {"yn", IDC_VIEW_NORTH_SOUTH, false},
                        {"hofs", IDC_VIEW_HORIZONTAL, false}, {"", IDC_VIEW_CUSTOM, true},
                        {"TVD", IDC_VIEW_CUSTOM, true}};
  for (const Case& c : cases) {
    doc->m_ViewDirection = c.direction;
    // The slider must show this angle for every direction, even a disabled one, instead of the
    // fixed angle that goes with the direction.
    doc->m_nViewAngle = 300;
    Run(DialogScript().Cancel());
    const ShownDialog* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, "设置观察参数");
    for (UINT radio : {IDC_VIEW_EAST_WEST, IDC_VIEW_NORTH_SOUTH, IDC_VIEW_HORIZONTAL, IDC_VIEW_CUSTOM})
      EXPECT_EQ(shown->Control(radio)->check, radio == c.checked ? 1 : 0) << c.direction << " " << radio;
    const ControlSnapshot* slider = shown->Control(IDC_VIEW_ANGLE);
    EXPECT_EQ(slider->enabled, c.sliderEnabled) << c.direction;
    EXPECT_EQ(slider->rangeMin, 0);
    EXPECT_EQ(slider->rangeMax, 360);
    EXPECT_EQ(slider->pos, 300);
    const ControlSnapshot* scale = shown->Control(IDC_VIEW_SCALE);
    EXPECT_EQ(scale->text, "1:3000");
    ASSERT_EQ(scale->items.size(), 10u);
    EXPECT_EQ(scale->items.front(), "1:40");
    EXPECT_EQ(scale->items.back(), "1:10000");
  }
  EXPECT_TRUE(AfxQueryCommandState(doc, ID_VIEW_SET_PARA).enabled);
}

TEST_F(ViewParaDlgTest, OkAppliesTheChoiceAndMarksThePlotModified) {
  ASSERT_NE(doc, nullptr);
  struct Case {
    const char* what;
    DialogScript script;
    const char* direction;
    int angle;
    int scale;
    bool modified;
  };
  // The cases run in order on one document, each starting from what the previous one left: the
  // fourth keeps the scale 2500 of the third, and the fifth finds nothing to change. Each fixed
  // direction brings its own angle (YN 90, HOFS 180, XE 0), while custom stores an empty name and
  // the slider's angle.
  const Case cases[] = {
      {"north-south, typed scale", DialogScript().Click(IDC_VIEW_NORTH_SOUTH).Text(IDC_VIEW_SCALE, "1:2500").Ok(),
       "YN", 90, 2500, true},
      {"horizontal, scale chosen", DialogScript().Click(IDC_VIEW_HORIZONTAL).ChooseText(IDC_VIEW_SCALE, "1:500").Ok(),
       "HOFS", 180, 500, true},
      {"custom angle, no colon", DialogScript().Click(IDC_VIEW_CUSTOM).Slide(IDC_VIEW_ANGLE, 45).Text(IDC_VIEW_SCALE, "2500").Ok(),
       "", 45, 2500, true},
      {"east-west again", DialogScript().Click(IDC_VIEW_EAST_WEST).Ok(), "XE", 0, 2500, true},
      {"nothing changed", DialogScript().Ok(), "XE", 0, 2500, false},
  };
  for (const Case& c : cases) {
    doc->SetModifiedFlag(FALSE);
    Run(c.script);
    EXPECT_EQ(doc->m_ViewDirection, c.direction) << c.what;
    EXPECT_EQ(doc->m_nViewAngle, c.angle) << c.what;
    EXPECT_EQ(doc->m_nViewScale, c.scale) << c.what;
    // Cleared at the start of each case, so the flag tells whether this very OK changed something;
    // OK without a change leaves it unset.
    EXPECT_EQ(doc->IsModified() != FALSE, c.modified) << c.what;
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ViewParaDlgTest, CancelChangesAndRedrawsNothing) {
  ASSERT_NE(doc, nullptr);
  CCorvaneView* view = FirstView(doc);
  ASSERT_NE(view, nullptr);
  // Forgets the invalidations from opening the plot, so that the loop at the end sees only those
  // the command caused.
  AfxHeadlessWindowHost()->Clear();
  Run(DialogScript().Click(IDC_VIEW_CUSTOM).Slide(IDC_VIEW_ANGLE, 200).Text(IDC_VIEW_SCALE, "1:100").Cancel());
  EXPECT_EQ(doc->m_ViewDirection, "XE");
  EXPECT_EQ(doc->m_nViewAngle, 0);
  EXPECT_EQ(doc->m_nViewScale, 3000);
  EXPECT_FALSE(doc->IsModified());
  for (const InvalidationRecord& r : AfxHeadlessWindowHost()->Invalidations()) EXPECT_NE(r.wnd, view);
}

TEST_F(ViewParaDlgTest, AScaleWithoutANumberOrOfZeroIsRefused) {
  ASSERT_NE(doc, nullptr);
  // Covers a zero, a missing number, a negative one and one too large for a 32-bit int; each must
  // be refused the same way.
  for (const char* text : {"1:0", "0", "1:", "abc", "1:-5", "", "1:99999999999"}) {
    // Without this, the message of an earlier text would satisfy the check for a later one.
    boxes.Clear();
    // Refused, then the runner's own OK is refused too and Cancel ends the run.
    Run(DialogScript().Click(IDC_VIEW_NORTH_SOUTH).Text(IDC_VIEW_SCALE, text).Ok());
    EXPECT_EQ(Shown()->result, IDCANCEL) << text;
    EXPECT_FALSE(boxes.Shown().empty()) << text;
    EXPECT_EQ(doc->m_nViewScale, 3000) << text;
    // North-south was clicked before the refused OK, so this shows that a refusal applies none of
    // the choices, not just not the scale.
    EXPECT_EQ(doc->m_ViewDirection, "XE") << text;
    EXPECT_FALSE(doc->IsModified()) << text;
  }
  // After a refusal the user can put it right.
  Run(DialogScript().Text(IDC_VIEW_SCALE, "1:0").Ok().Text(IDC_VIEW_SCALE, "1:800").Ok());
  EXPECT_EQ(Shown()->result, IDOK);
  EXPECT_EQ(doc->m_nViewScale, 800);
}

// The number is read after the first colon, or from the start if there is none: "2:1:7" gives 1.
// Leading blanks are skipped and whatever follows the digits is ignored, so "1:500x" gives 500.
// Zero parses successfully here, although the dialog refuses it, so a TRUE result does not yet
// mean a usable scale.
TEST(ViewParaDlgRulesTest, ScaleTextsAndDirections) {
  struct Case {
    const char* text;
    BOOL ok;
    int scale;
  };
  const Case cases[] = {{"1:2500", TRUE, 2500}, {"2500", TRUE, 2500}, {"1:500x", TRUE, 500}, {"1: 40", TRUE, 40},
                        {"2:1:7", TRUE, 1},      {"1:", FALSE, 0},     {"x", FALSE, 0},      {"1:0", TRUE, 0}};
  for (const Case& c : cases) {
    // A value that no case expects, so a parse that reports success without storing a number is
    // caught. After a failure the value is left unchecked.
    int scale = -1;
    EXPECT_EQ(CViewParaDlg::ParseScale(c.text, scale), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(scale, c.scale) << c.text;
    }
  }
  EXPECT_EQ(CViewParaDlg::ChoiceOfDirection("hofs"), CViewParaDlg::kHorizontal);
  EXPECT_EQ(CViewParaDlg::ChoiceOfDirection("Xe"), CViewParaDlg::kEastWest);
  EXPECT_EQ(CViewParaDlg::ChoiceOfDirection(""), CViewParaDlg::kCustom);
  EXPECT_EQ(CViewParaDlg::DirectionOfChoice(CViewParaDlg::kNorthSouth), "YN");
  // The empty name maps back to custom, so the choice survives being stored and shown again.
  EXPECT_EQ(CViewParaDlg::DirectionOfChoice(CViewParaDlg::kCustom), "");
}

}  // namespace
