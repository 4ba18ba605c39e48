/*
 * Fills a font from a LOGFONT record, directly or from a point size, and copies it back out.
 */
#include "platform/gdi/Font.h"

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return FALSE;
  m_font = *logFont;
  m_font.lfFaceName[LF_FACESIZE - 1] = '\0';
  MarkCreated();
  return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName) {
  LOGFONT lf;
  // 120 tenths give -12; the division drops a remainder, so 125 does too.
  lf.lfHeight = -(pointSizeTenths / 10);
  lf.SetFaceName(faceName ? faceName : "");
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
  if (!logFont || !IsCreated()) return 0;
  *logFont = m_font;
  return static_cast<int>(sizeof(LOGFONT));
}
