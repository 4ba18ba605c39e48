/*
 * Moves a filter's method, window and depth range between the dialog's controls and its members,
 * where a caller can preset them and read the result.
 */
#include "module/curves/CurveFiltDlg.h"

#include <climits>

#include "module/curves/CurveDepthFields.h"
#include "module/curves/CurveIds.h"
#include "platform/ui/DataExchange.h"

CCurveFiltDlg::CCurveFiltDlg(CWnd* pParent) : CDialog(IDD_CURVE_FILT, pParent) {}

BOOL CCurveFiltDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Spin.SetRange(kMinWindow, kMaxSpinWindow);
  corvane::curves::ShowDepthFields(*this, m_bReadOnly);
  return TRUE;
}

void CCurveFiltDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_CURVE_FILT_SPIN, m_Spin);
  DDX_Text(pDX, IDC_CURVE_END_DEPTH, m_EndDepth);
  DDX_Text(pDX, IDC_CURVE_START_DEPTH, m_StartDepth);
  DDX_Radio(pDX, IDC_CURVE_FILT_SMOOTH, m_nMethod);
  // The range check applies to the field exchanged last, so it must directly follow this line.
  DDX_Text(pDX, IDC_CURVE_FILT_WINDOW, m_nWindow);
  // With fewer than 2 points the smoothing divides by zero.
  DDV_MinMaxInt(pDX, m_nWindow, kMinWindow, INT_MAX);
}
