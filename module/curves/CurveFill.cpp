/*
 * Saves and loads one curve fill and builds the symbol it is drawn with. The archive holds a
 * version tag and then the fields in a fixed order, which both branches of Serialize must keep
 * alike.
 */
#include "module/curves/CurveFill.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Archive.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserException.h"
#include "suite/plotbase/PlotBaseIds.h"

IMPLEMENT_SERIAL(CCurveFill, CObject, 0)

const char kFillLeftEdge[] = "LEDG";
const char kFillRightEdge[] = "REDG";
const char CCurveFill::kVersion[] = "3.0   ";

namespace {
// The edge names that older records stored.
const char kOldLeftEdge[] = "左边界";
const char kOldRightEdge[] = "右边界";
constexpr int kLastPattern = 255;
}  // namespace

LOGSYMBOL CCurveFill::GetLogSymbol(int pattern) const {
  // A pattern outside the range takes the nearest end: -1 becomes 0 and 300 becomes 255.
  return MakeLogSymbol("LITH", std::clamp(pattern, 0, kLastPattern), m_ForeColor, m_BackColor, m_BkMode);
}

void CCurveFill::Serialize(CArchive& ar) {
  const VersionTag own = kVersion;
  if (ar.IsStoring()) {
    ar << own;
    ar << static_cast<DWORD>(m_ForeColor) << m_Pattern << m_FillSide << static_cast<DWORD>(m_BackColor);
    ar << static_cast<std::int32_t>(m_BkMode);
    ar << m_Description << m_PatternCurve << m_Source << m_Target;
    return;
  }
  VersionTag stored;
  ar >> stored;
  // Refused before any field is read, because a later layout may differ; the exception ends the
  // load here.
  if (stored > own) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  // Read through locals of the same widths the storing branch casts to, so the bytes line up.
  DWORD fore = 0, back = 0;
  std::int32_t mode = 1;
  ar >> fore >> m_Pattern >> m_FillSide >> back >> mode;
  m_ForeColor = fore;
  m_BackColor = back;
  m_BkMode = mode;
  ar >> m_Description >> m_PatternCurve >> m_Source >> m_Target;
  if (m_Target == kOldLeftEdge) m_Target = kFillLeftEdge;
  else if (m_Target == kOldRightEdge) m_Target = kFillRightEdge;
}
