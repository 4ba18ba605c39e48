/*
 * Reads and writes the chart document's body, loads and saves it as a template, derives page
 * length and depth range from the content, and refreshes objects when a data file changes.
 * Serialize handles both directions and must keep the same field order in each. The template
 * methods change the magic for the length of one call and put back the state a template must not
 * alter. The update handlers gather the matching objects first and then let RefreshFound re-read
 * them.
 */
#include "suite/chartframe/SembrinDoc.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Archive.h"
#include "platform/core/DrawingLimits.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/core/UserException.h"
#include "platform/os/Printer.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/TableObj.h"
#include "suite/plotbase/TextObj.h"
#include "suite/wellbase/WellBase.h"

IMPLEMENT_DYNCREATE(CSembrinDoc, CDraxelDoc)

const char CSembrinDoc::kChartVersion[] = "1.0   ";
// Eleven characters, the count Serialize writes and compares; the terminating null is not stored.
const char CSembrinDoc::kTemplateMagic[] = "QUENDAR CPF";

CWellNameEntry::CWellNameEntry(const char* path, CPtrArray* zones) : m_WellName(path), m_pZones(zones) {}

CWellNameEntry::~CWellNameEntry() {
  if (!m_pZones) return;
  // The array holds untyped pointers and does not delete what they point to, so each record is
  // deleted before the array itself.
  for (INT_PTR i = 0; i < m_pZones->GetSize(); ++i) delete static_cast<ZONE_RANGE*>((*m_pZones)[i]);
  delete m_pZones;
}

const ZONE_RANGE* CWellNameEntry::GetZone(int i) const {
  if (i < 0 || i >= GetZoneCount()) return nullptr;
  return static_cast<const ZONE_RANGE*>((*m_pZones)[i]);
}

CSembrinDoc::CSembrinDoc() = default;
CSembrinDoc::~CSembrinDoc() = default;

// ---- the body -----------------------------------------------------------

void CSembrinDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.Write(m_Magic, 11);
    ar << VersionTag(kChartVersion);
    CDraxelDoc::Serialize(ar);
    ar.WriteCount(static_cast<DWORD>(m_WellNames.size()));
    for (const auto& entry : m_WellNames) {
      ar << entry->m_WellName;
      ar.WriteCount(static_cast<DWORD>(entry->GetZoneCount()));
      for (int i = 0; i < entry->GetZoneCount(); ++i) {
        const ZONE_RANGE* zone = entry->GetZone(i);
        ar << zone->m_Key << zone->m_Top << zone->m_Bottom;
      }
    }
    return;
  }
  char magic[11];
  ar.Read(magic, 11);
  // Checked before the objects and the well list are touched, so a file of another kind leaves
  // both as they were. The message names the archive's file, or the document's path when there is
  // none.
  if (std::memcmp(magic, m_Magic, 11) != 0) {
    const CString name = ar.GetFile() ? ar.GetFile()->GetFilePath() : GetPathName();
    AfxMessageBox(IDS_BAD_MAGIC, MB_ICONEXCLAMATION, name.IsEmpty() ? GetPathName().c_str() : name.c_str());
    AfxThrowUserException();
  }
  VersionTag tag;
  ar >> tag;
  // Equal and older versions are read on; only a newer one is refused.
  if (tag > VersionTag(kChartVersion)) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  CDraxelDoc::Serialize(ar);
  // The body's list replaces the one in memory.
  RemoveAllWellNames();
  // A well is at least an empty path and a zero count.
  const DWORD wells = ar.ReadCount(2);
  for (DWORD w = 0; w < wells; ++w) {
    CString path;
    ar >> path;
    // A zone is at least an empty key and two doubles.
    const DWORD zones = ar.ReadCount(17);
    auto* list = zones ? new CPtrArray : nullptr;
    // The entry owns the list before any zone is read, so an exception further down frees the list
    // and the zones already in it.
    auto entry = std::make_unique<CWellNameEntry>(path, list);
    for (DWORD i = 0; i < zones; ++i) {
      auto* zone = new ZONE_RANGE;
      // Added before its fields are read, for the same reason: a failed read must not leave the
      // record without an owner.
      list->Add(zone);
      ar >> zone->m_Key >> zone->m_Top >> zone->m_Bottom;
      corvane::RequireWithin(ar, {zone->m_Top, zone->m_Bottom}, CDrawObj::kMaxPlotDepth);
    }
    // The entry joins the document only once all its zones have been read and checked. Wells
    // completed before a later failure stay in the list.
    m_WellNames.push_back(std::move(entry));
  }
}

