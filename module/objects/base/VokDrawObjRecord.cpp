/*
 * Saves and loads the object's own fields after those of the base class. The format has no field
 * names, so both branches must keep the same order. The stored version tells whether the final
 * show-head flag is present.
 */
#include "module/objects/base/VokDrawObj.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/QndArchive.h"

namespace {
// The show-head flag came after this tag.
const VersionTag kShowHeadSince = "3.0   ";
}  // namespace

void CVokDrawObj::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  const VersionTag stored = SerializeVersion(ar, m_Version);
  const bool docMode = ArchiveDocMode(ar, m_pDocument);
  if (ar.IsStoring()) {
    ar << m_Unit;
    ar << m_HeadRect;
    ar << m_TopDepth << m_BottomDepth << m_Step;
    ar << m_LeftValue << m_RightValue;
    // A template stores a placeholder name, which keeps the field in its place for the reader.
    ar << (docMode ? m_WellName : CString(kNoWellName));
    ar << m_VokObjName << m_AliasName;
    ar << static_cast<DWORD>(m_HeadTextColor);
    SerializeLogFont(ar, m_HeadFont);
    SerializeLogPen(ar, m_HeadPen);
    SerializeLogSymbol(ar, m_HeadFill);
    ar << static_cast<std::int32_t>(m_nDrawDirect);
    ar << static_cast<std::int32_t>(m_bShowHead);
    return;
  }
  // The depths are read into locals and checked first, so the members change only after the checks
  // and only in document mode.
  double top = 0, bottom = 0;
  DWORD color = 0;
  std::int32_t direction = 0;
  ar >> m_Unit;
  ar >> m_HeadRect;
  ar >> top >> bottom >> m_Step;
  corvane::RequireDrawable(ar, {m_HeadRect});
  corvane::RequireWithin(ar, {top, bottom, m_Step}, kMaxPlotDepth);
  // A template carries no depth range: the object keeps its own.
  if (docMode) {
    m_TopDepth = top;
    m_BottomDepth = bottom;
  }
  ar >> m_LeftValue >> m_RightValue;
  corvane::RequireFinite(ar, {m_LeftValue, m_RightValue});
  ar >> m_WellName >> m_VokObjName >> m_AliasName;
  ar >> color;
  m_HeadTextColor = color;
  SerializeLogFont(ar, m_HeadFont);
  SerializeLogPen(ar, m_HeadPen);
  SerializeLogSymbol(ar, m_HeadFill);
  ar >> direction;
  m_nDrawDirect = direction;
  // The comparison is strict: a record tagged exactly 3.0 or older has no flag, and m_bShowHead
  // keeps its value.
  if (stored > kShowHeadSince) {
    std::int32_t showHead = 1;
    ar >> showHead;
    m_bShowHead = showHead;
  }
}
