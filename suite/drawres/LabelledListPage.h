#pragma once
// Base of the pages that edit one to four labelled records, one at a time:
// the record is chosen in the page's item list, and the controls' values are
// validated and kept before another record is shown.
#include <vector>

#include "platform/ui/PropertyPage.h"

class CListBox;

class CLabelledListPage : public CPropertyPage {
  DECLARE_DYNAMIC(CLabelledListPage)

 public:
  explicit CLabelledListPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

 protected:
  CListBox* List() const;
  // Lists the labels (string ids) and shows the first record, none when there is none.
  void FillItemList(const std::vector<UINT>& labels);
  // Makes index (-1 none) the current record and shows it.
  void SelectItem(int index);
  // Puts the current record into the controls.
  virtual void ShowItem(int index) = 0;

  afx_msg void OnSelectItem();

  int m_nCurrent = -1;  // the record the controls show

  DECLARE_MESSAGE_MAP()
};
