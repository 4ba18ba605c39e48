/*
 * Moves the two coefficients and the depth range between the dialog's members and its controls;
 * once the base class has initialised the dialog, the depth fields are set up from m_bReadOnly.
 */
#include "module/curves/CurvePlusDlg.h"

#include "module/curves/CurveDepthFields.h"
#include "module/curves/CurveIds.h"
#include "platform/ui/DataExchange.h"

CCurvePlusDlg::CCurvePlusDlg(CWnd* pParent) : CDialog(IDD_CURVE_PLUS, pParent) {}

BOOL CCurvePlusDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  corvane::curves::ShowDepthFields(*this, m_bReadOnly);
  return TRUE;
}

void CCurvePlusDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CURVE_PLUS_B, m_fB);
  DDX_Text(pDX, IDC_CURVE_PLUS_A, m_fA);
  DDX_Text(pDX, IDC_CURVE_END_DEPTH, m_EndDepth);
  DDX_Text(pDX, IDC_CURVE_START_DEPTH, m_StartDepth);
}
