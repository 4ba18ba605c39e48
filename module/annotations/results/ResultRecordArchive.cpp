// The result's plot record, after the zone list's: placing, label font,
// pens, the zone table settings and the pattern fill. The record holds no
// zones; InitVokObject reads them from the data file after loading.
#include <cctype>
#include <cstdint>
#include <string_view>

#include "module/annotations/results/ResultObj.h"
#include "platform/core/Archive.h"
#include "platform/core/ArchiveException.h"
#include "suite/drawres/LogRecordArchive.h"

namespace {
const VersionTag kWidthSince = "3.02  ";
const VersionTag kShowOrderSince = "3.03  ";
const VersionTag kTableSettingsSince = "3.04  ";
const VersionTag kTitlesSince = "3.05  ";
// Records of 3.04 leave these switches as the table page could change them.
constexpr int kDepthValueItem = 3;
constexpr int kCurveValueItem = 4;
constexpr int kCurveValueStatistic = 8;
constexpr BYTE kFixedSwitch = 2;

bool IsDigits(std::string_view s, size_t most) {
  if (s.empty() || s.size() > most) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::int32_t ReadInt(CArchive& ar) {
  std::int32_t v = 0;
  ar >> v;
  return v;
}
}  // namespace

bool CResultObj::IsTableNumberFormat(const char* text) {
  const std::string_view format = text ? text : "";
  if (format.size() < 4 || format.front() != '%' || format.back() != 'f') return false;
  const std::string_view body = format.substr(1, format.size() - 2);
  const size_t dot = body.find('.');
  return dot != std::string_view::npos && IsDigits(body.substr(0, dot), 2) && IsDigits(body.substr(dot + 1), 2);
}

void CResultObj::Serialize(CArchive& ar) {
  CDepthZoneObj::Serialize(ar);
  const VersionTag stored = SerializeVersion(ar, m_Version);
  if (ar.IsStoring()) {
    ar << static_cast<std::int16_t>(m_nResultPos);
    ar << static_cast<DWORD>(m_LabelColor);
    SerializeLogFont(ar, m_LabelFont);
    ar << static_cast<std::int16_t>(m_nResultWidth);
    SerializeLogPen(ar, m_ResultPen);
    SerializeLogPen(ar, m_SymbolPen);
    SerializeLogPen(ar, m_InterlinePen);
    ar << static_cast<std::int32_t>(m_bUseList);
    ar << static_cast<std::int32_t>(m_bShowOrder);
    ar << m_strFormat;
    ar << static_cast<std::int32_t>(m_ColTitles.GetSize());
    for (const CString& title : m_ColTitles) ar << title;
    for (int i = 0; i < kSwitches; ++i)
      ar << static_cast<std::int32_t>(m_ItemShow[i]) << static_cast<std::int32_t>(m_StatShow[i]);
    ar << static_cast<std::int32_t>(m_bAverage);
    ar << m_dInterval;
    SerializeLogSymbol(ar, m_ResultFill);
    return;
  }
  std::int16_t position = 0;
  DWORD colour = 0;
  ar >> position >> colour;
  m_nResultPos = position;
  m_LabelColor = colour;
  SerializeLogFont(ar, m_LabelFont);
  if (stored >= kWidthSince) {
    std::int16_t width = 0;
    ar >> width;
    m_nResultWidth = width;
  }
  SerializeLogPen(ar, m_ResultPen);
  SerializeLogPen(ar, m_SymbolPen);
  const bool settings = stored >= kTableSettingsSince;
  if (settings) {
    SerializeLogPen(ar, m_InterlinePen);
    m_bUseList = ReadInt(ar);
  }
  if (stored >= kShowOrderSince) m_bShowOrder = ReadInt(ar);
  if (settings) {
    CString format;
    ar >> format;
    // The stored format becomes a printf format.
    m_strFormat = IsTableNumberFormat(format) ? format : CString(kDefaultFormat);
  }
  if (stored >= kTitlesSince) {
    // The switches are indexed by a title's position: no more titles than switches.
    const std::int32_t count = ReadInt(ar);
    if (count < 0 || count > kSwitches) AfxThrowArchiveException(CArchiveException::genericException);
    m_ColTitles.RemoveAll();
    for (std::int32_t i = 0; i < count; ++i) {
      CString title;
      ar >> title;
      m_ColTitles.Add(title);
    }
  }
  if (settings) ReadTableSettings(ar, stored);
  // The record holds no zones: they come from the data file.
  InitVokObject();
}

void CResultObj::ReadTableSettings(CArchive& ar, const VersionTag& stored) {
  for (int i = 0; i < kSwitches; ++i) {
    m_ItemShow[i] = static_cast<BYTE>(ReadInt(ar));
    m_StatShow[i] = static_cast<BYTE>(ReadInt(ar));
  }
  m_bAverage = ReadInt(ar);
  ar >> m_dInterval;
  SerializeLogSymbol(ar, m_ResultFill);
  if (stored < kTitlesSince) {
    m_ItemShow[kDepthValueItem] = kFixedSwitch;
    m_ItemShow[kCurveValueItem] = kFixedSwitch;
    m_StatShow[kCurveValueStatistic] = kFixedSwitch;
  }
}
