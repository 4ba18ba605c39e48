// The curve's property sheet on the scripted runner: its pages for a curve
// being created and one in its track, what OK applies and Cancel leaves.
#include "CurveTestSupport.h"
#include "module/curves/CurveBasePage.h"
#include "module/curves/CurveIds.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// Runs the curve's property sheet through the scripted dialog runner and checks what remains in
// the curve and the document afterwards. The constructor builds a small data file, places a curve
// in a track and records a first check point, so every test starts unmodified with one step. A
// script is registered under the first page's template before Properties is called, because the
// sheet runs to its end inside that call. Properties returns 1 after OK and 0 after Cancel. The
// runner is shared, so the destructor empties it again.
class CurveProperties : public CurveTest {
 protected:
  CurveProperties() {
    path = File("w.vok");
    // EXPECT is used because gtest's fatal assertions return from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, 1100, 0.125, [](double) { return 50.0f; }).Build());
    track = NewTrack();
    curve = AddCurve(track, path, "GR");
    // This one check point is the baseline for the step counts: 1 after Cancel, 2 after an OK that
    // records its own.
    doc.CheckPoint(0);  // the starting state
    doc.SetModifiedFlag(FALSE);
  }
  ~CurveProperties() override {
    // The runner outlives the test, so its answer and leftover scripts are put back here and
    // cannot reach the next test.
    Runner().SetDefaultAnswer(IDOK);
    Runner().Clear();
  }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
  // The cast is unchecked and holds only for a window that is a property page, which is what the
  // scripts here are given.
  static CPropertySheet* SheetOf(CWnd& page) { return static_cast<CPropertyPage&>(page).GetSheet(); }

  std::string path;
  CTrackObj* track = nullptr;
  CCurveObj* curve = nullptr;
};

TEST_F(CurveProperties, PagesDependOnWhetherTheCurveIsBeingCreated) {
  struct Case {
    WORD type;
    std::vector<UINT> pages;
  };
  const Case cases[] = {
      {PARENT_TYPE_LAYOUT, {IDD_CURVE_BASE_PAGE, IDD_LOCATION_PAGE, IDD_CURVE_PAGE, IDD_CURVE_FILL_PAGE,
                            IDD_LINE_LIST_PAGE, IDD_MIN_FONT_PAGE}},
      {PARENT_TYPE_CREATING, {IDD_CURVE_BASE_PAGE, IDD_LOCATION_PAGE, IDD_FILL_LIST_PAGE, IDD_CURVE_PAGE,
                              IDD_LINE_LIST_PAGE, IDD_MIN_FONT_PAGE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    curve->SetParentType(c.type);
    std::vector<UINT> pages;
    // The pages are collected while the sheet is open, and Cancel then closes it without applying
    // anything, so both cases run on the same unchanged curve.
    Runner().Script(IDD_CURVE_BASE_PAGE, DialogScript()
                                             .Do([&](CWnd& page) {
                                               CPropertySheet* sheet = SheetOf(page);
                                               for (int i = 0; i < sheet->GetPageCount(); ++i)
                                                 pages.push_back(sheet->GetPage(i)->GetTemplateId());
                                             })
                                             .Cancel());
    EXPECT_EQ(curve->Properties(nullptr), 0);
    EXPECT_EQ(pages, c.pages);
    // The sheet is recorded under the template of its first page, which is the base page in both
    // cases.
    const ShownDialog* shown = Runner().LastShown(IDD_CURVE_BASE_PAGE);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, "曲线特性对话框");
  }
}

TEST_F(CurveProperties, OkTakesTheFontsFlatAndTheDataAndRecordsACheckPoint) {
  // Escapement counts tenths of a degree, so these are text turned by 90 and 270 degrees. OK has
  // to bring both back to 0.
  curve->m_ScaleFont.lfEscapement = 900;
  curve->m_HeadFont.lfEscapement = 2700;
  Runner().Script(
      IDD_CURVE_BASE_PAGE,
      DialogScript().Text(IDC_CURVE_ALIAS, "伽马").Text(IDC_CURVE_UNIT, "API").Text(IDC_CURVE_NAME, "gr").Ok());
  EXPECT_EQ(curve->Properties(nullptr), 1);
  EXPECT_EQ(curve->GetDisplayName(), "伽马");
  // The name was typed in lower case, so it is converted to upper case on the way in.
  EXPECT_EQ(curve->m_VokObjName, "GR");
  EXPECT_EQ(curve->m_Unit, "API");
  for (const LOGFONT* font : {&curve->m_HeadFont, &curve->m_ScaleFont, &curve->m_UnitFont, &curve->m_FillFont})
    EXPECT_EQ(font->lfEscapement, 0);
  EXPECT_EQ(curve->m_bNoData, 0) << "read again";
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), IDS_UNDO_PROPERTIES);
  // One step comes from the constructor and one from this OK.
  EXPECT_EQ(doc.GetStepCount(), 2);
}

