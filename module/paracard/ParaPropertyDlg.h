#pragma once
// CParaPropertyDlg: a parameter's definition: name, default, alias,
// description and type. The options of an ENUM or ENUMN type are edited
// one per line and come back in the type text, as the configuration file
// writes it ("ENUM a b c").
#include "platform/ui/Dialog.h"

class CComboBox;

class CParaPropertyDlg : public CDialog {
  DECLARE_DYNAMIC(CParaPropertyDlg)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CParaPropertyDlg(CWnd* pParent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Does nothing while the name is empty; an empty alias becomes the name.
  void OnOK() override;

  CString m_strName;
  CString m_strAlias;
  CString m_strType;     // with its options for ENUM and ENUMN
  CString m_strDesc;
  CString m_strDefault;

 protected:
  afx_msg void OnChangeName();
  afx_msg void OnSelchangeType();

 private:
  CComboBox* TypeCombo() const;
  // Whether the type chosen takes options.
  bool TypeHasOptions() const;
  CString m_strTypeWord;  // the type field
  CString m_strOptions;   // the option field, one option a line
};
