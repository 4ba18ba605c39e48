#pragma once
// CSizeSetDlg: a size in whole millimetres between a shown minimum and
// maximum, the value validated to lie between them; the width and height
// dialogs differ only in their template and control ids.
#include "platform/ui/Dialog.h"

class CSizeSetDlg : public CDialog {
 public:
  struct Ids {
    UINT dialog, value, minimum, maximum;
  };
  CSizeSetDlg(const Ids& ids, int value, int minimum, int maximum, CWnd* pParent);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nValue;
  int m_nMin;
  int m_nMax;

 private:
  Ids m_ids;
};
