/*
 * Holds a document's path, title, modified flag and view list, and carries it through opening,
 * saving and closing. Save commands go through DoSave, which settles the path, then
 * OnSaveDocument, which writes a temporary file and commits it. Loading and saving both hand an
 * archive to Serialize. The view list governs lifetime: when the last view leaves and
 * m_bAutoDelete is set, OnChangedViewList starts OnCloseDocument, which ends by deleting the
 * object. Callers must therefore not touch the document after a call that may remove its last
 * view.
 */
#include "platform/ui/Document.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/core/VectorPosition.h"
#include "platform/core/UserException.h"
#include "platform/os/AtomicOutput.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialogHost.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
  ON_COMMAND(ID_FILE_SAVE, OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

// Breaks the links in both directions, so neither the remaining views nor the template keep a
// pointer to the destroyed document.
CDocument::~CDocument() {
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title) { m_strTitle = title ? title : ""; }

// Replaces the title too, with the file name part of the path. An empty path is never put on the
// recent-file list.
void CDocument::SetPathName(const char* path, BOOL bAddToMRU) {
  m_strPathName = path ? path : "";
  SetTitle(corvane::FileName(m_strPathName.str()).c_str());
  if (bAddToMRU && !m_strPathName.IsEmpty()) {
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
  }
}

void CDocument::AddView(CView* pView) {
  if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  const auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  // Cleared before the notification, because OnChangedViewList may delete this document.
  pView->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::OnChangedViewList() {
  // m_bClosing stops re-entry: while OnCloseDocument destroys frames, the departing views come
  // back through here, and a second close would delete the document twice.
  if (m_viewList.empty() && m_bAutoDelete && !m_bClosing) OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const { return corvane::FirstPosition(m_viewList); }

CView* CDocument::GetNextView(POSITION& pos) const { return corvane::NextAt(m_viewList, pos); }

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  const std::vector<CView*> views = m_viewList;  // a view may go away meanwhile
  for (CView* view : views) {
    // A view removed by an earlier OnUpdate is still in the copy but no longer in m_viewList, so
    // it is skipped. A null sender updates every view.
    if (view != pSender && std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end()) {
      view->OnUpdate(pSender, lHint, pHint);
    }
  }
}

// The title is left as it is; the template sets it before calling this.
BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

// The file is opened before the old contents are dropped, so a failed open leaves the document as
// it was. A failure while reading empties it instead. The path is not stored here; the caller does
// that on success.
BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
  CFile file;
  if (!lpszPathName || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
    AfxMessageBox(framework_text::kFailedToOpen, MB_ICONEXCLAMATION);
    return FALSE;
  }
  DeleteContents();
  try {
    // bNoFlushOnDelete keeps the archive's destructor from flushing when an exception unwinds past
    // it, so a complete run has to call Close itself.
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  } catch (const CUserException&) {
    // Already reported by whoever threw it.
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
  return TRUE;
}

namespace {
// The framework's message, with the system's reason when there is one.
void ReportSaveFailure(const std::string& reason) {
  std::string text = framework_text::kFailedToSave;
  if (!reason.empty()) text += "\n" + reason;
  AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

// An error code of 0 gives an empty reason, and ReportSaveFailure then shows the general message
// alone.
std::string ReasonOf(const CFileException& e) { return e.m_lOsError ? std::strerror(e.m_lOsError) : std::string(); }
}  // namespace

// Every failure returns before the modified flag is cleared, so the document still counts as
// unsaved and closing it asks again.
BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
  // Written beside the old file and put in its place only when whole: a
  // failed or interrupted save keeps the old one.
  CAtomicOutput output(lpszPathName ? lpszPathName : "");
  if (!output.IsOk()) {
    ReportSaveFailure(output.Error());
    return FALSE;
  }
  CFile file;
  CFileException openError;
  if (!file.Open(output.TempPath().c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive,
                 &openError)) {
    ReportSaveFailure(ReasonOf(openError));
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    // Every byte on the disk and the file closed, both checked, before it replaces the old one.
    ar.Close();
    file.Close();
  } catch (const CUserException&) {
    file.Abort();
    // Handled apart from other exceptions because it carries the system error code that ReasonOf
    // turns into text.
    return FALSE;
  } catch (const CFileException& e) {
    file.Abort();
    ReportSaveFailure(ReasonOf(e));
    return FALSE;
  } catch (const std::exception&) {
    file.Abort();
    ReportSaveFailure({});
    return FALSE;
  }
  std::string reason;
  if (!output.Commit(&reason)) {
    ReportSaveFailure(reason);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

// Closes without asking about unsaved changes; callers run SaveModified first. With m_bAutoDelete
// set the object must live on the heap, and it no longer exists on return.
void CDocument::OnCloseDocument() {
  m_bClosing = true;
  // Closing the frames destroys the views, which leave the list.
  while (!m_viewList.empty()) {
    CView* view = m_viewList.front();
    CFrameWnd* frame = view->GetParentFrame();
    if (frame) {
      frame->DestroyWindow();  // a frame the template made deletes itself
    } else {
      RemoveView(view);
    }
    // If destroying the frame did not take this view off the list, it is removed here; otherwise
    // the loop would meet the same view forever.
    if (!m_viewList.empty() && m_viewList.front() == view) m_viewList.erase(m_viewList.begin());
  }
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  // The question names the file if there is a path, else the title, else the untitled text.
  CString name = m_strPathName.IsEmpty() ? m_strTitle : CString(corvane::FileName(m_strPathName.str()));
  if (name.IsEmpty()) name = framework_text::kUntitled;
  MessageBoxRequest request;
  request.text = FormatPercent1(framework_text::kAskToSave, name).str();
  request.argument = name.str();
  request.flags = MB_YESNOCANCEL | MB_ICONQUESTION;
  switch (CMessageBoxService::Show(request)) {
    case IDYES:
      // Cancelling the file dialog or failing to write returns FALSE, which stops the close just
      // as Cancel does.
      return DoFileSave();
    case IDNO:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
  CString path = lpszPathName ? lpszPathName : "";
  // No path means the user is asked for one, with the title as the suggested name; dismissing the
  // dialog returns FALSE and writes nothing.
  if (path.IsEmpty()) {
    FileDialogRequest request;
    request.open = false;
    request.fileName = m_strTitle.str();
    request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (m_pDocTemplate) {
      CString ext, filter;
      m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
      m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
      if (!ext.IsEmpty()) {
        // The template's extension includes its dot, which the default extension must not: ".ext"
        // gives "ext" here and the pattern "*.ext" for the filter.
        request.defExt = ext.Mid(1).str();
        request.filters.emplace_back(filter.str(), "*" + ext.str());
      }
    }
    const auto chosen = AfxFileDialogHost().Run(request);
    if (!chosen) return FALSE;
    path = *chosen;
  }
  if (!OnSaveDocument(path)) return FALSE;
  // With bReplace FALSE the file is written but the document keeps its own path and title.
  if (bReplace) SetPathName(path);
  return TRUE;
}

// A document that has never had a path passes null, which makes DoSave ask for one.
BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.c_str()); }

// The document's own handlers come first; commands it does not take go on to its template, if it
// has one.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
  // OnCloseDocument may delete this object, so nothing may follow it here.
  if (SaveModified()) OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
// Null makes DoSave ask for a name even when the document already has a path.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
