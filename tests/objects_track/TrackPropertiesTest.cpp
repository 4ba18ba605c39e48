// The track's property sheet: its pages, what OK applies and what Cancel leaves.
#include "TrackTestSupport.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/drawres/DrawResIds.h"

namespace {

class TrackProperties : public TrackTest {
 protected:
  ~TrackProperties() override { AfxScriptedDialogRunner().Clear(); }
  CScriptedDialogRunner& Runner() { return AfxScriptedDialogRunner(); }
};

TEST_F(TrackProperties, OkTakesTheTitleAndTheNewWidthAndRecordsACheckPoint) {
  CTrackObj* parent = NewTrack(CRect(0, 200, 600, 400));
  CTrackObj* track = NewTrack(CRect(0, 200, 300, 400), 1000, 1100, parent);
  parent->GetObjList().AddTail(track);
  track->m_TitleFont.lfEscapement = 900;
  DialogScript script;
  // 200 plot units are 50.8 mm.
  script.Text(IDC_LOC_WIDTH, "50.8").Page(3).Text(IDC_FONT_TEXT, "新道").Ok();
  Runner().Script(IDD_LOCATION_PAGE, script);
  doc.CheckPoint(0);  // the document's opening state
  EXPECT_EQ(track->Properties(nullptr), 1);
  const ShownDialog* shown = Runner().LastShown(IDD_LOCATION_PAGE);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->caption, "道特性对话框");
  EXPECT_EQ(track->m_Title, "新道");
  EXPECT_EQ(track->m_TitleFont.lfEscapement, 0);
  EXPECT_EQ(track->GetRect().Width(), 200);
  EXPECT_EQ(track->GetClientRect().Width(), 200);
  EXPECT_EQ(track->m_nGridDepthStep, 10);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetUndoId(), 7082u);
}

TEST_F(TrackProperties, CancelChangesNothing) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  script.Page(3).Text(IDC_FONT_TEXT, "新道").Cancel();
  Runner().Script(IDD_LOCATION_PAGE, script);
  EXPECT_EQ(track->Properties(nullptr), 0);
  EXPECT_EQ(track->m_Title, "原始曲线道");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetStepCount(), 0);
}

}  // namespace
