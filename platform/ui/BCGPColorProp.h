#pragma once
// A colour item of the property grid: its value is the COLORREF; the
// picker may offer an "Other..." button and an automatic colour.
#include "platform/ui/BCGPProp.h"

class CPalette;

class CBCGPColorProp : public CBCGPProp {
 public:
  CBCGPColorProp(const CString& strName, COLORREF color, CPalette* pPalette = nullptr, const char* lpszDescr = nullptr,
                 DWORD_PTR dwData = 0);

  COLORREF GetColor() const { return static_cast<COLORREF>(GetValue().AsLong()); }
  void SetColor(COLORREF color) { SetValue(CPropValue(color)); }
  void EnableOtherButton(const char* lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
  void EnableAutomaticButton(const char* lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
  const CString& GetOtherLabel() const { return m_strOther; }
  const CString& GetAutomaticLabel() const { return m_strAutomatic; }
  COLORREF GetAutomaticColor() const { return m_colorAutomatic; }
  // The picker's choice of its automatic button: the automatic colour.
  void ChooseAutomatic() { SetColor(m_colorAutomatic); }

  // The colour as text: the decimal COLORREF, read back the same way.
  CString FormatProperty() override;
  BOOL TextToVar(const CString& strText) override;

 private:
  CString m_strOther;
  CString m_strAutomatic;
  COLORREF m_colorAutomatic = 0;
};
