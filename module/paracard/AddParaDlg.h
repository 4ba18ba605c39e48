#pragma once
// CAddParaDlg: chooses parameters out of a list of names, in the order
// given; OK is enabled while at least one is chosen.
#include <vector>

#include "platform/core/StringArray.h"
#include "platform/ui/Dialog.h"

class CListBox;

class CAddParaDlg : public CDialog {
  DECLARE_DYNAMIC(CAddParaDlg)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CAddParaDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  // Does nothing while no name is chosen.
  void OnOK() override;

  CStringArray m_Names;          // the names offered
  std::vector<int> m_Selected;   // the positions chosen, in list order

 protected:
  afx_msg void OnSelchangeNames();

 private:
  CListBox* NameList() const;
};
