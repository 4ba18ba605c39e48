// The well's archive record: its own part (magic, version, scale, switches,
// zone step), then the whole track record; and the fix-ups that find the
// data file and the template again after a plot was loaded.
#include <cstdint>
#include <cstring>

#include "module/objects/track/RecordFields.h"
#include "module/objects/well/WellObj.h"
#include "module/objects/well/WellPaths.h"
#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/core/UserException.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/wellbase/WellBase.h"

namespace {
using corvane::record::Int;

constexpr UINT kMagicSize = 11;
// Fields that later versions added, and the one that an older version carried.
const VersionTag kSkippedIntUntil = "3.03  ";
const VersionTag kTemplateNameSince = "3.08  ";
const VersionTag kShowTraceAfter = "3.0   ";
const VersionTag kZoneBarAfter = "3.01  ";
const VersionTag kTitleAlignAfter = "3.02  ";
const VersionTag kZoneStepSince = "3.10  ";
const char kDefaultTemplateFolder[] = "logplot";

int ReadInt(CArchive& ar) {
  std::int32_t stored = 0;
  ar >> stored;
  return stored;
}

double ReadDouble(CArchive& ar) {
  double stored = 0;
  ar >> stored;
  return stored;
}
}  // namespace

void CWellObj::Serialize(CArchive& ar) {
  const bool docMode = ArchiveDocMode(ar, m_pDocument);
  const char* magic = docMode ? kDocumentMagic : kTemplateMagic;
  if (ar.IsStoring()) {
    ar.Write(magic, kMagicSize);
    SerializeVersion(ar, kVersion);
    ar << m_TemplateName << m_DepthScale;
    ar << static_cast<std::int32_t>(m_nDepthScaleIndex) << static_cast<std::int32_t>(m_bShowTrace)
       << static_cast<std::int32_t>(m_bShowZoneBar) << static_cast<std::int32_t>(m_nTitleAlign);
    ar << m_ZoneStep;
  } else {
    char stored[kMagicSize] = {};
    ar.Read(stored, kMagicSize);
    if (std::memcmp(stored, magic, kMagicSize) != 0) {
      AfxMessageBox(IDS_BAD_MAGIC, MB_ICONEXCLAMATION, m_TemplateName.c_str());
      AfxThrowUserException();
    }
    const VersionTag tag = SerializeVersion(ar, kVersion);
    if (tag <= kSkippedIntUntil) ReadInt(ar);
    if (tag >= kTemplateNameSince || docMode) ar >> m_TemplateName;
    const double scale = ReadDouble(ar);
    const int scaleIndex = ReadInt(ar);
    corvane::RequireWithin(ar, {scale}, kMaxDepthScale);
    // A scale 1:N needs N above 0; a record without one keeps the well's.
    if (scale > 0) {
      m_DepthScale = scale;
      m_nDepthScaleIndex = scaleIndex;
    }
    if (tag > kShowTraceAfter) Int(ar, m_bShowTrace);
    if (tag > kZoneBarAfter) Int(ar, m_bShowZoneBar);
    else m_bShowZoneBar = 0;
    if (tag > kTitleAlignAfter) Int(ar, m_nTitleAlign);
    if (tag >= kZoneStepSince) {
      const double step = ReadDouble(ar);
      corvane::RequireWithin(ar, {step}, kMaxPlotDepth);
      if (docMode && step > 0) m_ZoneStep = step;
    }
  }
  // The track part begins with the well's own tag, as every class's part
  // carries the most-derived class's version.
  CTrackObj::Serialize(ar);
  if (ar.IsLoading()) FixUpAfterLoad(ArchiveDocument(ar) ? ArchiveDocument(ar) : m_pDocument);
}

void CWellObj::FixUpAfterLoad(CDraxelDoc* doc) {
  if (!doc || doc->GetPathName().IsEmpty()) return;
  std::string reference = doc->GetPathName().str();
  if (doc->IsRestoreFile(reference.c_str()) && !doc->m_strRestorePath.IsEmpty())
    reference = doc->m_strRestorePath.str();
  const WellDocumentPlace place = LocateWellDocument(reference);
  if (doc->m_bDocMode == 0) return;
  CString templateDir;
  if (!FileExist(m_TemplateName) && GetOstranTemplateDir(templateDir)) {
    CString folder = doc->GetMethodInfor().m_TemplateFolder;
    if (folder.IsEmpty()) folder = kDefaultTemplateFolder;
    m_TemplateName = CString(corvane::WithTrailingSeparator(templateDir.str()) + folder.str() + "/" +
                             corvane::FileName(m_TemplateName.str()));
  }
  const std::string stored = m_WellName.str();
  const size_t tokenSize = std::strlen(kWellFolderToken);
  if (stored.size() > tokenSize && stored.compare(0, tokenSize, kWellFolderToken) == 0) {
    SetChildWellName(this, ResolveWellFolderPath(place, stored.substr(tokenSize)).c_str());
  } else if (FileExist(stored.c_str())) {
    SetChildWellName(this, stored.c_str());
  } else {
    CTrackObj::SetWellName(ResolveMissingWellPath(place, stored).c_str());
  }
  InitWellTrace();
  AttachCard();
}
