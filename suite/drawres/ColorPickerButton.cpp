#include "suite/drawres/ColorPickerButton.h"

#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNAMIC(CColorPickerButton, CButton)

void CColorPickerButton::SetColour(COLORREF color) {
  m_color = color & 0xFFFFFFu;
  Invalidate();
}

void CColorPickerButton::PickColour(COLORREF color) {
  SetColour(color);
  NotifyParent(BN_CLICKED);
}
