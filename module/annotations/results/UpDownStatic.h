#pragma once
// CUpDownStatic: a static frame with an up and a down button at its right
// end, with tool tips; a click moves the selected item of the page it sits
// on (CDataListPage::OnButton, 1 up, 2 down).
#include "platform/gdi/ImageList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Static.h"
#include "platform/ui/ToolTipCtrl.h"

class CUpDownStatic : public CStatic {
  DECLARE_DYNAMIC(CUpDownStatic)

 public:
  CUpDownStatic() = default;
  ~CUpDownStatic() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Button sizes in the static's units.
  static constexpr int kButtonWidth = 24;
  static constexpr int kButtonStep = 25;
  static constexpr int kImageWidth = 14;
  static constexpr COLORREF kImageMask = 0xFF00FF;

  CButton m_UpButton;
  CButton m_DownButton;
  CImageList m_Images;
  CToolTipCtrl m_ToolTip;

 protected:
  // The buttons and tips, once the static is the dialog's control.
  void OnCreatedFromTemplate() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnUpButton();
  afx_msg void OnDownButton();
  DECLARE_MESSAGE_MAP()

 private:
  void PressOnPage(int direction);
  HICON m_UpIcon = nullptr;
  HICON m_DownIcon = nullptr;
};
