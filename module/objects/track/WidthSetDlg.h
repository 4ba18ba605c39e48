#pragma once
// CWidthSetDlg (dialog 4609): a width in whole millimetres between a shown
// minimum and maximum.
#include "platform/ui/Dialog.h"

class CWidthSetDlg : public CDialog {
 public:
  CWidthSetDlg(int value, int minimum, int maximum, CWnd* pParent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;

  int m_nValue;
  int m_nMin;
  int m_nMax;
};
