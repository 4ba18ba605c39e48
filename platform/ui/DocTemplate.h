#pragma once
// Document templates: which document, frame and view classes make up one
// document type, and its strings ("\nName\nFile new\nFilter\n.ext\nTypeId\nType").
#include <vector>

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
  enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };

  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass);
  ~CDocTemplate() override;

  UINT GetResourceId() const { return m_nIDResource; }
  // The index-th part of the template string (resource m_nIDResource).
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
  void SetDocStrings(const char* strings) { m_strDocStrings = strings ? strings : ""; m_bStringsLoaded = true; }

  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
  // nullptr path: a new document. nullptr result: nothing was opened.
  virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
  virtual Confidence MatchDocType(const char* lpszPathName, CDocument*& rpDocMatch);

  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);
  POSITION GetFirstDocPosition() const;
  CDocument* GetNextDoc(POSITION& pos) const;
  int GetDocumentCount() const { return static_cast<int>(m_docList.size()); }
  // Asks every document to save, then closes them all; FALSE when one refused.
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);

  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;

 private:
  void LoadStrings() const;
  void Discard(CFrameWnd* frame, CDocument* doc);
  UINT m_nIDResource;
  mutable CString m_strDocStrings;
  mutable bool m_bStringsLoaded = false;
  std::vector<CDocument*> m_docList;
  int m_nUntitledCount = 0;
};

// Several documents of the type at once, each in its own child frame.
class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  using CDocTemplate::CDocTemplate;
};
