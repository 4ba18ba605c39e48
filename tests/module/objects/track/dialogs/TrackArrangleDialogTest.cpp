// Dialog 4606 through the scripted runner: it starts from the track's
// codes, an arrangement disables the alignment of the same sense, OK writes
// the seven codes back and Cancel changes nothing.
#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/track/dialogs/TrackArrangle.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "tests/module/objects/track/TrackTestSupport.h"

namespace {

class TrackArrangeDialog : public TrackTest {
 protected:
  // The scripted runner is shared by the whole program, so it is emptied here to keep a leftover
  // script from reaching the next test.
  ~TrackArrangeDialog() override { AfxScriptedDialogRunner().Clear(); }
};

bool Enabled(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); }

TEST_F(TrackArrangeDialog, ArrangementsDisableTheirAlignmentsAndOkWritesTheCodes) {
  CTrackObj* track = NewTrack();
  // Each vector collects the enabled states in the order of the steps that sample them: three for
  // the horizontal sense, two for the vertical. The steps hold references, so both must outlive
  // DoModal.
  std::vector<bool> horiAlign, vertAlign;
  DialogScript script;
  script.Do([&](CWnd& d) {
          // The defaults: vertical arrangement 2 of the horizontal objects, no horizontal one.
          horiAlign.push_back(Enabled(d, IDC_ALIGN_HH_LEFT));
          vertAlign.push_back(Enabled(d, IDC_ALIGN_HV_TOP));
        })
      .Click(IDC_ARR_HH_LEFT)
      .Do([&](CWnd& d) { horiAlign.push_back(Enabled(d, IDC_ALIGN_HH_NONE)); })
      .Click(IDC_ARR_HH_NONE)
      .Do([&](CWnd& d) { horiAlign.push_back(Enabled(d, IDC_ALIGN_HH_BOTH)); })
      .Click(IDC_ARR_HV_NONE)
      .Do([&](CWnd& d) { vertAlign.push_back(Enabled(d, IDC_ALIGN_HV_BOTTOM)); })
      .Click(IDC_ARR_TRACK_PROPORTIONAL)
      .Click(IDC_ALIGN_HV_BOTTOM)
      .Click(IDC_ARR_VH_BOTH)
      .Click(IDC_ALIGN_VV_NONE)
      .Ok();
  AfxScriptedDialogRunner().Script(IDD_TRACK_ARRANGLE, script);
  CTrackArrangle dialog(track);
  // Checked before DoModal: the dialog does not read the track's codes in its constructor.
  EXPECT_EQ(dialog.m_TrackHoriArrangle, -1);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Enabled at the start, disabled by the left arrangement, enabled again once the arrangement is
  // set to none.
  EXPECT_EQ(horiAlign, (std::vector<bool>{true, false, true}));
  // The default vertical arrangement blocks the alignment until IDC_ARR_HV_NONE is clicked.
  EXPECT_EQ(vertAlign, (std::vector<bool>{false, true}));
  EXPECT_EQ(track->m_TrackHoriArrangle, 7);
  EXPECT_EQ(track->m_HoriVokHoriArrangle, 0);
  EXPECT_EQ(track->m_HoriVokVertArrangle, 0);
  // The script clicks no horizontal alignment for these objects, so 3 is the track's starting code
  // carried through the dialog.
  EXPECT_EQ(track->m_HoriVokHoriAlign, 3);
  EXPECT_EQ(track->m_HoriVokVertAlign, 2);
  EXPECT_EQ(track->m_VertVokHoriArrangle, 3);
  EXPECT_EQ(track->m_VertVokVertAlign, 0);
}

TEST_F(TrackArrangeDialog, CancelChangesNothing) {
  CTrackObj* track = NewTrack();
  DialogScript script;
  script.Click(IDC_ARR_TRACK_EVEN).Click(IDC_ALIGN_VV_TOP).Cancel();
  AfxScriptedDialogRunner().Script(IDD_TRACK_ARRANGLE, script);
  CTrackArrangle dialog(track);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The clicks touched other choices in both groups, yet the track still holds its starting codes
  // 1 and 3.
  EXPECT_EQ(track->m_TrackHoriArrangle, 1);
  EXPECT_EQ(track->m_VertVokVertAlign, 3);
}

}  // namespace
