#pragma once
// CDataListPage (dialog 4621, "数据表"): the settings of a result's zone data
// tables: which items are shown and in which order, which curve statistics
// are shown, whether curve values are interval averages and statistics use
// the listed values, the row interval and the number format. An item or
// statistic that is fixed (2) shows disabled and keeps its 2.
#include "module/annotations/results/UpDownStatic.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/SpinButtonCtrl.h"

class CResultObj;

class CDataListPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDataListPage)

 public:
  explicit CDataListPage(CResultObj* result);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // Moves the selected item up (1) or down (2), past a fixed neighbour.
  void OnButton(int direction);

  static constexpr int kMoveUp = 1;
  static constexpr int kMoveDown = 2;
  static constexpr int kMaxIntegers = 10;
  static constexpr int kMaxDecimals = 10;

  CResultObj* m_pResult;  // not owned
  CUpDownStatic m_UpDown;
  CCheckListBox m_StatList;
  CSpinButtonCtrl m_IntegerSpin;
  CSpinButtonCtrl m_DecimalSpin;
  CCheckListBox m_ItemList;
  int m_bAverage = 0;
  double m_dInterval = 0;
  int m_nDecimals = 0;
  int m_nIntegers = 0;
  int m_bUseList = 0;

 protected:
  afx_msg void OnSelchangePrintitem();
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateButtons();
  // The switch a list item stands for: 2 when fixed, else its check.
  static BYTE Switch(const CCheckListBox& list, int index);
  static void ShowSwitch(CCheckListBox& list, int index, BYTE value);
};
