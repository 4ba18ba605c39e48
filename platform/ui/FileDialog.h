#pragma once
// The common open/save file dialog, run through the file-dialog host.
#include "platform/core/String.h"
#include "platform/ui/FileDialogHost.h"

class CWnd;

struct OPENFILENAME {
  DWORD Flags = 0;
  DWORD nFilterIndex = 1;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD nMaxFile = 260;
};

class CFileDialog {
 public:
  // The filter is "label|pattern|label|pattern||", as the framework takes it.
  CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* lpszFilter = nullptr,
              CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;

  virtual INT_PTR DoModal();  // IDOK or IDCANCEL
  CString GetPathName() const { return m_strPath; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  // The request the host is given (after m_ofn's settings).
  FileDialogRequest BuildRequest() const;

  OPENFILENAME m_ofn;

 private:
  BOOL m_bOpen;
  CString m_strDefExt;
  CString m_strFileName;
  CString m_strFilter;
  CString m_strPath;
};
