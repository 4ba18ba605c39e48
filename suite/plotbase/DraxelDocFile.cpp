#include <filesystem>

#include "platform/core/MemFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/core/UserException.h"
#include "platform/ui/FrameworkIds.h"
#include "suite/plotbase/DraxelDoc.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "suite/plotbase/QndArchive.h"
#include "suite/plotbase/Undo.h"

namespace {
// The body's own version, so that its layout can grow.
const char kBodyVersion[] = "1.0   ";
}  // namespace

void CDraxelDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << VersionTag(kBodyVersion);
    ar << m_PageRect << m_nLeftMargin << m_nTopMargin << m_nBottomMargin;
    ar << static_cast<std::int32_t>(m_bLandscape) << static_cast<std::int32_t>(m_nDepthUnit);
    ar << static_cast<std::int32_t>(m_nDepthScaleIndex) << m_DepthScale << static_cast<std::int32_t>(m_nScaleFactor);
    ar.WriteCount(static_cast<DWORD>(m_ObjList.GetCount()));
    POSITION pos = m_ObjList.GetHeadPosition();
    while (pos) ar.WriteObject(m_ObjList.GetNextObj(pos));
    return;
  }
  VersionTag tag;
  ar >> tag;
  if (tag > VersionTag(kBodyVersion)) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  CRect page;
  std::int32_t landscape = 0, unit = 0, scaleIndex = 0, factor = 100;
  ar >> page >> m_nLeftMargin >> m_nTopMargin >> m_nBottomMargin;
  ar >> landscape >> unit >> scaleIndex >> m_DepthScale >> factor;
  m_bLandscape = landscape;
  m_nDepthUnit = unit;
  m_nDepthScaleIndex = scaleIndex;
  m_nScaleFactor = factor;
  CDocument* saved = ar.m_pDocument;
  ar.m_pDocument = this;
  const DWORD count = ar.ReadCount(1);
  for (DWORD i = 0; i < count; ++i) {
    CDrawObj* obj = nullptr;
    ar >> obj;
    if (obj) AddObj(obj);
  }
  ar.m_pDocument = saved;
  SetRect(page);
}

BOOL CDraxelDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  ComputePageSize();
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->ResetHistory();
  return TRUE;
}

BOOL CDraxelDoc::OnOpenDocument(const char* lpszPathName) {
  CFile file;
  if (!lpszPathName || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
    AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
    return FALSE;
  }
  DeleteContents();
  try {
    CQndArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  } catch (const CUserException&) {
    // The reader has told the user already.
    file.Abort();
    DeleteContents();
    return FALSE;
  } catch (const std::exception&) {
    file.Abort();
    DeleteContents();
    AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->ResetHistory();
  return TRUE;
}

BOOL CDraxelDoc::OnSaveDocument(const char* lpszPathName) {
  const std::string target = lpszPathName ? lpszPathName : "";
  // Written beside the target first, so a failed save keeps the old file.
  const std::string temp = target + ".saving";
  CFile file;
  if (target.empty() || !file.Open(temp.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
    AfxMessageBox(framework_text::kFailedToSave, MB_ICONEXCLAMATION);
    return FALSE;
  }
  bool written = false;
  try {
    CQndArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    file.Close();
    written = true;
  } catch (const CUserException&) {
    file.Abort();
  } catch (const std::exception&) {
    file.Abort();
    AfxMessageBox(framework_text::kFailedToSave, MB_ICONEXCLAMATION);
  }
  std::error_code ec;
  if (written) std::filesystem::rename(temp, target, ec);
  if (!written || ec) {
    std::filesystem::remove(temp, ec);
    if (written) AfxMessageBox(framework_text::kFailedToSave, MB_ICONEXCLAMATION);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDraxelDoc::DeleteContents() {
  DeselectInAllViews();
  CDrawObj::ResetGesture();
  m_ObjList.DeleteAllObjects();
}

void CDraxelDoc::StoreTo(std::vector<BYTE>& bytes) {
  CMemFile file(4096);
  {
    CQndArchive ar(&file, CArchive::store);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  }
  bytes = file.Detach();
}

void CDraxelDoc::LoadFrom(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CQndArchive ar(&file, CArchive::load);
  ar.m_pDocument = this;
  Serialize(ar);
  ar.Close();
}

BOOL CDraxelDoc::IsRestoreFile(const char* path) const {
  if (!path || !*path) return FALSE;
  if (!m_strRestorePath.IsEmpty() && corvane::PathEqualsNoCase(path, m_strRestorePath.str())) return TRUE;
  return corvane::EqualsNoCase(corvane::SplitPath(path).extension, ".rst");
}
