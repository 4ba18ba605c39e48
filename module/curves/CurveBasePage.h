#pragma once
// CCurveBasePage: the data page of a curve's sheet: the data file, the
// curve's name in it, its display name, unit and whether its head shows.
// Each value is taken from the curve when the page starts and written back
// into it when the sheet closes with OK.
#include "platform/ui/PropertyPage.h"

class CCurveObj;

class CCurveBasePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurveBasePage)

 public:
  explicit CCurveBasePage(CCurveObj* curve);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CString m_WellName;
  CString m_VokObjName;
  CString m_AliasName;
  CString m_Unit;
  int m_bShowHead = 1;
  CCurveObj* m_pCurve;  // not owned
};