TEST_F(CurveProperties, DepthAndPlaceChangeOnlyWhileTheCurveIsBeingCreated) {
  struct Case {
    WORD type;
    bool applied;
    int steps;  // check points recorded
  };
  track->m_HoriVokHoriAlign = 0;  // the width is free on the location page
  // A layout curve keeps its depth range and width but still records a step, a proportional one
  // takes both and records a step, and one being created takes both without a step.
  for (const Case& c : {Case{PARENT_TYPE_LAYOUT, false, 1}, Case{PARENT_TYPE_PROPORTIONAL, true, 1},
                        Case{PARENT_TYPE_CREATING, true, 0}}) {
    SCOPED_TRACE(c.type);
    curve->SetParentType(c.type);
    // Each pass puts back 1000 to 1100 and a width of 200, since the pass before may have changed
    // them.
    curve->SetDepth(1000, 1100);
    curve->SetRect(CRect(100, kBodyTop, 300, curve->GetRect().bottom));
    // Steps add up over the passes, so each case is judged by the difference from here.
    const int steps = doc.GetStepCount();
    const int bottomBefore = curve->GetRect().bottom;
    // The data page writes its range into the curve; the sheet applies it.
    Runner().Script(IDD_CURVE_BASE_PAGE, DialogScript()
                                             .Do([&](CWnd& page) {
                                               // The range is set both in the curve and on the
                                               // slider, so the sheet finds 1050 as the bottom in
                                               // whichever of them it reads for this type.
                                               curve->m_TopDepth = 1000;
                                               curve->m_BottomDepth = 1050;
                                               // The slider's range is what the page writes, where it may.
                                               static_cast<CCurveBasePage&>(page).m_DepthSlider.SetSelectDepth(
                                                   1000, 1050);
                                             })
                                             .Page(1)
                                             .Text(IDC_LOC_WIDTH, "25.4")  // 100 plot units
                                             .Ok());
    EXPECT_EQ(curve->Properties(nullptr), 1);
    EXPECT_EQ(curve->GetRect().Width(), c.applied ? 100 : 200);
    // Where the range is applied, the bottom edge moves up to the place of 1050; otherwise the old
    // edge must be exactly where it was.
    EXPECT_EQ(curve->GetRect().bottom, c.applied ? YOf(curve, 1050) : bottomBefore);
    EXPECT_EQ(doc.GetStepCount() - steps, c.steps);
  }
}

TEST_F(CurveProperties, CancelTakesNothingBack) {
  const CString alias = curve->GetDisplayName();
  Runner().Script(IDD_CURVE_BASE_PAGE, DialogScript().Text(IDC_CURVE_ALIAS, "X").Cancel());
  // The alias typed before Cancel must reach neither the curve nor the document's modified flag,
  // and no step may be added.
  EXPECT_EQ(curve->Properties(nullptr), 0);
  EXPECT_EQ(curve->GetDisplayName(), alias);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetStepCount(), 1);
}

TEST_F(CurveProperties, HidingTheHeadRearrangesTheTrack) {
  Runner().Script(IDD_CURVE_BASE_PAGE, DialogScript().Check(IDC_CURVE_SHOW_HEAD, 0).Ok());
  EXPECT_EQ(curve->Properties(nullptr), 1);
  EXPECT_EQ(curve->m_bShowHead, 0);
  // A hidden head keeps its rectangle but with no height, which is the sign that the layout was
  // redone and not just the flag stored.
  EXPECT_EQ(curve->GetHeadRect().Height(), 0);
}

}  // namespace
