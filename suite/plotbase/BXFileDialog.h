#pragma once
// BXFileDialog: the suite's file dialog: the framework's open/save dialog
// with its title, initial folder and filters kept by the dialog itself.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/FileDialog.h"

class BXFileDialog : public CFileDialog {
 public:
  // flags as the framework's (0x1006 for opening: hide read-only, overwrite
  // prompt, file must exist); filter "label|pattern|...||".
  BXFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
               DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST,
               const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

  void SetTitle(const char* title);
  void SetInitialDir(const char* dir);
  // A filter text from (label, pattern) pairs.
  static CString MakeFilter(const std::vector<std::pair<CString, CString>>& pairs);
  // Characters a chosen path may have.
  static constexpr DWORD kMaxPath = 260;

  INT_PTR DoModal() override;

 private:
  CString m_strTitle;
  CString m_strInitialDir;
};
