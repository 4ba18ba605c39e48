#pragma once
// CDepthPage: the depth-scale page of a track's property sheet: for each of
// the three tick levels its colour, pen width, interval and length; where
// the labels stand, which depth the scale shows and whether labels show the
// real depth; and a preview. OK writes the settings into the track.
#include "platform/ui/PropertyPage.h"
#include "suite/drawres/ColorPickerButton.h"

class CDC;
class CTrackObj;

class CDepthPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDepthPage)

 public:
  explicit CDepthPage(CTrackObj* track);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // The preview inside a frame: two rules, the ticks of the three levels
  // between them and a sample label at the last thick tick.
  void DrawPreview(CDC* dc, const CRect& frame) const;
  // The spin ranges of the current level, low to high: interval, width, length.
  void LevelRanges(int range[3][2]) const;

  static constexpr int kLevels = 3;
  COLORREF m_Color[kLevels];
  int m_nWidth[kLevels];
  int m_nInterval[kLevels];
  int m_nLength[kLevels];
  int m_nLevel = 0;
  int m_nLabelPos = 3;   // 0 none, 1 left, 2 right, 3 middle
  int m_nDepthType = 0;
  int m_bRealDepth = 1;
  CTrackObj* m_pTrack;   // not owned

 protected:
  afx_msg void OnSelectLevel();
  afx_msg void OnChangeInterval();
  afx_msg void OnChangeWidth();
  afx_msg void OnChangeLength();
  afx_msg void OnColour();
  afx_msg void OnLabelPosition();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowLevel();
  // Takes an edit's number into the level's value; TRUE when it changed.
  BOOL TakeNumber(UINT id, int& value, int lowest);
  void RedrawPreview();

  CColorPickerButton m_colour;
  int m_nLabelRadio = 3;  // radios in dialog order: none, middle, left, right
};
