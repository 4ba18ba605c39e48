#pragma once
// CCurveDataEditDlg (dialog 5621 "曲线编辑"): a selected segment's samples in
// a grid, one row per sample with its depth (read-only) and its value. OK
// writes the values back into the caller's array.
#include "platform/ui/Dialog.h"
#include "suite/gridctrl/GridCtrl.h"

class CCurveDataEditDlg : public CDialog {
  DECLARE_DYNAMIC(CCurveDataEditDlg)

 public:
  explicit CCurveDataEditDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  float* m_pValues = nullptr;  // the caller's values; not owned; written on OK
  int m_nCount = 0;
  double m_Step = 0;
  double m_Top = 0;
  double m_Bottom = 0;  // carried, not used
  CGridCtrl m_Grid;
  CString m_Name;  // shown; what is typed there is not used

  // The cells' format: right-aligned, vertically centred, one line, no
  // prefix characters, an ellipsis at the end.
  static constexpr UINT kCellFormat = 0x8826;
  // The header's: word break.
  static constexpr UINT kHeaderFormat = 0x10;
};
