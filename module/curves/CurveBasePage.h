#pragma once
// CCurveBasePage (dialog 4604 "数据"): the data page of a curve's sheet: the
// data file and the curve's name in it (offered from the file's curves),
// its display name and unit, the depth range of a curve that no track lays
// out, hand editing, the statistic result tables take, the number format of
// its values and whether its head shows. Names are checked when the page is
// left; OK writes everything back into the curve.
#include "platform/ui/PropertyPage.h"
#include "suite/plotbase/DepthSlider.h"

class CCurveObj;

class CCurveBasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurveBasePage)

 public:
  explicit CCurveBasePage(CCurveObj* curve);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnKillActive() override;
  void OnOK() override;

  // The combo lists the curves of the data file at the path.
  void FillCurveList();
  // The slider's range from the curve in the file where it is found there.
  void InitDepthSlider();

  CString m_WellName;
  CString m_VokObjName;
  CString m_AliasName;
  CString m_Unit;
  CString m_FocusWellName;  // the path when its edit took the focus
  int m_bHandEdit = 0;
  int m_ValueMethod = 0;
  int m_bShowHead = 1;
  int m_nDecimals = 1;
  int m_nDigits = 4;  // integer digits
  CDepthSlider m_DepthSlider;
  CCurveObj* m_pCurve;  // not owned

  static constexpr int kMaxDigits = 10;
  static constexpr int kMaxDecimals = 10;

 protected:
  afx_msg void OnBrowse();
  afx_msg void OnSetfocusWellName();
  afx_msg void OnChangeWellName();
  afx_msg void OnKillfocusWellName();
  afx_msg void OnEditchangeName();
  afx_msg void OnCloseupName();
  DECLARE_MESSAGE_MAP()

 private:
  // A name typed or chosen, in upper case; the slider follows a new one.
  void TakeName(CString name);
};
