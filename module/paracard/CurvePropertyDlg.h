#pragma once
// CCurvePropertyDlg: an input or output curve's definition: its name
// (one of the usual curves or any other), alias and description.
#include "platform/ui/Dialog.h"

class CCurvePropertyDlg : public CDialog {
  DECLARE_DYNAMIC(CCurvePropertyDlg)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CCurvePropertyDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Does nothing while the name is empty; an empty alias becomes the name.
  void OnOK() override;

  CString m_strName;
  CString m_strAlias;
  CString m_strDesc;

 protected:
  afx_msg void OnChangeName();

 private:
  CString NameText() const;
};
