/*
 * Adds to the framework's file dialog a title and folder it stores itself and a path length limit
 * checked after the dialog closes.
 */
#include "suite/plotbase/BXFileDialog.h"

#include "platform/core/MessageBox.h"

BXFileDialog::BXFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                           const char* lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {
  m_ofn.nMaxFile = kMaxPath;
  m_ofn.nFilterIndex = 1;
}

void BXFileDialog::SetTitle(const char* title) {
  m_strTitle = title ? title : "";
  // m_ofn only points at the text, so the member must hold it until the dialog has run.
  m_ofn.lpstrTitle = m_strTitle.IsEmpty() ? nullptr : m_strTitle.c_str();
}

void BXFileDialog::SetInitialDir(const char* dir) {
  m_strInitialDir = dir ? dir : "";
  m_ofn.lpstrInitialDir = m_strInitialDir.IsEmpty() ? nullptr : m_strInitialDir.c_str();
}

// One pair ("Text", "*.txt") gives "Text|*.txt||"; the last bar ends the list.
CString BXFileDialog::MakeFilter(const std::vector<std::pair<CString, CString>>& pairs) {
  CString filter;
  for (const auto& [label, pattern] : pairs) filter += label + "|" + pattern + "|";
  return filter + "|";
}

INT_PTR BXFileDialog::DoModal() {
  const INT_PTR result = CFileDialog::DoModal();
  // A longer path would not fit the caller's buffer.
  if (result == IDOK && GetPathName().GetLength() >= static_cast<int>(kMaxPath)) return IDCANCEL;
  return result;
}
