/*
 * Writes and reads the body of a plot document and handles its creation, opening and clearing.
 * Serialize covers both directions, and StoreTo and LoadFrom run it over memory, so a file and a
 * memory copy share one layout. The order of the fields is the format: the storing and loading
 * branches must change together. A new or opened document starts with an empty undo history when
 * it is also a CUndo.
 */
#include <filesystem>

#include "platform/core/DrawingLimits.h"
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
  // Tested before any other field is read, so a body with a later layout is refused while the page
  // and the object list are still untouched.
  if (tag > VersionTag(kBodyVersion)) {
    AfxMessageBox(IDS_NEWER_VERSION, MB_ICONEXCLAMATION);
    AfxThrowUserException();
  }
  CRect page;
  std::int32_t landscape = 0, unit = 0, scaleIndex = 0, factor = 100;
  ar >> page >> m_nLeftMargin >> m_nTopMargin >> m_nBottomMargin;
  ar >> landscape >> unit >> scaleIndex >> m_DepthScale >> factor;
  corvane::RequireDrawable(ar, {page});
  corvane::RequireWithin(ar, {m_DepthScale}, CDrawObj::kMaxDepthScale);
  m_bLandscape = landscape;
  m_nDepthUnit = unit;
  m_nDepthScaleIndex = scaleIndex;
  m_nScaleFactor = factor;
  CDocument* saved = ar.m_pDocument;
  // While the objects are read the archive points at this document; the caller's pointer is put
  // back after the loop.
  ar.m_pDocument = this;
  const DWORD count = ar.ReadCount(1);
  for (DWORD i = 0; i < count; ++i) {
    CDrawObj* obj = nullptr;
    ar >> obj;
    if (obj) AddObj(obj);
  }
  ar.m_pDocument = saved;
  // The page waits in a local until here, so SetRect runs with the object list complete.
  SetRect(page);
}

BOOL CDraxelDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  ComputePageSize();
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->ResetHistory();
  return TRUE;
}

BOOL CDraxelDoc::OnOpenDocument(const char* lpszPathName) {
  if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
  // A freshly read plot starts a new undo history.
  if (auto* undo = dynamic_cast<CUndo*>(this)) undo->ResetHistory();
  return TRUE;
}

void CDraxelDoc::DeleteContents() {
  // Views and the gesture state may still point at objects, so both let go before the list deletes
  // them.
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

// Loading appends to the object list and does not empty it, so a caller that wants a replacement
// clears the document first.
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
