/*
 * Moves a track's title, depth column and depth range settings between the track and the controls
 * of a property page. The constructor copies the settings, OnInitDialog turns them into control
 * values, and OnOK turns them back. Flags and column place end in the page's own members, while
 * the slider writes the depths straight into the track, so the track must outlive the page.
 */
#include "module/objects/track/TrackBasePage.h"

#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"
#include "suite/plotbase/PlotBaseIds.h"

IMPLEMENT_DYNAMIC(CTrackBasePage, CPropertyPage)

namespace {
// The track's coding of the column's place, by radio index.
constexpr int kPositions[3] = {DEPTH_TRACK_LEFT, DEPTH_TRACK_RIGHT, DEPTH_TRACK_CENTRE};

// Searches kPositions for the code and gives its index, so 4 gives radio 2. A code outside the
// table, such as 5, gives -1, which checks no radio button.
int RadioOf(int position) {
  for (int i = 0; i < 3; ++i)
    if (kPositions[i] == position) return i;
  return -1;
}
}  // namespace

CTrackBasePage::CTrackBasePage(CTrackObj* track)
    : CPropertyPage(IDD_TRACK_BASE_PAGE),
      m_nDepthTrackPos(track->m_nDepthTrackPos),
      m_bShowDepth(track->m_bShowDepth),
      m_bShowTitle(track->m_bShowTitle),
      m_pTrack(track) {}

void CTrackBasePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DEPTH_SLIDER, m_DepthSlider);
  DDX_Check(pDX, IDC_TRACK_SHOW_TITLE, m_bShowTitleCheck);
  DDX_Check(pDX, IDC_TRACK_SHOW_DEPTH, m_bShowDepthCheck);
  DDX_Radio(pDX, IDC_TRACK_DEPTH_LEFT, m_nDepthRadio);
}

BOOL CTrackBasePage::OnInitDialog() {
  m_bShowTitleCheck = m_bShowTitle;
  m_bShowDepthCheck = m_bShowDepth;
  m_nDepthRadio = RadioOf(m_nDepthTrackPos);
  CPropertyPage::OnInitDialog();
  // Only a well's range is chosen here; a child track follows its well.
  m_DepthSlider.SetStartEndDepth(m_pTrack->m_TopDepth, m_pTrack->m_BottomDepth, kDepthStep);
  m_DepthSlider.SetSelectDepth(m_pTrack->m_TopDepth, m_pTrack->m_BottomDepth);
  if (m_DepthSlider.GetSafeHwnd()) m_DepthSlider.EnableWindow(m_pTrack->GetParentObj() == nullptr);
  UpdateData(FALSE);
  return TRUE;
}

void CTrackBasePage::OnOK() {
  CPropertyPage::OnOK();
  m_bShowTitle = m_bShowTitleCheck;
  m_bShowDepth = m_bShowDepthCheck;
  // With no radio chosen the index is -1 and the place keeps its earlier value, so a code of 5
  // survives OK.
  if (m_nDepthRadio >= 0 && m_nDepthRadio < 3) m_nDepthTrackPos = kPositions[m_nDepthRadio];
  // The slider is disabled for a track with a parent, so OK leaves that track's depths as they
  // are.
  if (m_DepthSlider.GetSafeHwnd() && m_DepthSlider.IsWindowEnabled())
    m_DepthSlider.GetSelectDepth(m_pTrack->m_TopDepth, m_pTrack->m_BottomDepth);
}
