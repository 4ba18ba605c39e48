#pragma once
// CSetHeightDlg (dialog 4610): a height in whole millimetres between a shown
// minimum and maximum.
#include "platform/ui/Dialog.h"

class CSetHeightDlg : public CDialog {
 public:
  CSetHeightDlg(int value, int minimum, int maximum, CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nValue;
  int m_nMin;
  int m_nMax;
};
