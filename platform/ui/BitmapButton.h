#pragma once
// A push button drawn with bitmaps: up, down, focused and disabled, named
// after the button's caption with "U", "D", "F" and "X" appended.
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Button.h"

class CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  // Only the up bitmap is required.
  BOOL LoadBitmaps(const char* up, const char* down = nullptr, const char* focus = nullptr,
                   const char* disabled = nullptr);
  BOOL AutoLoad(UINT nID, CWnd* pParent);
  // The bitmap of the state at the button's top-left corner: down while
  // pressed, then focused, disabled, up (a state without its bitmap shows up).
  void DrawItem(DRAWITEMSTRUCT* dis) override;
  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};
