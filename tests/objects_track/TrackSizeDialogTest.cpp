// The size dialogs of heads, child tracks and the track itself, through the
// scripted runner: millimetres in and out, Cancel changing nothing.
#include "TrackTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {

class TrackSizeDialogs : public TrackTest {
 protected:
  ~TrackSizeDialogs() override { AfxScriptedDialogRunner().Clear(); }
  void Answer(UINT dialog, const char* value, bool ok = true) {
    DialogScript script;
    if (value) script.Text(dialog == IDD_WIDTH_SET ? IDC_WIDTH_VALUE : IDC_HEIGHT_VALUE, value);
    if (ok) script.Ok();
    else script.Cancel();
    AfxScriptedDialogRunner().Script(dialog, script);
  }
  // The text a control of the last size dialog started with.
  std::string Shown(UINT id) {
    const bool width = id == IDC_WIDTH_MIN || id == IDC_WIDTH_MAX || id == IDC_WIDTH_VALUE;
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(width ? IDD_WIDTH_SET : IDD_HEIGHT_SET);
    return shown && shown->Control(id) ? shown->Control(id)->text : "";
  }
};

TEST_F(TrackSizeDialogs, TrackWidthInMillimetres) {
  CTrackObj* track = NewTrack();
  Answer(IDD_WIDTH_SET, "50");
  EXPECT_EQ(track->OnSetWidth(nullptr), 1);
  EXPECT_EQ(track->GetRect().Width(), 197);  // Round(50 x 3.937...)
  EXPECT_EQ(track->GetClientRect().Width(), 197);
  // Shown first: the width, the minimum head width and the page's width.
  EXPECT_EQ(Shown(IDC_WIDTH_VALUE), "76");
  EXPECT_EQ(Shown(IDC_WIDTH_MIN), "5");
  EXPECT_EQ(Shown(IDC_WIDTH_MAX), "508");
  // Unchanged: 0 and nothing told.
  Answer(IDD_WIDTH_SET, nullptr);
  EXPECT_EQ(track->OnSetWidth(nullptr), 0);
  EXPECT_EQ(track->GetRect().Width(), 197);
  Answer(IDD_WIDTH_SET, "60", false);
  EXPECT_EQ(track->OnSetWidth(nullptr), 0);
  EXPECT_EQ(track->GetRect().Width(), 197);
}

TEST_F(TrackSizeDialogs, TitleHeightZeroHidesTheTitle) {
  CTrackObj* track = NewTrack();
  Answer(IDD_HEIGHT_SET, "0");
  EXPECT_EQ(track->OnSetTitleHeight(nullptr), 1);
  EXPECT_EQ(track->m_bShowTitle, 0);
  EXPECT_EQ(track->GetRect().top, track->GetHeadRect().top);
}

TEST_F(TrackSizeDialogs, AHeadWidthPastTheRightEdgePutsTheHeadFlushAgainstIt) {
  CTrackObj* track = NewTrack();
  track->m_bAutoArrangle = 0;
  auto* vok = new CVokDrawObj;
  vok->m_nDrawDirect = VOK_DRAW_VERTICAL;
  vok->CreateObj("", "V", CRect(250, 160, 290, 200), track, &doc);
  vok->SetRect(CRect(250, 200, 290, 200));
  vok->m_HeadRect = CRect(250, 160, 290, 200);
  track->CDrawObj::AddObj(vok, PARENT_TYPE_LAYOUT);
  Answer(IDD_WIDTH_SET, "10");
  track->SetVokWidth(VOK_DRAW_VERTICAL);
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 160, 300, 200));  // 78 units wide
  EXPECT_EQ(Shown(IDC_WIDTH_MAX), "38");
  Answer(IDD_HEIGHT_SET, "3");
  track->SetVokHeight(VOK_DRAW_VERTICAL);
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 177, 300, 200));  // 23 units high, bottom kept
  EXPECT_EQ(Shown(IDC_HEIGHT_MIN), "2");                      // its minimum of 20 units
  Answer(IDD_WIDTH_SET, "20", false);
  track->SetVokWidth(VOK_DRAW_VERTICAL);
  EXPECT_EQ(vok->GetHeadRect(), CRect(222, 177, 300, 200));
}

TEST_F(TrackSizeDialogs, ChildTracksTakeOneWidthAndOneTitleHeight) {
  CTrackObj* track = NewTrack(CRect(0, 200, 400, 400));
  CTrackObj* a = NewTrack(CRect(0, 200, 100, 400), 1000, 1100, track);
  CTrackObj* b = NewTrack(CRect(100, 200, 200, 400), 1000, 1100, track);
  track->AddObj(a, PARENT_TYPE_LAYOUT);
  track->AddObj(b, PARENT_TYPE_LAYOUT);
  Answer(IDD_WIDTH_SET, "30");
  track->SetChildTrackWidth();
  EXPECT_EQ(a->GetRect().Width(), 118);  // trunc(30 x 3.937...)
  EXPECT_EQ(b->GetRect().Width(), 118);
  EXPECT_EQ(b->GetRect().left, a->GetRect().right);  // still side by side from the left
  Answer(IDD_HEIGHT_SET, "0");
  track->SetChildTrackTitleHeight();
  EXPECT_EQ(a->m_bShowTitle, 0);
  EXPECT_EQ(b->m_bShowTitle, 0);
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
