#pragma once
// CTrackArrangle (dialog 4606): the seven arrangement and alignment codes of
// a track, one radio group each. OK writes them back into the track.
#include "platform/ui/Dialog.h"

class CTrackObj;

class CTrackArrangle : public CDialog {
  DECLARE_DYNAMIC(CTrackArrangle)

 public:
  explicit CTrackArrangle(CTrackObj* track, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CTrackObj* m_pTrack;
  int m_TrackHoriArrangle = -1;
  int m_HoriVokHoriArrangle = -1;
  int m_HoriVokVertArrangle = -1;
  int m_HoriVokHoriAlign = -1;
  int m_HoriVokVertAlign = -1;
  int m_VertVokHoriArrangle = -1;
  int m_VertVokVertAlign = -1;

 protected:
  // An arrangement of the horizontal objects leaves their alignment of that sense unused.
  void OnHoriArrangleChoice(UINT id);
  void OnVertArrangleChoice(UINT id);
  void EnableAlignments();
  DECLARE_MESSAGE_MAP()
};
