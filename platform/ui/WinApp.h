#pragma once
// CWinApp: the application object. It keeps the document templates, the
// main window, the recent-file list and the profile (in the settings store,
// under HKEY_CURRENT_USER\Software\<registry key>\<profile name>).
#include <vector>

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Cursor.h"

class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance();
  // Idle work: the main frame's bars are updated. FALSE: nothing more to do.
  virtual BOOL OnIdle(LONG lCount);

  virtual void AddDocTemplate(CDocTemplate* pTemplate);  // the application owns it
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  // The template that matches the path best opens it (an open document is
  // only shown again); nullptr when none could.
  virtual CDocument* OpenDocumentFile(const char* lpszFileName);
  virtual void AddToRecentFileList(const char* lpszPathName);
  const std::vector<CString>& GetRecentFiles() const { return m_recentFiles; }
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);

  // Profile.
  void SetRegistryKey(const char* lpszRegistryKey);
  CString GetProfileKey(const char* lpszSection) const;
  BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);
  CString GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault = nullptr);
  BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);
  UINT GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault);

  HCURSOR LoadStandardCursor(const char* lpszCursorName) const { return AfxLoadSystemCursor(lpszCursorName); }
  HCURSOR LoadCursor(UINT nIDResource) const { return AfxLoadModuleCursor(nIDResource); }

  // Runs a command as the host does: sent to the main window, then posted
  // messages are delivered and idle updates run. FALSE without a handler.
  BOOL RunCommand(UINT nID);
  // Delivers posted messages and runs idle time until nothing is left.
  void RunIdle();

  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  CWnd* m_pMainWnd = nullptr;
  CString m_pszAppName;
  CString m_pszExeName;
  CString m_pszRegistryKey;
  CString m_pszProfileName;
  UINT m_nMaxRecentFiles = 4;

 protected:
  afx_msg void OnFileNew();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadRecentFiles();
  void SaveRecentFiles();
  std::vector<CDocTemplate*> m_templates;
  std::vector<CString> m_recentFiles;
  bool m_recentLoaded = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
