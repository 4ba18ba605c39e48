#pragma once
// Push buttons, check boxes, radio buttons and group boxes.
#include "platform/ui/Static.h"

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  int GetCheck() const { return m_check; }
  void SetCheck(int nCheck) { m_check = nCheck; }
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
  bool IsRadio() const;
  bool IsCheckBox() const;
  HICON SetIcon(HICON icon);
  HICON GetIcon() const { return m_icon; }
  HBITMAP SetBitmap(HBITMAP bitmap);
  // A user's click: automatic check boxes toggle, automatic radios check
  // themselves and clear the rest of their group; then BN_CLICKED.
  void Click();

 private:
  int m_check = BST_UNCHECKED;
  HICON m_icon = nullptr;
  HBITMAP m_bitmap = nullptr;
};

// The radio buttons of the group that starts at first (first, then the
// following radios up to the next WS_GROUP), in tab order.
std::vector<CButton*> AfxRadioGroup(CWnd* first);
