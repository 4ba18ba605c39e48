/*
 * Exchanges the three edit fields with the members in both directions, so callers preset them
 * before the dialog and read them afterwards.
 */
#include "module/curves/CurveMoveDlg.h"

#include "module/curves/CurveIds.h"
#include "platform/ui/DataExchange.h"

CCurveMoveDlg::CCurveMoveDlg(CWnd* pParent) : CDialog(IDD_CURVE_MOVE, pParent) {}

void CCurveMoveDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CURVE_MOVE_DISTANCE, m_fDistance);
  DDX_Text(pDX, IDC_CURVE_END_DEPTH, m_EndDepth);
  DDX_Text(pDX, IDC_CURVE_START_DEPTH, m_StartDepth);
}
