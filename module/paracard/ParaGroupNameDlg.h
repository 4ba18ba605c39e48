#pragma once
// CParaGroupNameDlg: asks for the title of a parameter group.
#include "platform/ui/Dialog.h"

class CParaGroupNameDlg : public CDialog {
  DECLARE_DYNAMIC(CParaGroupNameDlg)

 public:
  explicit CParaGroupNameDlg(CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_strName;  // the title shown and typed
};
