// The track's property sheet: its pages, what OK applies and what Cancel leaves.
#include "TrackTestSupport.h"
#include "module/objects/track/DepthPage.h"
#include "module/objects/track/TrackBasePage.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "module/objects/track/TrackResourceIds.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

class TrackProperties : public TrackTest {
 protected:
  // The runner outlives the fixture, so scripts and records left by one test would reach the next.
  // Clearing in the destructor also works when an ASSERT ends the test early.
  ~TrackProperties() override { AfxScriptedDialogRunner().Clear(); }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
};

TEST_F(TrackProperties, OkTakesTheTitleAndTheNewWidthAndRecordsACheckPoint) {
  CTrackObj* parent = NewTrack(CRect(0, 200, 600, 400));
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100, parent);
  parent->GetObjList().AddTail(track);
  // The angle, in tenths of a degree, starts away from 0 so that the 0 expected below has to come
  // from OK.
  track->m_TitleFont.lfEscapement = 900;
  // Page numbers count from 0 in the sheet's order: 1 is location and 4 is font. At 0.254 mm a
  // unit, 50.8 mm gives the expected width of 200.
  DialogScript script;
  // 200 plot units are 50.8 mm.
  script.Page(1).Text(IDC_LOC_WIDTH, "50.8").Page(4).Text(IDC_FONT_TEXT, "新道").Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  doc.CheckPoint(0);  // the document's opening state
  EXPECT_EQ(track->Properties(nullptr), 1);
  const ShownDialog* shown = Runner().LastShown(IDD_TRACK_BASE_PAGE);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->caption, "道特性对话框");
  EXPECT_EQ(shown->pagesShown.front(), IDD_TRACK_BASE_PAGE);
  // A child track's range follows its well: the slider is off.
  ASSERT_TRUE(shown->Control(IDC_DEPTH_SLIDER));
  EXPECT_FALSE(shown->Control(IDC_DEPTH_SLIDER)->enabled);
  EXPECT_EQ(track->m_Title, "新道");
  EXPECT_EQ(track->m_TitleFont.lfEscapement, 0);
  EXPECT_EQ(track->GetRect().Width(), 200);
  EXPECT_EQ(track->GetClientRect().Width(), 200);
  EXPECT_EQ(track->m_nGridDepthStep, 10);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), 7082u);
}

// The text is typed into the font page before Cancel, so the page holds a changed title while the
// track must still have its old one. No step is recorded either, which leaves nothing to undo.
TEST_F(TrackProperties, CancelChangesNothing) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  script.Page(4).Text(IDC_FONT_TEXT, "新道").Cancel();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 0);
  EXPECT_EQ(track->m_Title, "原始曲线道");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetStepCount(), 0);
}

TEST_F(TrackProperties, BasicPageShowsTheBandsAndPlacesTheDepthColumn) {
  CTrackObj* track = NewTrack();
  // A new track has no place for its column yet: no radio is chosen, and OK keeps it so.
  DialogScript keep;
  keep.Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, keep);
  EXPECT_EQ(track->Properties(nullptr), 1);
  const ShownDialog* shown = Runner().LastShown(IDD_TRACK_BASE_PAGE);
  ASSERT_TRUE(shown);
  for (UINT id : {IDC_TRACK_DEPTH_LEFT, IDC_TRACK_DEPTH_RIGHT, IDC_TRACK_DEPTH_CENTRE})
    EXPECT_EQ(shown->Control(id)->check, 0) << id;
  EXPECT_EQ(shown->Control(IDC_TRACK_SHOW_TITLE)->check, 1);
  EXPECT_TRUE(shown->Control(IDC_DEPTH_SLIDER)->enabled);
  EXPECT_EQ(track->m_nDepthTrackPos, DEPTH_TRACK_UNSET);
  EXPECT_EQ(track->m_bShowDepth, 0);

  DialogScript place;
  place.Check(IDC_TRACK_SHOW_DEPTH).Click(IDC_TRACK_DEPTH_RIGHT).Check(IDC_TRACK_SHOW_TITLE, 0).Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, place);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(track->m_bShowDepth, 1);
  EXPECT_EQ(track->m_nDepthTrackPos, DEPTH_TRACK_RIGHT);
  // The column is 40 units wide at the right edge, 300 - 40 = 260, and the client area ends there.
  // Its bottom is 200 + 100 / 0.127 = 987, the end of the 100 depth units.
  EXPECT_EQ(track->m_DepthRect, CRect(260, 160, 300, 987));
  EXPECT_EQ(track->GetClientRect().right, 260);
  EXPECT_EQ(track->m_bShowTitle, 0);
  EXPECT_EQ(track->GetRect().top, track->GetHeadRect().top);
}

