#pragma once
// CCurvePage (dialog 4601 "曲线"): the page of a curve's sheet for its scale
// and the way it is drawn. It works on copies of the curve's settings, shows
// them in a preview and writes them back on OK; the sheet reads the curve
// again after that. A curve drawn as a grid line has no symbols to set.
#include "platform/ui/PropertyPage.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/LineStyleBox.h"

class CCurveObj;
class CDC;
class CLinePen;

class CCurvePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurvePage)

 public:
  explicit CCurvePage(CCurveObj* curve);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // The preview inside a frame: the head part in the upper third (when the
  // curve's head is shown), six sample points below it.
  void DrawPreview(CDC* dc, const CRect& frame) const;

  // ---- the copies
  float m_LeftValue = 0;
  float m_RightValue = 150;
  int m_ScaleType = 0;
  short m_SecondScale = 0;
  int m_CurveOperation = 0;
  int m_ScaleHeadStyle = 0;
  short m_LineWidth = 0;
  COLORREF m_LineColor = 0;
  int m_LineStyle = 1;
  int m_SymbolType = 0;
  int m_SymbolRadius = 2;
  int m_SymbolPenWidth = 1;
  COLORREF m_SymbolPenColor = 0;
  COLORREF m_SymbolFillColor = 0;
  int m_bLine = 1;
  int m_bStick = 0;
  int m_bPoints = 0;
  int m_bScaleInFill = 0;

  CColorPickerButton m_LineColorButton;
  CColorPickerButton m_SymbolPenColorButton;
  CColorPickerButton m_SymbolFillColorButton;
  CLineStyleBox m_LineStyleBox;
  CCurveObj* m_pCurve;  // not owned

  static constexpr int kSpinLowest = 1;
  static constexpr int kSpinHighest = 10;
  static constexpr short kSecondScaleLimit = 10;

 protected:
  afx_msg void OnLineColor();
  afx_msg void OnSymbolPenColor();
  afx_msg void OnSymbolFillColor();
  afx_msg void OnSelchangeLineStyle();
  afx_msg void OnSelchangeSymbolType();
  afx_msg void OnSelchangeHeadStyle();
  afx_msg void OnChangeLineWidth();
  afx_msg void OnChangeSymbolRadius();
  afx_msg void OnChangeSymbolPenWidth();
  afx_msg void OnDrawModeClicked();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void DrawHeadPreview(CDC* dc, const CRect& head, CLinePen& pen) const;
  void DrawSamplePreview(CDC* dc, const CRect& body, CLinePen& pen) const;
  // A colour button's pick into its copy.
  void PickColour(CColorPickerButton& button, COLORREF& copy);
  // A spin's read-only edit into its copy.
  template <class T>
  void TakeNumber(UINT id, T& copy);
  void Preview();
};
