/*
 * Stores or loads a font record field by field, in one order that both branches must share.
 */
#include "suite/plotbase/PlotArchive.h"

#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/String.h"

void SerializePlotFont(CArchive& ar, LOGFONT& font) {
  if (ar.IsStoring()) {
    ar << font.lfHeight << font.lfWidth << font.lfEscapement << font.lfOrientation << font.lfWeight;
    ar << font.lfItalic << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision
       << font.lfClipPrecision << font.lfQuality << font.lfPitchAndFamily;
    ar << std::string(font.lfFaceName);
    return;
  }
  ar >> font.lfHeight >> font.lfWidth >> font.lfEscapement >> font.lfOrientation >> font.lfWeight;
  ar >> font.lfItalic >> font.lfUnderline >> font.lfStrikeOut >> font.lfCharSet >> font.lfOutPrecision >>
      font.lfClipPrecision >> font.lfQuality >> font.lfPitchAndFamily;
  std::string face;
  ar >> face;
  // The stored name can be longer than the fixed field, so the copy is given LF_FACESIZE.
  corvane::CopyToField(font.lfFaceName, LF_FACESIZE, face);
  // Only a loaded font is clamped, since its numbers come from the archive.
  corvane::ClampToDrawable(font);
}
