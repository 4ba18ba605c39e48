/*
 * Keeps the item list, the current index and the shown record in step. A derived page calls
 * FillItemList once its controls are ready, and each later choice passes through OnSelectItem to
 * SelectItem and the page's own ShowItem.
 */
#include "suite/drawres/LabelledListPage.h"

#include "platform/ui/ListBox.h"
#include "suite/drawres/DrawResIds.h"

IMPLEMENT_DYNAMIC(CLabelledListPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CLabelledListPage, CPropertyPage)
  ON_LBN_SELCHANGE(IDC_ITEM_LIST, OnSelectItem)
END_MESSAGE_MAP()

CListBox* CLabelledListPage::List() const { return static_cast<CListBox*>(GetDlgItem(IDC_ITEM_LIST)); }

void CLabelledListPage::FillItemList(const std::vector<UINT>& labels) {
  for (UINT label : labels) {
    CString text;
    text.LoadString(label);
    List()->AddString(text);
  }
  SelectItem(labels.empty() ? -1 : 0);
}

void CLabelledListPage::SelectItem(int index) {
  m_nCurrent = index;
  List()->SetCurSel(index);
  ShowItem(index);
}

void CLabelledListPage::OnSelectItem() {
  const int next = List()->GetCurSel();
  if (next == m_nCurrent) return;
  // The shown record's values must pass before they are kept and another shows.
  if (!UpdateData(TRUE)) {
    // The list has already moved its selection, so it goes back to the record still shown.
    List()->SetCurSel(m_nCurrent);
    return;
  }
  SelectItem(next);
}
