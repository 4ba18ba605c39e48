// The well's data page, through the scripted dialog runner: what it shows,
// what OK applies, what Cancel leaves, and the scale entry.
#include <string>

#include "WellTestSupport.h"
#include "module/objects/well/WellDrawBase.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

// Each test starts from the same well on W1.vok: titled, right-aligned, with the depth column
// shown and a range of 1000 to 1100 at 1:500. Changes are then measured against these values.
class WellDataPageTest : public WellTest {
 protected:
  WellDataPageTest() {
    well = NewWell(GrFile());
    well->m_TemplateName = "/templates/T.hxt";
    well->m_Title = "W1";
    // Alignment codes run 0 left, 1 centre, 2 right, so the page must open with the right button
    // checked.
    well->m_nTitleAlign = 2;
    well->m_bShowDepth = 1;
  }
  // The page's scale combo box in a script step.
  static CComboBox* Scales(CWnd& page) { return dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_WELL_SCALE)); }
  // The runner keeps a snapshot of the controls, so it can be read after Properties has returned
  // and the page is gone.
  const ShownDialog* Shown() const { return AfxScriptedDialogRunner().LastShown(IDD_WELL_DRAW_BASE); }

  CWellObj* well = nullptr;
};

TEST_F(WellDataPageTest, ShowsTheWellsValues) {
  // The script has to be in place before Properties, which runs the page to its end before it
  // returns.
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Cancel());
  // Properties answers 0 when the page is cancelled and 1 when it is accepted; the other tests
  // rely on the same two values.
  EXPECT_EQ(well->Properties(nullptr), 0);
  const ShownDialog* shown = Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Control(IDC_WELL_PATH)->text, temp.File("W1.vok"));
  EXPECT_EQ(shown->Control(IDC_WELL_TEMPLATE)->text, "/templates/T.hxt");
  const ControlSnapshot* scale = shown->Control(IDC_WELL_SCALE);
  EXPECT_EQ(scale->items, (std::vector<std::string>{"1:25", "1:50", "1:100", "1:200", "1:500", "1:1000"}));
  // The selection counts from zero, so the fifth entry is 4.
  EXPECT_EQ(scale->selection, 4) << "1:500 is listed";
  EXPECT_EQ(shown->Control(IDC_WELL_TITLE)->text, "W1");
  EXPECT_EQ(shown->Control(IDC_WELL_ALIGN_RIGHT)->check, 1);
  EXPECT_EQ(shown->Control(IDC_WELL_SHOW_DEPTH)->check, 1);
  // No card name: the zone-bar switch shows the well's value but cannot be changed.
  EXPECT_FALSE(shown->Control(IDC_WELL_SHOW_ZONE_BAR)->enabled);
  EXPECT_EQ(shown->Control(IDC_WELL_SHOW_ZONE_BAR)->check, 1);
  // The file has no trajectory curve "XE".
  EXPECT_FALSE(shown->Control(IDC_WELL_SHOW_TRACE)->enabled);
  EXPECT_EQ(shown->Control(IDC_WELL_SHOW_TRACE)->check, 0);
}

TEST_F(WellDataPageTest, CancelChangesNothing) {
  // All three edits differ from the well's values, so any one that leaked through Cancel would
  // show below.
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript()
                                                           .Text(IDC_WELL_TITLE, "Other")
                                                           .Click(IDC_WELL_ALIGN_LEFT)
                                                           .Text(IDC_WELL_SCALE, "1:200")
                                                           .Cancel());
  // The scale box is never left here, and neither the typed scale nor the range may reach the
  // well.
  EXPECT_EQ(well->Properties(nullptr), 0);
  EXPECT_EQ(well->m_Title, CString("W1"));
  EXPECT_EQ(well->m_nTitleAlign, 2);
  EXPECT_EQ(well->m_DepthScale, 500);
  EXPECT_EQ(well->m_TopDepth, 1000);
  EXPECT_EQ(well->m_BottomDepth, 1100);
}

TEST_F(WellDataPageTest, OkWritesTitleAlignmentAndATypedScale) {
  // The box is made to lose focus in a step of its own, because that is when typed text is turned
  // into a scale; OK then applies the result.
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript()
                                                           .Text(IDC_WELL_TITLE, "Other")
                                                           .Click(IDC_WELL_ALIGN_CENTRE)
                                                           .Text(IDC_WELL_SCALE, "1:750")
                                                           .Do([](CWnd& page) { Scales(page)->LoseFocus(); })
                                                           .Ok());
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_EQ(well->m_Title, CString("Other"));
  EXPECT_EQ(well->m_nTitleAlign, 1);
  EXPECT_EQ(well->m_DepthScale, 750) << "an unlisted scale is kept as typed";
  // 1:750 has no entry in the list, so the index stays at the 3 it had before and does not
  // describe the scale in use.
  EXPECT_EQ(well->m_nDepthScaleIndex, 3) << "and leaves the list index alone";
}

TEST_F(WellDataPageTest, ATypedNumberBecomesAScaleWhenTheBoxIsLeft) {
  // The text is copied out while the page is still open, since the control exists only as long as
  // the page does.
  std::string shownText;
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript()
                                                           .Text(IDC_WELL_SCALE, "300")
                                                           .Do([&](CWnd& page) {
                                                             Scales(page)->LoseFocus();
                                                             CString text;
                                                             Scales(page)->GetWindowText(text);
                                                             shownText = text.str();
                                                           })
                                                           .Ok());
  EXPECT_EQ(well->Properties(nullptr), 1);
  // Leaving the box rewrites the plain number 300 in the form of the listed scales.
  EXPECT_EQ(shownText, "1:300");
  EXPECT_EQ(well->m_DepthScale, 300);
}

