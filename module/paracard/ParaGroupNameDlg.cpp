/*
 * Asks for a group's title in one exchange: the caller fills m_strName before DoModal, and
 * DDX_Text carries it to the control and back.
 */
#include "module/paracard/ParaGroupNameDlg.h"

#include "module/paracard/ParaCardIds.h"
#include "module/res/ModuleResources.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CParaGroupNameDlg, CDialog)

CParaGroupNameDlg::CParaGroupNameDlg(CWnd* pParent)
    : CDialog((RegisterModuleResources(), IDD_PARA_GROUP_NAME), pParent) {}

void CParaGroupNameDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_PARA_GROUP_NAME, m_strName); }
