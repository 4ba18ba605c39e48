#pragma once
// CCurveEditDlg (dialog 5613 "曲线编辑"): the channel data editor on one
// channel of a well data file. The caller names the channel and the plot
// document whose undo records a save, then runs it modally.
#include "platform/ui/Dialog.h"

class CDraxelDoc;

class CCurveEditDlg : public CDialog {
 public:
  explicit CCurveEditDlg(const char* dataFile, CWnd* pParent = nullptr);

  CString m_CurveName;                // the channel to open
  CDraxelDoc* m_pDocument = nullptr;  // whose undo records the save
  CString m_VokFile;                  // the well data file
};
