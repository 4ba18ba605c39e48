/*
 * Stores and loads fonts, pens and symbols, with the archive's direction choosing the branch. Both
 * branches must list the fields in the same order and width, since no tags separate them. Loading
 * fills a local record and assigns it last, so the caller's record stays whole if a read throws.
 */
#include "suite/drawres/LogRecordArchive.h"

#include <string>

#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"

void SerializeLogFont(CArchive& ar, LOGFONT& font) {
  if (ar.IsStoring()) {
    ar << font.lfHeight << font.lfWidth << font.lfEscapement << font.lfOrientation << font.lfWeight;
    ar << font.lfItalic << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision
       << font.lfClipPrecision << font.lfQuality << font.lfPitchAndFamily;
    ar.WriteCountedString(corvane::FromField(font.lfFaceName, LF_FACESIZE));
    return;
  }
  LOGFONT read;
  ar >> read.lfHeight >> read.lfWidth >> read.lfEscapement >> read.lfOrientation >> read.lfWeight;
  ar >> read.lfItalic >> read.lfUnderline >> read.lfStrikeOut >> read.lfCharSet >> read.lfOutPrecision >>
      read.lfClipPrecision >> read.lfQuality >> read.lfPitchAndFamily;
  const std::string face = ar.ReadCountedString();
  corvane::CopyToField(read.lfFaceName, LF_FACESIZE, face);
  // Limits the loaded values before they reach the caller; the pen below gets the same treatment.
  corvane::ClampToDrawable(read);
  font = read;
}

void SerializeLogPen(CArchive& ar, LOGPEN& pen) {
  if (ar.IsStoring()) {
    // The style is written as a DWORD, and loading reads it through a DWORD local so that the
    // widths match.
    ar << static_cast<DWORD>(pen.lopnStyle) << pen.lopnWidth.x << pen.lopnWidth.y << pen.lopnColor;
    return;
  }
  LOGPEN read;
  DWORD style = 0;
  ar >> style >> read.lopnWidth.x >> read.lopnWidth.y >> read.lopnColor;
  read.lopnStyle = style;
  corvane::ClampToDrawable(read);
  pen = read;
}

void SerializeLogSymbol(CArchive& ar, LOGSYMBOL& symbol) {
  if (ar.IsStoring()) {
    ar.WriteCountedString(symbol.lsGroup.str());
    // Index and mode go out as 32-bit integers whatever the size of int, and come back through
    // locals of that type.
    ar << static_cast<std::int32_t>(symbol.lsIndex) << symbol.lsForeColor << symbol.lsBackColor
       << static_cast<std::int32_t>(symbol.lsMode);
    return;
  }
  LOGSYMBOL read;
  read.lsGroup = ar.ReadCountedString();
  std::int32_t index = 0;
  std::int32_t mode = 0;
  ar >> index >> read.lsForeColor >> read.lsBackColor >> mode;
  read.lsIndex = index;
  read.lsMode = mode;
  symbol = read;
}