TEST_F(TrackProperties, TheSliderNarrowsATopLevelTracksRangeOnlyOnOk) {
  CTrackObj* track = NewTrack();
  CTrackObj* child = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  track->AddObj(child, PARENT_TYPE_LAYOUT);
  // The cast holds only while the basic page is showing. Neither script calls Page first, so the
  // callback gets the page the sheet opens with.
  auto narrow = [](CWnd& page) { static_cast<CTrackBasePage&>(page).m_DepthSlider.SetSelectDepth(1020, 1060); };
  DialogScript cancelled;
  // The cancelled run comes first, while the range is still 1000 to 1100. After the accepted run,
  // a range leaked by Cancel would look the same as one taken by OK.
  cancelled.Do(narrow).Cancel();
  Runner().Script(IDD_TRACK_BASE_PAGE, cancelled);
  EXPECT_EQ(track->Properties(nullptr), 0);
  EXPECT_DOUBLE_EQ(track->m_TopDepth, 1000);
  EXPECT_DOUBLE_EQ(track->m_BottomDepth, 1100);
  DialogScript taken;
  taken.Do(narrow).Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, taken);
  EXPECT_EQ(track->Properties(nullptr), 1);
  // The range shrinks to 40 depth units, and 40 / 0.127 rounds to 315 plot units, so the client
  // area keeps its top at 200 and ends at 515.
  EXPECT_DOUBLE_EQ(track->m_TopDepth, 1020);
  EXPECT_DOUBLE_EQ(track->m_BottomDepth, 1060);
  EXPECT_EQ(track->GetClientRect().top, 200);
  EXPECT_EQ(track->GetClientRect().bottom, 515);  // 40 depth units at 0.127 a unit
  EXPECT_DOUBLE_EQ(child->m_TopDepth, 1020);
  EXPECT_DOUBLE_EQ(child->m_BottomDepth, 1060);
}

// The sheet's pages: basic, location, line, fill, font, depth scale.
constexpr int kDepthPageIndex = 5;

TEST_F(TrackProperties, DepthPageWritesTheScaleSettingsOnOk) {
  CTrackObj* track = NewTrack();
  // The callbacks run inside Properties and write here by reference, so the controls are read
  // while the sheet is still open. A value left at -1 shows a callback that did not run.
  int spinLow = -1, spinHigh = -1, middleChecked = -1;
  DialogScript script;
  script.Page(kDepthPageIndex)
      .Do([&](CWnd& page) {
        middleChecked = static_cast<CButton*>(page.GetDlgItem(IDC_DEPTH_LABEL_MIDDLE))->GetCheck();
      })
      .Click(IDC_DEPTH_LABEL_LEFT)
      .Click(IDC_DEPTH_TYPE_VERTICAL)
      .Check(IDC_DEPTH_REAL, 0)
      .Text(IDC_DEPTH_INTERVAL, "0")  // below 1: refused
      .Choose(IDC_DEPTH_LEVEL, 1)
      .Do([&](CWnd& page) {
        // The spin's range depends on the chosen level, so it is read after Choose.
        static_cast<CSpinButtonCtrl*>(page.GetDlgItem(IDC_DEPTH_INTERVAL_SPIN))->GetRange(spinLow, spinHigh);
      })
      .Spin(IDC_DEPTH_LENGTH_SPIN, 1)
      .Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(middleChecked, 1);
  EXPECT_EQ(track->m_nDepthLabelPos, DEPTH_LABEL_LEFT);
  EXPECT_EQ(track->m_nDepthType, DEPTH_TYPE_VERTICAL);
  EXPECT_EQ(track->m_bRealDepth, 0);
  // The 0 was typed while the first level was still chosen, so entry 0 must keep its 1. The length
  // spin came after Choose and therefore changed entry 1.
  EXPECT_EQ(track->m_nDepthTick[0], 1);
  EXPECT_EQ(track->m_nDepthTickLen[1], 9);
  // The medium level's interval lies between its neighbours'.
  EXPECT_EQ(spinLow, 1);
  EXPECT_EQ(spinHigh, 10);
}

TEST_F(TrackProperties, DepthPageRefusesIntervalsBelowOneWhereTheyAreTyped) {
  CTrackObj* track = NewTrack();
  std::vector<int> seen;
  DialogScript script;
  script.Page(kDepthPageIndex).Choose(IDC_DEPTH_LEVEL, 1);
  for (const char* typed : {"0", "-3", "7", "0"}) {
    // Reading right after each text shows when a refusal takes effect: 0 and -3 leave the 5, 7 is
    // taken, and the last 0 leaves the 7, not the 5 it began with. The page holds the values until
    // OK writes them to the track.
    script.Text(IDC_DEPTH_INTERVAL, typed).Do([&](CWnd& page) {
      seen.push_back(static_cast<CDepthPage&>(page).m_nInterval[1]);
    });
  }
  script.Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(seen, (std::vector<int>{5, 5, 7, 7}));
  EXPECT_EQ(track->m_nDepthTick[1], 7);
}

TEST_F(TrackProperties, DepthPagePreviewHidesTicksOfWidthZero) {
  CTrackObj* track = NewTrack();
  // The page is used without opening a dialog. DrawPreview goes by the page's own settings, so a
  // width changed on the page shows without OK.
  CDepthPage page(track);
  CRecordingDC shown;
  page.DrawPreview(&shown, CRect(0, 0, 200, 300));
  page.m_nWidth[0] = 0;
  CRecordingDC hidden;
  page.DrawPreview(&hidden, CRect(0, 0, 200, 300));
  auto ticksOf = [](const CRecordingDC& dc, COLORREF colour) {
    int n = 0;
    for (const RecordedOp* op : Lines(dc)) n += op->state.pen.color == colour;
    return n;
  };
  // Steps 1 to 11 of a thick interval of 10: nine thin, one medium, one thick; ticks on both sides.
  EXPECT_EQ(ticksOf(shown, 0xC0C0C0), 18);
  EXPECT_EQ(ticksOf(hidden, 0xC0C0C0), 0);
  // The medium tick at step 5, one on each side, is still drawn: a width of zero hides its own
  // level and not the others.
  EXPECT_EQ(ticksOf(hidden, 0x808080), 2);
  ASSERT_EQ(Texts(hidden).size(), 1u);
  EXPECT_EQ(Texts(hidden)[0]->text, "9999");
}

}  // namespace
