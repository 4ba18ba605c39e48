/*
 * Keeps a colour as the number in a property's value and converts it to and from decimal text.
 */
#include "platform/ui/BCGPColorProp.h"

CBCGPColorProp::CBCGPColorProp(const CString& strName, COLORREF color, CPalette* /*pPalette*/, const char* lpszDescr,
                               DWORD_PTR dwData)
    : CBCGPProp(strName, CPropValue(color), lpszDescr, dwData) {}

void CBCGPColorProp::EnableOtherButton(const char* lpszLabel, BOOL /*bAltColorDlg*/, BOOL bEnable) {
  m_strOther = bEnable ? CString(lpszLabel) : CString();
}

void CBCGPColorProp::EnableAutomaticButton(const char* lpszLabel, COLORREF colorAutomatic, BOOL bEnable) {
  m_strAutomatic = bEnable ? CString(lpszLabel) : CString();
  m_colorAutomatic = colorAutomatic;
}

CString CBCGPColorProp::FormatProperty() { return CString(corvane::Format("%u", GetColor())); }

BOOL CBCGPColorProp::TextToVar(const CString& strText) {
  const long value = corvane::ParseLong(strText.str());
  // Only 24-bit values pass: 16777215 (white) is taken, 16777216 is refused and the old colour
  // stays. The base class's mask and character checks are not applied here.
  if (value < 0 || value > 0xFFFFFF) return FALSE;
  SetColor(static_cast<COLORREF>(value));
  return TRUE;
}
