/*
 * Edits a curve's name, alias and description, moving them between members and controls through
 * DoDataExchange. Every change of the name updates the OK button, and OnOK checks the name again
 * before it takes the values over.
 */
#include "module/paracard/CurvePropertyDlg.h"

#include "module/paracard/ParaCardIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CCurvePropertyDlg, CDialog)

BEGIN_MESSAGE_MAP(CCurvePropertyDlg, CDialog)
  ON_CBN_EDITCHANGE(IDC_PARA_PROP_NAME, OnChangeName)
  ON_CBN_SELCHANGE(IDC_PARA_PROP_NAME, OnChangeName)
END_MESSAGE_MAP()

namespace {
const char* const kCurves[] = {"GR", "SP", "CNL", "RT", "SH", "POR"};
}  // namespace

CCurvePropertyDlg::CCurvePropertyDlg(CWnd* pParent)
    : CDialog((RegisterModuleResources(), IDD_CURVE_PROPERTY), pParent) {}

void CCurvePropertyDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBStringExact(pDX, IDC_PARA_PROP_NAME, m_strName);
  DDX_Text(pDX, IDC_PARA_PROP_ALIAS, m_strAlias);
  DDX_Text(pDX, IDC_PARA_PROP_DESC, m_strDesc);
}

BOOL CCurvePropertyDlg::OnInitDialog() {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_PARA_PROP_NAME));
  // The list is filled before the base class call, whose data exchange then puts m_strName into
  // the combo box.
  if (combo)
    for (const char* curve : kCurves) combo->AddString(curve);
  CDialog::OnInitDialog();
  if (combo && m_strName.IsEmpty()) combo->SetCurSel(0);
  OnChangeName();
  return TRUE;
}

CString CCurvePropertyDlg::NameText() const {
  CString name;
  GetDlgItemText(IDC_PARA_PROP_NAME, name);
  return name;
}

void CCurvePropertyDlg::OnChangeName() {
  // Asks the control, because m_strName stays old until UpdateData runs.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!NameText().IsEmpty());
}

void CCurvePropertyDlg::OnOK() {
  if (NameText().IsEmpty()) return;
  if (!UpdateData(TRUE)) return;
  // Must follow UpdateData, which overwrites the alias. The dialog is then ended directly, as
  // CDialog::OnOK would transfer the empty alias again.
  if (m_strAlias.IsEmpty()) m_strAlias = m_strName;
  EndDialog(IDOK);
}
