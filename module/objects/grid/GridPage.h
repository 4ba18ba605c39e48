#pragma once
// CGridPage (dialog 4616): the background grid of a track in its property
// sheet: pens and numbers of five items (thin, medium and thick depth lines,
// minor and major vertical lines), which lines are drawn and whether over
// the children, the vertical scale with its values, and a live preview in
// which a click on a line selects its item. OK writes into the grid.
#include <vector>

#include "platform/ui/PropertyPage.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/LineStyleBox.h"

class CDC;
class CGridObj;

class CGridPage : public CPropertyPage {
  DECLARE_DYNAMIC(CGridPage)

 public:
  explicit CGridPage(CGridObj* grid);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnKillActive() override;
  void OnOK() override;

  // The preview inside the preview frame's rectangle.
  void DrawPreview(CDC* dc, const CRect& frame);
  // The item whose line lies within 2 pixels of the point, -1 for none.
  int ItemAt(const CPoint& point, const CRect& frame);
  // The spin ranges of the current item, low to high: number, width.
  void ItemRanges(int range[2][2]) const;
  void SelectItem(int item);

  static constexpr int kItems = 5;
  COLORREF m_Color[kItems];
  int m_nWidth[kItems];
  int m_nStyle[kItems];
  int m_nNumber[kItems];  // the three intervals, the part count, the major part
  int m_nItem = 0;
  int m_bShowHoriLine;
  int m_bShowVertLine;
  int m_bHoriLineOver;
  int m_bVertLineOver;
  int m_nScaleType = -1;
  double m_LeftValue = 1.0;
  double m_RightValue = 100.0;
  std::vector<int> m_PreviewLines;  // the preview's own line positions
  CGridObj* m_pGrid;                // not owned

 protected:
  afx_msg void OnSelectItem();
  afx_msg void OnColour();
  afx_msg void OnStyle();
  afx_msg void OnChangeNumber();
  afx_msg void OnChangeWidth();
  afx_msg void OnShowVert();
  afx_msg void OnShowHori();
  afx_msg void OnScale();
  afx_msg void OnSmallGrid();
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CRect PreviewFrame();
  // The preview's rectangle inside the frame control.
  static CRect PreviewArea(const CRect& frame);
  // The vertical line positions of the preview, by the grid's own rule.
  void BuildPreviewLines(const CRect& area);
  void EnableScaleControls();
  void ShowItem();
  void RedrawPreview();
  bool Linear() const { return m_nScaleType != 1 && m_nScaleType != 2; }

  CColorPickerButton m_colour;
  CLineStyleBox m_style;
};
