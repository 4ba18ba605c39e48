/*
 * Edits a track's arrangement and alignment codes through radio groups. OnInitDialog copies the
 * codes from the track, DoDataExchange moves them between members and radios, and OnOK stores them
 * back, so leaving by another way than OK changes nothing in the track. Clicks in the two
 * arrangement groups for horizontal objects go to EnableAlignments, which greys the matching
 * alignment group.
 */
#include "module/objects/track/dialogs/TrackArrangle.h"

#include "platform/core/MessageBox.h"
#include "module/objects/track/TrackObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CTrackArrangle, CDialog)

BEGIN_MESSAGE_MAP(CTrackArrangle, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ARR_HH_LEFT, IDC_ARR_HH_NONE, OnHoriArrangleChoice)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ARR_HV_TOP, IDC_ARR_HV_NONE, OnVertArrangleChoice)
END_MESSAGE_MAP()

CTrackArrangle::CTrackArrangle(CTrackObj* track, CWnd* pParent)
    : CDialog(IDD_TRACK_ARRANGLE, pParent), m_pTrack(track) {}

// The codes are copied before the base call, because CDialog::OnInitDialog runs the exchange that
// checks the radios. EnableAlignments reads those radios, so it has to come after it.
BOOL CTrackArrangle::OnInitDialog() {
  m_TrackHoriArrangle = m_pTrack->m_TrackHoriArrangle;
  m_HoriVokHoriArrangle = m_pTrack->m_HoriVokHoriArrangle;
  m_HoriVokVertArrangle = m_pTrack->m_HoriVokVertArrangle;
  m_HoriVokHoriAlign = m_pTrack->m_HoriVokHoriAlign;
  m_HoriVokVertAlign = m_pTrack->m_HoriVokVertAlign;
  m_VertVokHoriArrangle = m_pTrack->m_VertVokHoriArrangle;
  m_VertVokVertAlign = m_pTrack->m_VertVokVertAlign;
  CDialog::OnInitDialog();
  EnableAlignments();
  return TRUE;
}

void CTrackArrangle::DoDataExchange(CDataExchange* pDX) {
  // Each group's first radio stands for code 0.
  DDX_Radio(pDX, IDC_ARR_TRACK_NONE, m_TrackHoriArrangle);
  DDX_Radio(pDX, IDC_ARR_HH_NONE, m_HoriVokHoriArrangle);
  DDX_Radio(pDX, IDC_ARR_HV_NONE, m_HoriVokVertArrangle);
  DDX_Radio(pDX, IDC_ALIGN_HH_NONE, m_HoriVokHoriAlign);
  DDX_Radio(pDX, IDC_ALIGN_HV_NONE, m_HoriVokVertAlign);
  DDX_Radio(pDX, IDC_ARR_VH_NONE, m_VertVokHoriArrangle);
  DDX_Radio(pDX, IDC_ALIGN_VV_NONE, m_VertVokVertAlign);
}

void CTrackArrangle::OnHoriArrangleChoice(UINT) { EnableAlignments(); }

void CTrackArrangle::OnVertArrangleChoice(UINT) { EnableAlignments(); }

// Works from the checked radios rather than the members, since a click does not update the members
// until OnOK runs the exchange. With IDC_ARR_HH_LEFT checked the HH alignment group is disabled;
// with none of the three checked it is enabled.
void CTrackArrangle::EnableAlignments() {
  auto checked = [this](UINT id) { return IsDlgButtonChecked(static_cast<int>(id)) != 0; };
  auto enable = [this](std::initializer_list<UINT> ids, bool on) {
    for (UINT id : ids)
      if (CWnd* item = GetDlgItem(static_cast<int>(id))) item->EnableWindow(on);
  };
  const bool horiArranged = checked(IDC_ARR_HH_LEFT) || checked(IDC_ARR_HH_RIGHT) || checked(IDC_ARR_HH_BOTH);
  const bool vertArranged = checked(IDC_ARR_HV_TOP) || checked(IDC_ARR_HV_BOTTOM) || checked(IDC_ARR_HV_BOTH);
  enable({IDC_ALIGN_HH_NONE, IDC_ALIGN_HH_LEFT, IDC_ALIGN_HH_RIGHT, IDC_ALIGN_HH_BOTH}, !horiArranged);
  enable({IDC_ALIGN_HV_TOP, IDC_ALIGN_HV_BOTTOM, IDC_ALIGN_HV_BOTH, IDC_ALIGN_HV_NONE}, !vertArranged);
}

void CTrackArrangle::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A group with no radio checked yields -1, which keeps the track's old code: -1 over an old 2
  // stays 2, while index 1 stores 1.
  auto code = [](int value, WORD old) { return value < 0 ? old : static_cast<WORD>(value); };
  m_pTrack->m_TrackHoriArrangle = code(m_TrackHoriArrangle, m_pTrack->m_TrackHoriArrangle);
  m_pTrack->m_HoriVokHoriArrangle = code(m_HoriVokHoriArrangle, m_pTrack->m_HoriVokHoriArrangle);
  m_pTrack->m_HoriVokVertArrangle = code(m_HoriVokVertArrangle, m_pTrack->m_HoriVokVertArrangle);
  m_pTrack->m_HoriVokHoriAlign = code(m_HoriVokHoriAlign, m_pTrack->m_HoriVokHoriAlign);
  m_pTrack->m_HoriVokVertAlign = code(m_HoriVokVertAlign, m_pTrack->m_HoriVokVertAlign);
  m_pTrack->m_VertVokHoriArrangle = code(m_VertVokHoriArrangle, m_pTrack->m_VertVokHoriArrangle);
  m_pTrack->m_VertVokVertAlign = code(m_VertVokVertAlign, m_pTrack->m_VertVokVertAlign);
  // Reached after the exchange above succeeded, so a failed one leaves the dialog open and the
  // track untouched.
  EndDialog(IDOK);
}
