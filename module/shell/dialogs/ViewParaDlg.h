#pragma once
// CViewParaDlg: the plot's viewing parameters: the curve along which wells
// draw their hole trajectory (east-west, north-south, horizontal offset, or a
// custom angle that draws none) and the horizontal scale 1:N. OK refuses a
// scale that has no number or is 0.
#include "module/shell/dialogs/RoundSliderCtrl.h"
#include "platform/ui/Dialog.h"

class CViewParaDlg : public CDialog {
  DECLARE_DYNAMIC(CViewParaDlg)

 public:
  explicit CViewParaDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Direction choices.
  static constexpr int kEastWest = 0;
  static constexpr int kNorthSouth = 1;
  static constexpr int kHorizontal = 2;
  static constexpr int kCustom = 3;
  // The choice of a trajectory curve name (ASCII case folded): an empty or
  // unknown name is the custom choice.
  static int ChoiceOfDirection(const CString& direction);
  // "XE", "YN", "HOFS", or empty for the custom choice.
  static CString DirectionOfChoice(int choice);
  // N of a scale text: after the first ':' when there is one, its leading
  // digits; FALSE when there are none or they do not fit an int.
  static BOOL ParseScale(const CString& text, int& scale);

  CRoundSliderCtrl m_Slider;
  CString m_strScale;
  int m_nAngle = 0;
  int m_nChoice = kEastWest;

 protected:
  afx_msg void OnEastWest();
  afx_msg void OnNorthSouth();
  afx_msg void OnHorizontal();
  afx_msg void OnCustom();
  DECLARE_MESSAGE_MAP()

 private:
  // A fixed direction: the slider shows its angle and cannot be moved.
  void FixAngle(int angle);
};
