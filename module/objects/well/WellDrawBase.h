#pragma once
// CWellDrawBase: the well's data page: its data file, template, depth
// scale, depth range (on the depth slider), the title and depth-column
// switches, the trajectory and zone-bar switches, and the title text with
// its alignment. The well's sheet applies the copies, path, template, scale
// and range after OK; title, alignment and zone bar are written into the
// well directly.
#include "platform/core/String.h"
#include "platform/ui/PropertyPage.h"
#include "suite/plotbase/DepthSlider.h"

class CWellObj;

class CWellDrawBase : public CPropertyPage {
  DECLARE_DYNAMIC(CWellDrawBase)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CWellDrawBase(CWellObj* well);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Refuses an empty data-file path and a scale 1:N whose N is not a number above 0.
  BOOL OnKillActive() override;
  void OnOK() override;
  // Enter in the page normalises the typed scale first.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The slider's range and step from the data file's curves, and its
  // selection (the well's range at first) brought into that range.
  void InitDepthSlider();
  // Whether the trajectory switch can be offered for the well's data file.
  int CanShowWellTrace() const;
  // N of a scale text ("1:500" or "500"); 0 when the text after the ':' is not a finite number.
  static double ScaleFromText(const CString& text);

  double m_DepthScale;
  int m_nDepthScaleIndex;
  CString m_ViewDirection;
  CDepthSlider m_DepthSlider;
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
  // The slider's range and its selection; the well takes the selection after OK.
  double m_DepthMin = 0;
  double m_DepthMax = 0;
  double m_SelectTop = 0;
  double m_SelectBottom = 0;

 protected:
  afx_msg void OnBrowsewell();
  afx_msg void OnCloseupDepscale();
  afx_msg void OnKillfocusDepscale();
  afx_msg void OnBrowstemplate();
  afx_msg void OnClickTemplate() {}

 private:
  // Shows a scale text: its list entry selected when listed, else in the edit field.
  void ShowScaleText(const CString& text);
};
