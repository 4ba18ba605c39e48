/*
 * Constructs the table data dialog from its template, keeping the object's pointer.
 */
#include "module/objects/base/TableDataEditDlg.h"

#include "module/res/ResourceIds.h"

CTableDataEditDlg::CTableDataEditDlg(CVokDrawObj* obj, CWnd* pParent)
    : CDialog(IDD_TABLE_DATA_EDIT, pParent), m_pObj(obj) {}
