#pragma once
// CDepthPage: the depth-scale page (dialog 4614) of a track's depth column
// and of a depth bar. It works on a copy of the settings: for each of the
// three tick levels its colour, pen width, interval and length; where the
// labels stand, which depth the scale shows and whether labels show the
// real depth; with a preview. OK hands the edited copy to its owner (the
// track's page writes it into the track). Intervals below 1 are refused
// where they are typed: the scale and the preview divide by them.
#include <functional>

#include "module/objects/track/DepthScale.h"
#include "platform/ui/PropertyPage.h"
#include "suite/drawres/ColorPickerButton.h"

class CDC;
class CTrackObj;

class CDepthPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDepthPage)

 public:
  using Store = std::function<void(const DEPTH_SCALE& settings)>;

  // The track's page: its depth column's settings, written into it on OK.
  explicit CDepthPage(CTrackObj* track);
  // A page over a copy of the settings; OK hands the edited copy to store.
  CDepthPage(const DEPTH_SCALE& settings, Store store);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // The preview inside a frame: two rules, the ticks of the three levels
  // between them and a sample label at the last thick tick.
  void DrawPreview(CDC* dc, const CRect& frame) const;
  // The spin ranges of the current level, low to high: interval, width, length.
  void LevelRanges(int range[3][2]) const;
  // The settings as the page shows them now.
  DEPTH_SCALE Edited() const;

  // Radios of the label position in the dialog's order, and the positions they stand for.
  static constexpr int kLabelRadios = 4;
  static const int kRadioPositions[kLabelRadios];

  static constexpr int kLevels = 3;
  // The working copy, level by level.
  COLORREF m_Color[kLevels];
  int m_nWidth[kLevels];
  int m_nInterval[kLevels];
  int m_nLength[kLevels];
  int m_nLevel = 0;
  int m_nLabelPos = DEPTH_LABEL_MIDDLE;
  int m_nDepthType = DEPTH_TYPE_MEASURED;
  int m_bRealDepth = 1;
  // The copy the page started from; its label font and colour draw the preview's label.
  DEPTH_SCALE m_Settings;

 protected:
  afx_msg void OnSelchangeSelectItem();
  afx_msg void OnChangeLineNum();
  afx_msg void OnChangeLineWidth();
  afx_msg void OnChangeLineLength();
  afx_msg void OnClickLineColorPicker();
  afx_msg void OnDepthPosition();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  // The spin ranges of the current level: each value between its neighbours'.
  void SetNumRange();
  void SetWidthRange();
  void SetLengthRange();
  // Draws the preview again.
  void Preview();

 private:
  void SetRange(int value, UINT spinId, UINT editId, int current);
  void ShowLevel();
  // Takes an edit's number into the level's value; TRUE when it changed.
  BOOL TakeNumber(UINT id, int& value, int lowest);

  Store m_store;
  CColorPickerButton m_colour;
  int m_nLabelRadio = kLabelRadios - 1;  // radios in dialog order: none, middle, left, right
};
