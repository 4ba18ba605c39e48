#pragma once
// CSetHeightDlg (dialog 4610): a height in whole millimetres between a shown
// minimum and maximum.
#include "module/objects/track/dialogs/SizeSetDlg.h"

class CSetHeightDlg : public CSizeSetDlg {
 public:
  CSetHeightDlg(int value, int minimum, int maximum, CWnd* pParent = nullptr);
};
