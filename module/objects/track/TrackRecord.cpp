/*
 * Reads and writes the track's record. Most fields pass through small helpers that test the
 * archive's direction, so one sequence of calls fixes the order for both saving and loading. The
 * track's own fields come first, then its grid, then the depth ticks, and last the fields that
 * depend on the stored version. StoredWellName chooses the form in which the data file's name is
 * saved.
 */
#include <cstdint>

#include "module/objects/base/VokDrawObj.h"
#include "module/objects/grid/GridObj.h"
#include "module/objects/track/RecordFields.h"
#include "module/objects/track/TrackObj.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/PathUtil.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/QndArchive.h"

namespace {
using corvane::record::Int;

// Fields that later versions added.
const VersionTag kDepthTypeSince = "3.05  ";
const VersionTag kRealDepthSince = "3.06  ";
// A well's data file in the document's folder, or below it, is stored by name.
const char kDocumentFolderToken[] = "#\\";

// Goes through a 32-bit integer both ways, so the stored size does not depend on how COLORREF is
// declared.
void Colour(CArchive& ar, COLORREF& value) {
  if (ar.IsStoring()) {
    ar << static_cast<std::uint32_t>(value);
    return;
  }
  std::uint32_t stored = 0;
  ar >> stored;
  value = stored;
}

void Word(CArchive& ar, WORD& value) {
  if (ar.IsStoring()) ar << static_cast<std::uint16_t>(value);
  else ar >> value;
}

void Rect(CArchive& ar, CRect& value) {
  if (ar.IsStoring()) ar << value;
  else ar >> value;
}

void Text(CArchive& ar, CString& value) {
  if (ar.IsStoring()) ar << value;
  else ar >> value;
}
}  // namespace

// Gives the name to write and leaves m_WellName as it is. For a well in a document C:\w\a.*, the
// file C:\w\a.vok is returned in full, while C:\w\b.vok becomes #\b.vok.
CString CTrackObj::StoredWellName() const {
  if (IsWell()) {
    const std::string path = m_WellName.str();
    const std::string documentPath = m_pDocument ? m_pDocument->GetPathName().str() : std::string();
    const std::string namesake = corvane::ReplaceExtension(documentPath, ".vok");
    if (corvane::PathEqualsNoCase(path, namesake)) return m_WellName;
    if (corvane::StartsWith(namesake, corvane::FolderOf(path)))
      return CString(kDocumentFolderToken + corvane::FileTitle(path) + ".vok");
    return m_WellName;
  }
  // A track that is not a well looks up its ancestors for the nearest well. If both names match,
  // ignoring case, kNoWellName is stored instead; the break keeps wells further up out of the
  // comparison.
  for (const CDrawObj* p = m_pParentObj; p; p = p->GetParentObj()) {
    const auto* well = p->IsWell() ? dynamic_cast<const CTrackObj*>(p) : nullptr;
    if (!well) continue;
    if (corvane::EqualsNoCase(m_WellName.str(), well->m_WellName.str())) return CString(kNoWellName);
    break;
  }
  return m_WellName;
}

// The order of the calls is the record's format, since no field is labelled. A field added in the
// middle would shift all that follow it when an older record is read; new ones belong at the end
// behind a version test.
void CTrackObj::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  const VersionTag stored = SerializeVersion(ar, m_Version);
  const bool docMode = ArchiveDocMode(ar, m_pDocument);
  const bool storing = ar.IsStoring();
  SerializeLogPen(ar, m_FramePen);
  Rect(ar, m_TitleRect);
  Int(ar, m_bShowTitle);
  Text(ar, m_Title);
  Colour(ar, m_TitleTextColor);
  SerializeLogFont(ar, m_TitleFont);
  SerializeLogSymbol(ar, m_TitleFill);
  Rect(ar, m_DepthRect);
  Int(ar, m_bShowDepth);
  Word(ar, m_nDepthTrackPos);
  Word(ar, m_nDepthLabelPos);
  Text(ar, m_DepthTitle);
  Colour(ar, m_DepthTitleColor);
  SerializeLogFont(ar, m_DepthTitleFont);
  Colour(ar, m_DepthLabelColor);
  SerializeLogFont(ar, m_DepthLabelFont);
  Word(ar, m_nGridDepthStep);
  SerializeLogSymbol(ar, m_DepthFill);
  Rect(ar, m_HeadRect);
  SerializeLogSymbol(ar, m_HeadFill);
  Rect(ar, m_ClientRect);
  SerializeLogSymbol(ar, m_ClientFill);
  // A template carries neither a data file nor a depth range.
  if (docMode) {
    if (storing) ar << StoredWellName() << m_TopDepth << m_BottomDepth;
    else ar >> m_WellName >> m_TopDepth >> m_BottomDepth;
  } else if (!storing) {
    // Loading a template resets the name, so one held earlier does not survive; the two depths
    // keep the values they had.
    m_WellName = kNoWellName;
  }
  Rect(ar, m_VertVokRect);
  Rect(ar, m_HoriVokRect);
  Rect(ar, m_TrackRect);
  Int(ar, m_bAutoArrangle);
  // The codes are stored in the order of this list, the reserved one included, so the list must
  // not be rearranged.
  for (WORD* code : {&m_HoriVokHoriArrangle, &m_HoriVokHoriAlign, &m_HoriVokVertArrangle, &m_HoriVokVertAlign,
                     &m_VertVokHoriArrangle, &m_VertVokVertAlign, &m_TrackHoriArrangle, &m_nReservedCode})
    Word(ar, *code);
  Int(ar, m_bHeadHeightAuto);
  Int(ar, m_bChildTrackHeadHeightAuto);
  Int(ar, m_bAlignChildTrackHeadHeight);
  if (!storing) {
    // These checks run on loading only, before the old grid is deleted and before more of the
    // record is read.
    corvane::RequireDrawable(ar, {m_TitleRect, m_DepthRect, m_HeadRect, m_ClientRect, m_VertVokRect, m_HoriVokRect,
                                  m_TrackRect});
    corvane::RequireWithin(ar, {m_TopDepth, m_BottomDepth}, kMaxPlotDepth);
    // A loaded track builds a fresh grid for the record to fill.
    delete m_pGridObj;
    m_pGridObj = new CGridObj;
    m_pGridObj->m_pTrack = this;
    m_pGridObj->SetDepC(m_DepC);
  } else if (!m_pGridObj) {
    // Loading always reads a grid at this point, so a track saved without one first gets a grid
    // built from its client area and depth range.
    m_pGridObj = new CGridObj(m_ClientRect, m_TopDepth, m_BottomDepth, GRID_SCALE_LINEAR);
    m_pGridObj->m_pTrack = this;
  }
  m_pGridObj->Serialize(ar);
  for (int& tick : m_nDepthTick) Int(ar, tick);
  for (int& length : m_nDepthTickLen) Int(ar, length);
  if (!storing)
    corvane::RequireDrawable(ar, {m_nDepthTick[0], m_nDepthTick[1], m_nDepthTick[2], m_nDepthTickLen[0],
                                  m_nDepthTickLen[1], m_nDepthTickLen[2]});
  for (LOGPEN& pen : m_DepthTickPen) SerializeLogPen(ar, pen);
  // Saving writes both fields whatever the version. On loading, a record tagged "3.05  " supplies
  // the depth type but not the real-depth flag, which then keeps its present value.
  if (storing || stored >= kDepthTypeSince) Int(ar, m_nDepthType);
  if (storing || stored >= kRealDepthSince) Int(ar, m_bRealDepth);
}
