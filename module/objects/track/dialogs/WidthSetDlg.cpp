/*
 * Hands the width dialog's template and its value, minimum and maximum controls to CSizeSetDlg.
 */
#include "module/objects/track/dialogs/WidthSetDlg.h"

#include "module/objects/track/TrackResourceIds.h"

CWidthSetDlg::CWidthSetDlg(int value, int minimum, int maximum, CWnd* pParent)
    : CSizeSetDlg({IDD_WIDTH_SET, IDC_WIDTH_VALUE, IDC_WIDTH_MIN, IDC_WIDTH_MAX}, value, minimum, maximum, pParent) {}
