#pragma once
// CSmallGridDlg (dialog 4618): the small grid of a track's background grid.
// OK writes straight into the grid.
#include "platform/ui/Dialog.h"
#include "suite/drawres/ColorPickerButton.h"

class CGridObj;

class CSmallGridDlg : public CDialog {
  DECLARE_DYNAMIC(CSmallGridDlg)

 public:
  explicit CSmallGridDlg(CGridObj* grid, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CGridObj* m_pGrid;
  int m_bSmallGrid;
  int m_nSubRows;
  int m_nSmallGridStyle;
  int m_nMarkSize;
  int m_nPenWidth;
  int m_nSubColumns;
  COLORREF m_Color;

  // The four numbers lie between these.
  static constexpr int kLowest = 1;
  static constexpr int kHighest = 10;

 protected:
  afx_msg void OnColour();
  DECLARE_MESSAGE_MAP()

 private:
  CColorPickerButton m_colour;
};