// The page's own list has 1:1000 at index 5, while the main frame's has it at 6. The index stored
// in the well and the document is the frame's, so the combo box selection cannot be copied as it
// stands.
TEST_F(WellDataPageTest, AListedScaleGivesTheDocumentItsFrameIndex) {
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().ChooseText(IDC_WELL_SCALE, "1:1000").Ok());
  EXPECT_EQ(well->Properties(nullptr), 1);
  EXPECT_EQ(well->m_DepthScale, 1000);
  EXPECT_EQ(well->m_nDepthScaleIndex, 6) << "1:1000 in the main frame's list";
  EXPECT_EQ(doc.m_nDepthScaleIndex, 6);
}

TEST_F(WellDataPageTest, AnEmptyDataFileIsRefused) {
  // A refused OK leaves the page open, so the script needs the Cancel after it to end the page.
  // The 0 below is the answer to that Cancel.
  AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Text(IDC_WELL_PATH, "").Ok().Cancel());
  EXPECT_EQ(well->Properties(nullptr), 0);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_WELL_NAME_EMPTY);
}

// The range is settled before the page is answered, which is why Cancel does not undo it. The pair
// 90000 to 91000 stands for unset and gives way to the file's 1000 to 1100. A range that overlaps
// the file is kept, whether it is wider, as 900 to 1200, or narrower, as 1020 to 1050.
TEST_F(WellDataPageTest, AnUnsetRangeTakesTheFilesEvenWhenCancelled) {
  struct Case {
    double top, bottom, wantTop, wantBottom;
  };
  for (const Case& c : {Case{90000, 91000, 1000, 1100}, Case{900, 1200, 900, 1200}, Case{1020, 1050, 1020, 1050}}) {
    // One well serves all cases, so both ends are set afresh each time.
    well->m_TopDepth = c.top;
    well->m_BottomDepth = c.bottom;
    AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, DialogScript().Cancel());
    well->Properties(nullptr);
    EXPECT_EQ(well->m_TopDepth, c.wantTop) << c.top;
    EXPECT_EQ(well->m_BottomDepth, c.wantBottom) << c.bottom;
  }
}

TEST_F(WellDataPageTest, BrowsingAnotherFileTakesItsNameAndRangeOnlyOnOk) {
  const std::string other = temp.File("W2.vok");
  // The second file covers 2000 to 2100, with no overlap with the well's 1000 to 1100, so keeping
  // the old range would leave nothing to show.
  ASSERT_TRUE(CVokFixture(other).Curve("GR", "API", 2000, 2100, 0.125, [](double) { return 1.0f; }).Build());
  // The cancelled pass comes first: it needs the well still on W1.vok, and the accepted pass then
  // starts from an unchanged well.
  for (const bool ok : {false, true}) {
    // Clearing also drops the requests of the previous pass, so that exactly one is counted below.
    AfxScriptedFileDialog().Clear();
    AfxScriptedFileDialog().QueueAnswer(other);
    DialogScript script;
    script.Click(IDC_WELL_BROWSE_PATH);
    if (ok) script.Ok();
    else script.Cancel();
    AfxScriptedDialogRunner().Script(IDD_WELL_DRAW_BASE, script);
    EXPECT_EQ(well->Properties(nullptr), ok ? 1 : 0);
    ASSERT_EQ(AfxScriptedFileDialog().Shown().size(), 1u);
    const FileDialogRequest& request = AfxScriptedFileDialog().Shown()[0];
    EXPECT_TRUE(request.open);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].second, "*.vok");
    EXPECT_EQ(request.filters[1].second, "*.*");
    if (!ok) {
      // Checked only in this pass, while the well is known to be on its first file.
      EXPECT_EQ(request.fileName, temp.File("W1.vok")) << "preset with the current file";
      EXPECT_EQ(well->m_WellName, CString(temp.File("W1.vok"))) << "Cancel keeps the file";
      EXPECT_EQ(well->m_TopDepth, 1000);
      EXPECT_EQ(well->m_BottomDepth, 1100);
      EXPECT_EQ(well->m_Title, CString("W1"));
    }
  }
  EXPECT_EQ(well->m_WellName, CString(other));
  // The title follows the new file's name without its extension, although the title box was not
  // edited.
  EXPECT_EQ(well->m_Title, CString("W2"));
  EXPECT_EQ(well->m_TopDepth, 2000) << "a range outside the new file takes the file's";
  EXPECT_EQ(well->m_BottomDepth, 2100);
}

// The function is static and needs neither a well nor the fixture. The 1: in front is optional and
// blanks around the number are accepted. Anything left over after the number spoils the whole
// text, so 1:5x gives 0 and not 5. Infinity and not-a-number also give 0, including 1e999, which
// is too large for a double. The result 0 thus means that the text holds no usable scale.
TEST(WellDrawBaseScale, ScaleTextsAndTheirNumbers) {
  struct Case {
    const char* text;
    double n;
  };
  for (const Case& c : {Case{"1:500", 500}, Case{"250", 250}, Case{"1: 80 ", 80}, Case{"1:abc", 0}, Case{"1:5x", 0},
                        Case{"", 0}, Case{"1:inf", 0}, Case{"1:nan", 0}, Case{"1:1e999", 0}}) {
    EXPECT_EQ(CWellDrawBase::ScaleFromText(c.text), c.n) << c.text;
  }
}

}  // namespace
