/*
 * Offers m_Names in a list box and returns the chosen positions in m_Selected, so the caller fills
 * the names before the dialog runs and reads the positions after IDOK.
 */
#include "module/paracard/AddParaDlg.h"

#include "module/paracard/ParaCardIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ListBox.h"

IMPLEMENT_DYNAMIC(CAddParaDlg, CDialog)

BEGIN_MESSAGE_MAP(CAddParaDlg, CDialog)
  ON_LBN_SELCHANGE(IDC_ADD_PARA_LIST, OnSelchangeNames)
END_MESSAGE_MAP()

CAddParaDlg::CAddParaDlg(CWnd* pParent) : CDialog((RegisterModuleResources(), IDD_ADD_PARA), pParent) {}

CListBox* CAddParaDlg::NameList() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_ADD_PARA_LIST)); }

BOOL CAddParaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CListBox* list = NameList())
    for (INT_PTR i = 0; i < m_Names.GetSize(); ++i) list->AddString(m_Names[i]);
  // Sets the OK button's first state, as no selection message has come yet.
  OnSelchangeNames();
  return TRUE;
}

void CAddParaDlg::OnSelchangeNames() {
  const CListBox* list = NameList();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(list && list->GetSelCount() > 0);
}

void CAddParaDlg::OnOK() {
  const CListBox* list = NameList();
  if (!list || list->GetSelCount() <= 0) return;
  // Read before the base class closes the dialog, while the list box still exists.
  m_Selected = list->GetSelectedIndexes();
  CDialog::OnOK();
}
