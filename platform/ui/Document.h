#pragma once
// CDocument: a document with its path, title, modified flag and views; it
// loads and saves itself through the archive and Serialize.
#include <vector>

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* title);
  const CString& GetPathName() const { return m_strPathName; }
  // Sets the path (and the title from its file name); bAddToMRU also puts
  // it on the application's recent-file list.
  virtual void SetPathName(const char* path, BOOL bAddToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // Views, in the order they were added.
  virtual void AddView(CView* pView);
  void RemoveView(CView* pView);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& pos) const;
  int GetViewCount() const { return static_cast<int>(m_viewList.size()); }
  // OnUpdate of every view but the sender.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);

  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* lpszPathName);
  // Writes a sibling file first and replaces the document only when all of
  // it was written, so a failed save never destroys the previous file.
  virtual BOOL OnSaveDocument(const char* lpszPathName);
  virtual void OnCloseDocument();
  // The save-before-close question: Yes saves (and goes on only when the
  // save worked), No discards, Cancel stops the close.
  virtual BOOL SaveModified();
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);
  virtual BOOL DoFileSave();
  virtual void OnChangedViewList();
  // A document is deleted with its last view when this is set.
  BOOL m_bAutoDelete = TRUE;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  afx_msg void OnFileClose();
  afx_msg void OnFileSave();
  afx_msg void OnFileSaveAs();
  DECLARE_MESSAGE_MAP()

 private:
  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  BOOL m_bModified = FALSE;
  bool m_bClosing = false;
  std::vector<CView*> m_viewList;
};
