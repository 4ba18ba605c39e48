// The track's property sheet: its pages, what OK applies and what Cancel leaves.
#include "TrackTestSupport.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "module/objects/track/TrackResourceIds.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

class TrackProperties : public TrackTest {
 protected:
  // Scripts left over from a failed test must not answer the next test's sheet.
  ~TrackProperties() override { AfxScriptedDialogRunner().Clear(); }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
};

TEST_F(TrackProperties, OkTakesTheTitleAndTheNewWidthAndRecordsACheckPoint) {
  CTrackObj* parent = NewTrack(CRect(0, 200, 600, 400));
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100, parent);
  // Linked straight into the list instead of through AddObj, so the child keeps the 300 width it
  // was given.
  parent->GetObjList().AddTail(track);
  // Escapement counts tenths of a degree, so the title starts turned by 90 degrees; OK is expected
  // to set it back to 0.
  track->m_TitleFont.lfEscapement = 900;
  DialogScript script;
  // 200 plot units are 50.8 mm.
  script.Page(1).Text(IDC_LOC_WIDTH, "50.8").Page(4).Text(IDC_FONT_TEXT, "新道").Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  // Taken before the sheet opens, so that the step OK records has an earlier state to follow.
  doc.CheckPoint(0);  // the document's opening state
  EXPECT_EQ(track->Properties(nullptr), 1);
  const ShownDialog* shown = Runner().LastShown(IDD_TRACK_BASE_PAGE);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->caption, "道特性对话框");
  // The script goes to pages 1 and 4, yet the sheet must still open on the base page.
  EXPECT_EQ(shown->pagesShown.front(), IDD_TRACK_BASE_PAGE);
  // A child track's range follows its well: the slider is off.
  ASSERT_TRUE(shown->Control(IDC_DEPTH_SLIDER));
  EXPECT_FALSE(shown->Control(IDC_DEPTH_SLIDER)->enabled);
  EXPECT_EQ(track->m_Title, "新道");
  EXPECT_EQ(track->m_TitleFont.lfEscapement, 0);
  // Both rectangles must shrink from 300 to 200, otherwise the content area would no longer match
  // the track's frame.
  EXPECT_EQ(track->GetRect().Width(), 200);
  EXPECT_EQ(track->GetClientRect().Width(), 200);
  EXPECT_EQ(track->m_nGridDepthStep, 10);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), 7082u);
}

TEST_F(TrackProperties, CancelChangesNothing) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  script.Page(4).Text(IDC_FONT_TEXT, "新道").Cancel();
  Runner().Script(IDD_TRACK_BASE_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 0);
  EXPECT_EQ(track->m_Title, "原始曲线道");
  // No check point is taken in this test, so a step count of 0 shows that Cancel recorded nothing
  // itself.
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
  // All three radios are checked, since a single preselected one would make a plain OK assign a
  // place to the column.
  for (UINT id : {IDC_TRACK_DEPTH_LEFT, IDC_TRACK_DEPTH_RIGHT, IDC_TRACK_DEPTH_CENTRE})
    EXPECT_EQ(shown->Control(id)->check, 0) << id;
  EXPECT_EQ(shown->Control(IDC_TRACK_SHOW_TITLE)->check, 1);
  EXPECT_TRUE(shown->Control(IDC_DEPTH_SLIDER)->enabled);
  EXPECT_EQ(track->m_nDepthTrackPos, DEPTH_TRACK_UNSET);
  EXPECT_EQ(track->m_bShowDepth, 0);

  // The second sheet runs on the same track, starting from the unset place that the first OK left.
  DialogScript place;
  place.Check(IDC_TRACK_SHOW_DEPTH).Click(IDC_TRACK_DEPTH_RIGHT).Check(IDC_TRACK_SHOW_TITLE, 0).Ok();
  Runner().Script(IDD_TRACK_BASE_PAGE, place);
  EXPECT_EQ(track->Properties(nullptr), 1);
  EXPECT_EQ(track->m_bShowDepth, 1);
  EXPECT_EQ(track->m_nDepthTrackPos, DEPTH_TRACK_RIGHT);
  // The column takes the rightmost 40 units of the 300 wide track, from 260 to 300, so the client
  // area has to end at 260 for the two not to overlap.
  EXPECT_EQ(track->m_DepthRect, CRect(260, 160, 300, 987));
  EXPECT_EQ(track->GetClientRect().right, 260);
  EXPECT_EQ(track->m_bShowTitle, 0);
  // With the title hidden its band has no height, so the track's top and the head's top coincide.
  EXPECT_EQ(track->GetRect().top, track->GetHeadRect().top);
}

}  // namespace
