/*
 * Exchanges a width and its two limits with the dialog's controls.
 */
#include "module/objects/track/WidthSetDlg.h"

#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"

CWidthSetDlg::CWidthSetDlg(int value, int minimum, int maximum, CWnd* pParent)
    : CDialog(IDD_WIDTH_SET, pParent), m_nValue(value), m_nMin(minimum), m_nMax(maximum) {}

void CWidthSetDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_WIDTH_MIN, m_nMin);
  DDX_Text(pDX, IDC_WIDTH_MAX, m_nMax);
  DDX_Text(pDX, IDC_WIDTH_VALUE, m_nValue);
  // The check directly follows the value's own exchange, so a failure puts the focus back on that
  // field.
  DDV_MinMaxInt(pDX, m_nValue, m_nMin, m_nMax);
}
