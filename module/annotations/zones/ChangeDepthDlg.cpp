/*
 * Lets the user edit a depth range and closes with OK only when the range is in order and within
 * its limits.
 */
#include "module/annotations/zones/ChangeDepthDlg.h"

#include "module/objects/well/WellResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CChangeDepthDlg, CDialog)

CChangeDepthDlg::CChangeDepthDlg(CWnd* pParent) : CDialog((RegisterModuleResources(), IDD_CHANGE_DEPTH), pParent) {}

void CChangeDepthDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CHANGE_DEPTH_START, m_StartDepth);
  DDX_Text(pDX, IDC_CHANGE_DEPTH_END, m_EndDepth);
  DDX_Text(pDX, IDC_CHANGE_DEPTH_MIN, m_MinDepth);
  DDX_Text(pDX, IDC_CHANGE_DEPTH_MAX, m_MaxDepth);
}

void CChangeDepthDlg::OnOK() {
  // A field that can't be read as a number keeps the dialog open before the range is even
  // compared.
  if (!UpdateData(TRUE)) return;
  // Equal values pass, so with limits 10 and 20 a range of 15 to 15 is accepted, while 15 to 21 is
  // not.
  if (m_MinDepth <= m_StartDepth && m_StartDepth <= m_EndDepth && m_EndDepth <= m_MaxDepth) {
    EndDialog(IDOK);
    return;
  }
  AfxMessageBox(IDS_INVALID_DEPTH_RANGE, MB_OK);
}
