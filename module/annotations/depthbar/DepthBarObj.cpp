// The depth bar's members, record, creation and sheet.
#include "module/annotations/depthbar/DepthBarObj.h"

#include <cstdint>

#include "module/annotations/depthbar/DepthBarBase.h"
#include "module/objects/base/VokSheetPages.h"
#include "module/objects/track/RecordFields.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/Archive.h"
#include "suite/drawres/CSPropertySheet.h"
#include "suite/drawres/LogRecordArchive.h"

IMPLEMENT_SERIAL(CDepthBarObj, CDepthZoneObj, 0)

const char CDepthBarObj::kVersion[] = "3.04  ";

namespace {
// Fields the record gained after each tag: before "3.02  " an old text and
// number stood first; the depth type came with "3.03  ", the real-depth
// flag with "3.04  ".
const VersionTag kOldFieldsUntil = "3.02  ";
const VersionTag kDepthTypeSince = "3.03  ";
const VersionTag kRealDepthSince = "3.04  ";
// The label height of a new bar, and the sample of its label font record.
constexpr int kLabelHeight = -10;
const char kLabelSample[] = "1234";
constexpr COLORREF kFontBackground = 0xFFFFFF;
}  // namespace

CDepthBarObj::CDepthBarObj() {
  m_ClassName = "CDepthBarObj";
  m_Version = kVersion;
  m_AliasName.LoadString(kAliasStringId);
  m_nObjType = 2;
  m_nDrawDirect = VOK_DRAW_VERTICAL;
  // The labels start from the head's font, running downward.
  m_DepthScale.lfLabelFont = m_HeadFont;
  m_DepthScale.lfLabelFont.lfHeight = kLabelHeight;
  m_DepthScale.lfLabelFont.lfEscapement = kDownwardEscapement;
}

int CDepthBarObj::CreateObj(const char* path, const char* name, const CRect& rect, CDrawObj* parent, CDraxelDoc* doc) {
  const int result = CDepthZoneObj::CreateObj(path, name, rect, parent, doc);
  PlaceHead(rect.TopLeft(), kHeadWidth, kHeadHeight);
  return result;
}

int CDepthBarObj::HitTest(CDraxelView* view, const CPoint& point) {
  // The bar moves and sizes as a whole: no zone code ever arises.
  return CVokDrawObj::HitTest(view, point);
}

void CDepthBarObj::Serialize(CArchive& ar) {
  CDepthZoneObj::Serialize(ar);
  const VersionTag stored = SerializeVersion(ar, m_Version);
  DEPTH_SCALE& s = m_DepthScale;
  if (!ar.IsStoring() && stored < kOldFieldsUntil) {
    CString oldText;
    std::int32_t oldNumber = 0;
    ar >> oldText >> oldNumber;
  }
  std::int32_t colour = static_cast<std::int32_t>(s.crLabelColor);
  corvane::record::Int(ar, colour);
  s.crLabelColor = static_cast<COLORREF>(colour);
  corvane::record::Int(ar, s.nLabelPos);
  for (int& interval : s.nTick) corvane::record::Int(ar, interval);
  for (int& length : s.nTickLen) corvane::record::Int(ar, length);
  if (ar.IsStoring() || stored >= kDepthTypeSince) corvane::record::Int(ar, s.nDepthType);
  if (ar.IsStoring() || stored >= kRealDepthSince) corvane::record::Int(ar, s.bRealDepth);
  SerializeLogFont(ar, s.lfLabelFont);
  for (LOGPEN& pen : s.TickPen) SerializeLogPen(ar, pen);
}

int CDepthBarObj::Properties(CDraxelView* view) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCSPropertySheet sheet(kAliasStringId, nullptr);
  CVokSheetPages pages(*this);
  CDepthBarBase scalePage(this);
  pages.AddLeading(sheet);
  sheet.AddPage(&scalePage);
  pages.AddHeadFont(IDS_TRACK_DEPTH_TITLE_FONT);
  const int labelRecord = pages.Fonts().AddFont(IDS_TRACK_DEPTH_LABEL_FONT, kLabelSample, m_DepthScale.lfLabelFont,
                                                m_DepthScale.crLabelColor, 1, kFontBackground);
  pages.AddTrailing(sheet);
  const SheetStart start = BeginSheet();
  // The scale page writes its settings into the bar when OK closes the sheet.
  if (sheet.DoModal() != IDOK) return 0;
  pages.TakeHeadFont();
  if (m_nDrawDirect == VOK_DRAW_HORIZONTAL) m_HeadFont.lfEscapement = 0;
  m_DepthScale.crLabelColor = pages.Fonts().GetColor(labelRecord);
  m_DepthScale.lfLabelFont = pages.Fonts().GetLogFont(labelRecord);
  ApplySheet(view, start, pages.Placed(), GetMaxRect());
  return 1;
}
