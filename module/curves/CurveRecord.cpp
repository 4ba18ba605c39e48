// The curve's record: after the depth-indexed object's, its tag again, its
// fills and its style fields, later fields read only from records new
// enough to hold them.
#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>

#include "module/curves/CurveObj.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/QndArchive.h"

namespace {
// The unit and fill fonts and the eleven style fields came after this tag,
const VersionTag kStyleSince = "3.0   ";
// the fill pen after this one,
const VersionTag kFillPenSince = "3.01  ";
// and the value format after this one.
const VersionTag kFormatSince = "3.02  ";

void Write32(CArchive& ar, int value) { ar << static_cast<std::int32_t>(value); }

int Read32(CArchive& ar) {
  std::int32_t value = 0;
  ar >> value;
  return value;
}

// A value format holds one conversion of a double ("%8.3f") and plain text
// (a "%%" for a per cent sign): a record's format is handed to the C
// formatting functions, which another conversion would make read what was
// never passed.
bool IsValueFormat(const std::string& format) {
  static const std::regex kOneConversion(R"(([^%]|%%)*%[-+ #0]*[0-9]{0,3}(\.[0-9]{1,3})?[fFeEgG]([^%]|%%)*)");
  return format.size() <= 64 && std::regex_match(format, kOneConversion);
}

// Colours stored as -1 (none) load as black.
COLORREF ReadColour(CArchive& ar) {
  DWORD colour = 0;
  ar >> colour;
  return colour == 0xFFFFFFFFu ? 0 : colour;
}
}  // namespace

void CCurveObj::Serialize(CArchive& ar) {
  CVokDrawObj::Serialize(ar);
  const VersionTag stored = SerializeVersion(ar, m_Version);
  if (ar.IsStoring()) {
    Write32(ar, static_cast<int>(m_FillCurves.size()));
    for (CCurveFill* fill : m_FillCurves) fill->Serialize(ar);
    Write32(ar, m_bFillInHead);
    ar << m_CurveOperation;
    Write32(ar, m_bHandEdit);
    ar << m_ScaleType << m_SecondScale << m_LineStyle << m_LineWidth;
    ar << static_cast<DWORD>(m_LineColor);
    SerializeLogFont(ar, m_ScaleFont);
    SerializeLogFont(ar, m_UnitFont);
    SerializeLogFont(ar, m_FillFont);
    for (int value : {m_ScaleHeadStyle, m_bScaleInFill, m_SymbolType, m_SymbolRadius, m_bStick, m_bLine, m_bPoints,
                      m_ValueMethod, m_SymbolPenWidth})
      Write32(ar, value);
    ar << static_cast<DWORD>(m_SymbolPenColor) << static_cast<DWORD>(m_SymbolFillColor);
    SerializeLogPen(ar, m_FillPen);
    ar << m_ValueFormat;
    return;
  }
  if (CDraxelDoc* doc = ArchiveDocument(ar)) m_pDocument = doc;
  RemoveAllFillCurve();
  const int fills = Read32(ar);
  for (int i = 0; i < fills; ++i) {
    auto fill = std::make_unique<CCurveFill>();
    fill->Serialize(ar);
    fill->m_pCurve = this;
    m_FillCurves.push_back(fill.release());
  }
  m_bFillInHead = Read32(ar);
  ar >> m_CurveOperation;
  m_bHandEdit = Read32(ar);
  ar >> m_ScaleType >> m_SecondScale >> m_LineStyle >> m_LineWidth;
  m_LineColor = ReadColour(ar);
  SerializeLogFont(ar, m_ScaleFont);
  if (stored > kStyleSince) {
    SerializeLogFont(ar, m_UnitFont);
    SerializeLogFont(ar, m_FillFont);
    for (int* field : {&m_ScaleHeadStyle, &m_bScaleInFill, &m_SymbolType, &m_SymbolRadius, &m_bStick, &m_bLine,
                       &m_bPoints, &m_ValueMethod, &m_SymbolPenWidth})
      *field = Read32(ar);
    m_SymbolPenColor = ReadColour(ar);
    m_SymbolFillColor = ReadColour(ar);
  }
  if (stored > kFillPenSince) SerializeLogPen(ar, m_FillPen);
  if (stored > kFormatSince) {
    CString format;
    ar >> format;
    if (IsValueFormat(format.str())) m_ValueFormat = format;
  }
  // Sizes and widths as a device draws them.
  corvane::RequireDrawable(ar, {m_SymbolRadius});
  m_SymbolPenWidth = std::clamp(m_SymbolPenWidth, 0, corvane::kMaxPenWidth);
  m_LineWidth = static_cast<WORD>(std::min<int>(m_LineWidth, corvane::kMaxPenWidth));
  m_DrawLeft = m_LeftValue;
  m_DrawRight = m_RightValue;
  InitVokObject();
}
