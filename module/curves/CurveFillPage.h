#pragma once
// CCurveFillPage (dialog 4602 "岩性填充"): the page of a curve's sheet for
// its fills, shown for a curve that its track lays out. It edits copies of
// the fills: which targets the curve fills against (another curve of the
// track, the curve itself, the column's edges "LEDG" and "REDG") and each
// fill's side, pattern, colours, background, pattern curve and legend. OK
// replaces the curve's fills by the copies; Cancel leaves them as they were.
#include <memory>
#include <vector>

#include "module/curves/CurveFill.h"
#include "platform/ui/BitmapButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertyPage.h"
#include "suite/drawres/ColorPickerButton.h"
#include "suite/drawres/FillPatternBox.h"

class CCurveObj;
class CTrackObj;

class CCurveFillPage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurveFillPage)

 public:
  explicit CCurveFillPage(CCurveObj* curve);
  ~CCurveFillPage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  CCurveObj* m_pCurve;  // not owned
  CTrackObj* m_pTrack;  // the curve's track, when it lies in one
  std::vector<std::unique_ptr<CCurveFill>> m_Fills;  // the edited copies
  int m_nCurrent = -1;                               // index of the current fill

  // The current fill as shown.
  COLORREF m_ForeColor = 0;
  COLORREF m_BackColor = 0xFFFFFF;
  int m_nPattern = 0;  // the pattern list's index: pattern + 1
  int m_nSide = 0;
  int m_nBkMode = 0;   // radio index: 0 transparent, 1 opaque
  CString m_Target;
  CString m_PatternCurve;
  CString m_Description;
  CString m_Source;
  int m_bFillInHead = 1;

  CListBox m_Candidates;  // targets not yet used
  CListBox m_Chosen;      // the fills, by target
  CBitmapButton m_AddButton;
  CBitmapButton m_DeleteButton;
  CColorPickerButton m_ForeButton;
  CColorPickerButton m_BackButton;
  CFillPatternBox m_PatternBox;

 protected:
  afx_msg void OnAdd();
  afx_msg void OnDelete();
  afx_msg void OnSelchangeChosen();
  afx_msg void OnForeColor();
  afx_msg void OnBackColor();
  DECLARE_MESSAGE_MAP()

 private:
  // The shown values into the current fill, and back.
  void StoreCurrent();
  void ShowCurrent();
  // The fill controls follow whether there is a current fill.
  void EnableFillControls(BOOL enable);
  // The side radios, off for a fill against an edge of the column.
  void EnableSides();
  void FillCandidates();
};