BOOL CSembrinDoc::IsChartTemplatePath(const char* path) {
  return path && corvane::EqualsNoCase(corvane::SplitPath(path).extension, ".sbt");
}

namespace {
// The document's magic for the duration of a template's reading or writing.
class CMagicScope {
 public:
  // The magic is copied into a string before SetMagic replaces it. The destructor puts it back
  // however the scope is left, including early returns and exceptions.
  CMagicScope(CDraxelDoc& doc, bool chartTemplate) : m_doc(doc), m_saved(doc.GetMagic()) {
    if (chartTemplate) doc.SetMagic(CSembrinDoc::kTemplateMagic);
  }
  ~CMagicScope() { m_doc.SetMagic(m_saved.c_str()); }
  CMagicScope(const CMagicScope&) = delete;
  CMagicScope& operator=(const CMagicScope&) = delete;

 private:
  CDraxelDoc& m_doc;
  std::string m_saved;
};
}  // namespace

BOOL CSembrinDoc::SaveTemplateFile(const char* path) {
  CMagicScope magic(*this, IsChartTemplatePath(path));
  // Saving may change the modified flag, but writing a template does not save the document itself,
  // so the earlier value is set again whether or not the write succeeded.
  const BOOL modified = IsModified();
  const BOOL saved = OnSaveDocument(path);
  SetModifiedFlag(modified);
  return saved;
}

BOOL CSembrinDoc::LoadTemplateFile(const char* path, int flag) {
  if (!FileExist(path)) return FALSE;
  CMagicScope magic(*this, IsChartTemplatePath(path));
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
  CWellNameList kept;
  // The well list is moved aside because both DeleteContents and Serialize empty m_WellNames.
  // After the swap back, kept holds whatever wells the template brought, and they are freed on
  // return.
  kept.swap(m_WellNames);
  // With any other flag the present objects are not cleared here before the template is read.
  if (flag == 1) DeleteContents();
  BOOL loaded = FALSE;
  try {
    CQndArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    loaded = TRUE;
  } catch (const CUserException&) {
    // The magic and version checks in Serialize show their message before throwing, so nothing
    // more is shown here.
    file.Abort();
  } catch (const std::exception&) {
    file.Abort();
  }
  // A template carries no data files: the document keeps its own list.
  m_WellNames.swap(kept);
  // A failed load may leave half the objects, so they are cleared. The base version is called by
  // name because this class's override would also drop the well list just restored.
  if (!loaded && flag == 1) CDraxelDoc::DeleteContents();
  return loaded;
}

CString CSembrinDoc::GetDefaultTemplatePath() {
  CString dir;
  if (!GetOstranTemplateDir(dir)) return {};
  const CMethodInfor& method = GetMethodInfor();
  // Without an extension from the method the file is default.cvt, inside the method's own template
  // folder.
  const CString ext = method.m_TemplateExt.IsEmpty() ? CString("cvt") : method.m_TemplateExt;
  return CString(corvane::JoinPath(corvane::JoinPath(dir.str(), method.m_TemplateFolder.str()), "default." + ext.str()));
}

BOOL CSembrinDoc::LoadDefaultTemplate() {
  const CString path = GetDefaultTemplatePath();
  return !path.IsEmpty() && LoadTemplateFile(path, 1);
}

// ---- wells --------------------------------------------------------------

void CSembrinDoc::AddWellName(const char* file, CPtrArray* zones) {
  // A null file is stored as an empty path.
  m_WellNames.push_back(std::make_unique<CWellNameEntry>(file ? file : "", zones));
}

void CSembrinDoc::RemoveAllWellNames() { m_WellNames.clear(); }

int CSembrinDoc::SetWellZoneInfor() {
  if (m_WellNames.empty()) return 1;
  // Only the first well counts; its path goes to every text and table object, and further wells
  // are ignored.
  const CString& path = m_WellNames.front()->m_WellName;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) {
    CDrawObj* obj = m_ObjList.GetNextObj(pos);
    if (auto* text = dynamic_cast<CTextObj*>(obj)) text->SetWellName(path);
    else if (auto* table = dynamic_cast<CTableObj*>(obj)) table->SetWellName(path);
  }
  return 1;
}

