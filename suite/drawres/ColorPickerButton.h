#pragma once
// A button that shows a colour and lets the user pick another from its
// palette; each pick tells the parent with BN_CLICKED, as a click on the
// button does. The parent answers a click with ChooseColour, which shows the
// palette; the notice of the pick that follows does not show it again.
#include "platform/ui/Button.h"

class CColorPickerButton : public CButton {
  DECLARE_DYNAMIC(CColorPickerButton)

 public:
  // The palette: standard colours with their names, in the order shown.
  struct PaletteEntry {
    COLORREF color;
    const char* name;
  };
  static const PaletteEntry* GetPalette(int& count);

  COLORREF GetColour() const { return m_color; }
  void SetColour(COLORREF color);
  // The user's pick from the button's palette.
  void PickColour(COLORREF color);
  // Shows the palette below the button, the current colour checked; TRUE
  // when a colour was picked. FALSE at once while a palette is open or being answered.
  BOOL ChooseColour();
  // The palette at a screen point, current checked: TRUE and the pick in
  // chosen, FALSE when it was dismissed. For other colour editors too.
  static BOOL ChooseFromPalette(COLORREF current, CPoint screenPoint, COLORREF& chosen);
  // The face with the colour as a framed swatch (grey while disabled).
  void DrawItem(DRAWITEMSTRUCT* dis) override;

 protected:
  // The button draws itself.
  void OnCreatedFromTemplate() override;

 private:
  COLORREF m_color = 0;
  bool m_bChoosing = false;
};
