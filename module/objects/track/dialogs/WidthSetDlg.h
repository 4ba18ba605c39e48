#pragma once
// CWidthSetDlg (dialog 4609): a width in whole millimetres between a shown
// minimum and maximum.
#include "module/objects/track/dialogs/SizeSetDlg.h"

class CWidthSetDlg : public CSizeSetDlg {
 public:
  CWidthSetDlg(int value, int minimum, int maximum, CWnd* pParent = nullptr);
};