BOOL CSembrinDoc::OpenWellTemplate(const char* path) { return OnOpenDocument(path); }

BOOL CSembrinDoc::GetInitDepth(const char* file, double& top, double& bottom) {
  CLogIO io(file);
  if (!file || !io.Open(VOK_OPEN_READ)) return FALSE;
  bool found = false;
  char name[64] = {};
  for (int index = io.FindObjectName(name, 0, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE); index >= 0;
       index = io.FindObjectName(name, index + 1, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE)) {
    tagVOK_CURVE curve{};
    const int handle = io.OpenCurve(name);
    // continue still runs the loop's step, so the search moves on from index + 1 and a curve that
    // will not open is skipped.
    if (handle <= 0) continue;
    if (io.GetCurveInfo(handle, curve) && curve.bottom >= curve.top) {
      // The first usable curve sets the range and later ones widen it: 100 to 500 and 300 to 900
      // give 100 to 900. A curve whose bottom lies above its top is left out, and when none is
      // usable the caller's values stay untouched.
      top = found ? std::min<double>(top, curve.top) : curve.top;
      bottom = found ? std::max<double>(bottom, curve.bottom) : curve.bottom;
      found = true;
    }
    io.CloseCurve(handle);
  }
  return found ? TRUE : FALSE;
}

// ---- page ---------------------------------------------------------------

CRect CSembrinDoc::GetUnionRect() {
  CRect united;
  POSITION pos = m_ObjList.GetHeadPosition();
  while (pos) united |= m_ObjList.GetNextObj(pos)->GetMaxRect();
  // Returning the page origin rather than 0, 0 lets SetSize measure an empty page from where the
  // page starts.
  if (united.IsRectEmpty()) {
    const CPoint origin = GetPageOrigin();
    return CRect(origin.x, origin.y, origin.x, origin.y);
  }
  return united;
}

void CSembrinDoc::SetSize() {
  int length = kDefaultPageLength;
  if (auto page = PrinterService::Printer().DefaultPrinterPage(); page && page->pixelsPerInchY > 0)
    length = MulDiv(m_bLandscape ? page->physicalWidth : page->physicalHeight, 100, page->pixelsPerInchY);
  const int minimum = m_bDocMode ? length / 2 : length;
  // With a printer page of 1100 units, objects ending at 700 and a margin of 50, a bound plot gets
  // max(750, 550) = 750 and a template max(750, 1100) = 1100.
  const int bottom = std::max<int>(GetUnionRect().bottom + m_nBottomMargin, minimum);
  // An unchanged bottom returns early, so calling this repeatedly neither redraws the views nor
  // marks the document modified.
  if (bottom == m_PageRect.bottom) return;
  CRect page = m_PageRect;
  page.bottom = bottom;
  SetRect(page);
  UpdateAllViews(nullptr, HINT_OBJECT_RESIZED);
  SetModifiedFlag(TRUE);
}

// ---- data updates -------------------------------------------------------

void CSembrinDoc::RefreshFound(CQndObList& found) {
  POSITION pos = found.GetHeadPosition();
  while (pos) {
    CDrawObj* obj = found.GetNextObj(pos);
    if (auto* text = dynamic_cast<CTextObj*>(obj)) text->RefreshData();
    else if (auto* table = dynamic_cast<CTableObj*>(obj)) table->RefreshData();
  }
  // One update serves all the refreshed objects, and none is sent when nothing matched.
  if (!found.IsEmpty()) UpdateAllViews(nullptr, HINT_DATA_REREAD);
}

void CSembrinDoc::OnWellDataUpdate(const char* file) {
  // A template is not bound to data, so updates matter only in document mode.
  if (!m_bDocMode || !file) return;
  CQndObList found;
  FindWell(found, file);
  RefreshFound(found);
}

void CSembrinDoc::OnVokObjectUpdate(const char* file, const char* object, int kind) {
  if (!m_bDocMode || !file) return;
  CQndObList found;
  FindVokObject(found, file, object, kind);
  RefreshFound(found);
}

void CSembrinDoc::DeleteContents() {
  CDraxelDoc::DeleteContents();
  RemoveAllWellNames();
}
