/*
 * Exchanges three integers with the dialog's controls and range-checks one of them.
 */
#include "module/objects/track/SetHeightDlg.h"

#include "module/objects/track/TrackResourceIds.h"
#include "platform/ui/DataExchange.h"

CSetHeightDlg::CSetHeightDlg(int value, int minimum, int maximum, CWnd* pParent)
    : CDialog(IDD_HEIGHT_SET, pParent), m_nValue(value), m_nMin(minimum), m_nMax(maximum) {}

void CSetHeightDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_HEIGHT_MIN, m_nMin);
  DDX_Text(pDX, IDC_HEIGHT_MAX, m_nMax);
  DDX_Text(pDX, IDC_HEIGHT_VALUE, m_nValue);
  // Follows the value's own DDX_Text, so the check sees the number just exchanged.
  DDV_MinMaxInt(pDX, m_nValue, m_nMin, m_nMax);
}
