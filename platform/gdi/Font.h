#pragma once
#include "platform/core/GdiRecords.h"
#include "platform/gdi/GdiObject.h"

class CFont : public CGdiObject {
 public:
  CFont() : CGdiObject(GdiObjectType::Font) {}

  BOOL CreateFontIndirect(const LOGFONT* logFont);
  // The framework's point-size form: height in tenths of a point at 72 units per inch.
  BOOL CreatePointFont(int pointSizeTenths, const char* faceName);
  int GetLogFont(LOGFONT* logFont) const;
  const LOGFONT& Desc() const { return m_font; }

 private:
  LOGFONT m_font;
};
