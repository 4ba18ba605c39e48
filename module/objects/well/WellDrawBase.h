#pragma once
// CWellDrawBase: the well's data page: its data file, template, depth
// scale, the title and depth-column switches, the trajectory and zone-bar
// switches, and the title text with its alignment. The well's sheet applies
// the copies, path, template and scale after OK; title, alignment and
// zone bar are written into the well directly.
#include "platform/core/String.h"
#include "platform/ui/PropertyPage.h"

class CWellObj;

class CWellDrawBase : public CPropertyPage {
  DECLARE_DYNAMIC(CWellDrawBase)

 public:
  explicit CWellDrawBase(CWellObj* well);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Refuses an empty data-file path and a scale 1:N with N not above 0.
  BOOL OnKillActive() override;
  void OnOK() override;
  // Whether the trajectory switch can be offered for the well's data file.
  int CanShowWellTrace() const;
  // N of a scale text ("1:500" or "500"); 0 when it has no number.
  static double ScaleFromText(const CString& text);

  double m_DepthScale;
  int m_nDepthScaleIndex;
  CString m_ViewDirection;
  CString m_WellName;
  CString m_ScaleText = "1:200";
  int m_bShowTitleCheck = 0;
  int m_nDepthRadio = 0;
  int m_bShowDepthCheck = 0;
  CString m_TemplateName;
  int m_bShowTrace;
  int m_bShowZoneBarCheck = 0;
  CString m_Title;
  int m_nTitleAlign;
  CWellObj* m_pWell;  // not owned
  // Read by the well after OK.
  int m_nDepthTrackPos;
  int m_bShowDepth;
  int m_bShowTitle;
};
