/*
 * Creates documents with their frames and views from three runtime classes, and keeps the list of
 * open documents of one type. OpenDocumentFile drives the work: it creates and registers a
 * document, builds a frame around it, loads or initialises the contents, and only then runs the
 * initial update. The list does not own its documents: each one removes itself through
 * RemoveDocument when destroyed, and the clean-up code relies on this to tell whether a document
 * still exists.
 */
#include "platform/ui/DocTemplate.h"

#include <algorithm>

#include "platform/core/PathUtil.h"
#include "platform/core/VectorPosition.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass), m_nIDResource(nIDResource) {}

// Documents may outlive the template; clearing their back pointer keeps their destructors from
// calling RemoveDocument on a destroyed object.
CDocTemplate::~CDocTemplate() {
  for (CDocument* doc : m_docList) doc->SetDocTemplate(nullptr);
}

void CDocTemplate::LoadStrings() const {
  if (m_bStringsLoaded) return;
  m_strDocStrings.LoadString(m_nIDResource);
  // Set whether or not the resource was found, so loading is tried once. SetDocStrings sets the
  // same flag, which keeps its text from being overwritten here.
  m_bStringsLoaded = true;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  LoadStrings();
  const std::string& all = m_strDocStrings.str();
  size_t start = 0;
  // Each pass skips one newline-ended part. In "\nName\nFile new", docName (1) skips the newline
  // at 0, so start is 1 and the result is "Name". An empty part still returns TRUE; FALSE means
  // the string has too few parts.
  for (int i = 0; i < index; ++i) {
    const size_t nl = all.find('\n', start);
    if (nl == std::string::npos) {
      rString.Empty();
      return FALSE;
    }
    start = nl + 1;
  }
  const size_t end = all.find('\n', start);
  rString = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  CObject* made = m_pDocClass->CreateObject();
  // An object of another type is deleted rather than returned, and a null result takes the same
  // path. Only a real document is registered.
  auto* doc = dynamic_cast<CDocument*>(made);
  if (!doc) {
    delete made;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (!m_pFrameClass) return nullptr;
  CObject* made = m_pFrameClass->CreateObject();
  auto* frame = dynamic_cast<CFrameWnd*>(made);
  if (!frame) {
    delete made;
    return nullptr;
  }
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  // With a main window the new frame becomes its child; without an application or main window it
  // is created top-level.
  CWnd* parent = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
  // The frame deletes itself only once it exists: a creation that fails
  // destroys the window on the way out, and the frame is deleted here.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | (parent ? WS_CHILD : 0), parent, &context)) {
    if (frame->m_hWnd) frame->DestroyWindow();
    delete frame;
    return nullptr;
  }
  frame->m_bAutoDelete = TRUE;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::Discard(CFrameWnd* frame, CDocument* doc) {
  // The frame takes its views, and the document goes with its last view;
  // a document left without views is deleted here.
  frame->DestroyWindow();
  // Membership in the list is the test for life: a document deleted with its last view has already
  // left it. The pointer is only compared here, not followed, until it is found.
  if (std::find(m_docList.begin(), m_docList.end(), doc) != m_docList.end()) delete doc;
}

CDocument* CDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  // If a failing frame takes its view with it, the document's view list becomes empty, and with
  // auto-delete on the document would delete itself before the delete below. The setting is
  // restored as soon as the frame attempt is over.
  const BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;  // the failed frame must not delete it
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    delete doc;
    return nullptr;
  }
  if (!lpszPathName) {
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name = framework_text::kUntitled;
    // The counter belongs to this template and rises before use, giving "Name1", then "Name2". A
    // number is used up even if OnNewDocument then fails.
    name.AppendFormat("%d", ++m_nUntitledCount);
    doc->SetTitle(name);
    if (!doc->OnNewDocument()) {
      Discard(frame, doc);
      return nullptr;
    }
  } else {
    if (!doc->OnOpenDocument(lpszPathName)) {
      Discard(frame, doc);
      return nullptr;
    }
    // Set only after a successful load, so a file that failed to open does not reach the
    // recent-file list from here.
    doc->SetPathName(lpszPathName);
  }
  InitialUpdateFrame(frame, doc, bMakeVisible);
  return doc;
}

// An open document with the same path wins over the extension test. With filterExt ".ext", the
// last four characters of the path are compared. Anything else is still yesAttemptForeign, so this
// version never turns a path down.
CDocTemplate::Confidence CDocTemplate::MatchDocType(const char* lpszPathName, CDocument*& rpDocMatch) {
  rpDocMatch = nullptr;
  const std::string path = lpszPathName ? lpszPathName : "";
  for (CDocument* doc : m_docList) {
    if (corvane::PathEqualsNoCase(doc->GetPathName().str(), path)) {
      rpDocMatch = doc;
      return yesAlreadyOpen;
    }
  }
  CString ext;
  if (GetDocString(ext, filterExt) && !ext.IsEmpty() && path.size() >= static_cast<size_t>(ext.GetLength()) &&
      corvane::EqualsNoCase(std::string_view(path).substr(path.size() - static_cast<size_t>(ext.GetLength())),
                            ext.str())) {
    return yesAttemptNative;
  }
  return yesAttemptForeign;
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
  if (std::find(m_docList.begin(), m_docList.end(), pDoc) != m_docList.end()) return;
  m_docList.push_back(pDoc);
  pDoc->SetDocTemplate(this);
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  std::erase(m_docList, pDoc);
  // The back pointer is cleared only if it still names this template, so a document already
  // attached to another one keeps that link.
  if (pDoc->GetDocTemplate() == this) pDoc->SetDocTemplate(nullptr);
}

POSITION CDocTemplate::GetFirstDocPosition() const { return corvane::FirstPosition(m_docList); }

CDocument* CDocTemplate::GetNextDoc(POSITION& pos) const { return corvane::NextAt(m_docList, pos); }

// Stops at the first document that refuses; earlier ones stay saved. Nothing is closed here, that
// is left to CloseAllDocuments.
BOOL CDocTemplate::SaveAllModified() {
  const auto docs = m_docList;
  for (CDocument* doc : docs) {
    if (!doc->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  while (!m_docList.empty()) {
    CDocument* doc = m_docList.front();
    doc->OnCloseDocument();
    // A document with auto-delete off survives OnCloseDocument and stays listed; dropping it here
    // lets the loop end.
    if (!m_docList.empty() && m_docList.front() == doc) m_docList.erase(m_docList.begin());
  }
}
