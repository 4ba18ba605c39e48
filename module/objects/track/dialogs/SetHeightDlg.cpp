/*
 * Passes the height dialog's template and control ids to CSizeSetDlg, which does the exchange and
 * range check.
 */
#include "module/objects/track/dialogs/SetHeightDlg.h"

#include "module/objects/track/TrackResourceIds.h"

CSetHeightDlg::CSetHeightDlg(int value, int minimum, int maximum, CWnd* pParent)
    : CSizeSetDlg({IDD_HEIGHT_SET, IDC_HEIGHT_VALUE, IDC_HEIGHT_MIN, IDC_HEIGHT_MAX}, value, minimum, maximum,
                  pParent) {}
