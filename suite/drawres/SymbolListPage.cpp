/*
 * Fills a list with the numbered symbols of one group and carries the choice between the list and
 * the page. m_nShown is what the list displays, while m_nSelected keeps the last real choice.
 */
#include "suite/drawres/SymbolListPage.h"

#include <string>

#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/drawres/SymbolLib.h"
#include "suite/drawres/res/DrawResResources.h"

IMPLEMENT_DYNAMIC(CSymbolListPage, CPropertyPage)

CSymbolListPage::CSymbolListPage(const char* group, UINT nLabelID, int preset)
    : CPropertyPage((RegisterDrawResResources(), IDD_SYMBOL_LIST_PAGE), nLabelID), m_group(group),
      m_nLabelID(nLabelID), m_nSelected(preset) {}

BOOL CSymbolListPage::OnInitDialog() {
  CString label;
  label.LoadString(m_nLabelID);
  SetDlgItemText(IDC_SYMBOL_LABEL, label);
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SYMBOL_LIST));
  const CSymbolLib* lib = GetSymbolLib();
  const int group = lib->GetGroupIndex(m_group);
  for (int i = 0; i < lib->GetSymbolCount(group); ++i) {
    list->AddString((std::to_string(i) + " " + lib->GetSymbolName(group, i).str()).c_str());
  }
  // This must come after the list is filled and before the base call, whose data exchange selects
  // m_nShown in the list. A preset outside the list shows as no selection.
  m_nShown = m_nSelected >= 0 && m_nSelected < list->GetCount() ? m_nSelected : -1;
  CPropertyPage::OnInitDialog();
  return TRUE;
}

void CSymbolListPage::DoDataExchange(CDataExchange* pDX) {
  DDX_LBIndex(pDX, IDC_SYMBOL_LIST, m_nShown);
  // With nothing picked the preset survives, even one the list could not show.
  if (pDX->m_bSaveAndValidate && m_nShown >= 0) m_nSelected = m_nShown;
}
