#pragma once
// A button that shows a colour and lets the user pick another; each pick
// tells the parent with BN_CLICKED, as a click on the button does.
#include "platform/ui/Button.h"

class CColorPickerButton : public CButton {
  DECLARE_DYNAMIC(CColorPickerButton)

 public:
  COLORREF GetColour() const { return m_color; }
  void SetColour(COLORREF color);
  // The user's pick from the button's palette.
  void PickColour(COLORREF color);

 private:
  COLORREF m_color = 0;
};
