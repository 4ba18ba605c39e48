#include "module/curves/CurveEditDlg.h"

#include "module/curves/CurveIds.h"

CCurveEditDlg::CCurveEditDlg(const char* dataFile, CWnd* pParent)
    : CDialog(IDD_CURVE_EDIT, pParent), m_VokFile(dataFile ? dataFile : "") {}
