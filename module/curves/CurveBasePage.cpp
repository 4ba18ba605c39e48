#include "module/curves/CurveBasePage.h"

#include "module/curves/CurveIds.h"
#include "module/curves/CurveObj.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CCurveBasePage, CPropertyPage)

CCurveBasePage::CCurveBasePage(CCurveObj* curve) : CPropertyPage(IDD_CURVE_BASE_PAGE), m_pCurve(curve) {}

BOOL CCurveBasePage::OnInitDialog() {
  m_WellName = m_pCurve->m_WellName;
  m_VokObjName = m_pCurve->m_VokObjName;
  m_AliasName = m_pCurve->GetDisplayName();
  m_Unit = m_pCurve->m_Unit;
  m_bShowHead = m_pCurve->m_bShowHead;
  CPropertyPage::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CCurveBasePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CURVE_WELLNAME, m_WellName);
  DDX_Text(pDX, IDC_CURVE_NAME, m_VokObjName);
  DDX_Text(pDX, IDC_CURVE_ALIAS, m_AliasName);
  DDX_Text(pDX, IDC_CURVE_UNIT, m_Unit);
  DDX_Check(pDX, IDC_CURVE_SHOW_HEAD, m_bShowHead);
}

void CCurveBasePage::OnOK() {
  // Curve names of the data files are upper case; a curve shows its name unless given another.
  m_VokObjName.MakeUpper();
  if (m_AliasName.IsEmpty()) m_AliasName = m_VokObjName;
  m_pCurve->m_Unit = m_Unit;
  m_pCurve->SetObjAliasName(m_AliasName);
  m_pCurve->m_WellName = m_WellName;
  m_pCurve->m_VokObjName = m_VokObjName;
  m_pCurve->m_bShowHead = m_bShowHead;
  SetModified();
}
