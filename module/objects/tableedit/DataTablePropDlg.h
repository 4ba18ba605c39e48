#pragma once
// CDataTablePropDlg: the table choices a curve asks for before its data are
// copied as a table: first and last depth, the sampling interval (a list of
// multiples of the dialog's interval, editable) and the row count.
#include "platform/ui/Dialog.h"

class CDataTablePropDlg : public CDialog {
 public:
  // An interval of 0 becomes 0.1.
  explicit CDataTablePropDlg(double interval, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Asks with the module's resources, preset with the range and the row
  // setting; TRUE when the choices were taken (OK).
  BOOL Ask(double top, double bottom);

  // Rows of a copied table: the main frame's "TableRowCount" option, else the default.
  static int RowSetting();
  static constexpr int kDefaultRowCount = 42;

  double m_StartDepth = 0;
  double m_EndDepth = 0;
  int m_nRowCount = kDefaultRowCount;
  CString m_Interval;  // the interval chosen, as text
  double m_Step;       // the interval the dialog was made with

  // Entries of the interval list: 1 to this many times the interval.
  static constexpr int kIntervalChoices = 19;
  // The entry selected at first.
  static constexpr int kInitialMultiple = 10;
};
