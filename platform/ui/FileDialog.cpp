/*
 * Collects the dialog's settings into a FileDialogRequest, lets the installed host run it and
 * keeps the chosen path for the getters. The request is built when DoModal runs, so changes to
 * m_ofn after construction still count. The name, extension and title are derived from the stored
 * path on each call.
 */
#include "platform/ui/FileDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd*)
    : m_bOpen(bOpenFileDialog), m_strDefExt(lpszDefExt), m_strFileName(lpszFileName), m_strFilter(lpszFilter) {
  m_ofn.Flags = dwFlags;
}

FileDialogRequest CFileDialog::BuildRequest() const {
  FileDialogRequest request;
  request.open = m_bOpen != FALSE;
  request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
  request.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
  request.fileName = m_strFileName.str();
  request.defExt = m_strDefExt.str();
  request.flags = m_ofn.Flags;
  request.filterIndex = static_cast<int>(m_ofn.nFilterIndex);
  // Pairs of label and pattern up to the empty entry.
  std::vector<std::string> parts;
  std::string part;
  for (char c : m_strFilter.str()) {
    if (c == '|') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // Keeps the last pattern of a filter that lacks the closing bars.
  if (!part.empty()) parts.push_back(part);
  // "Text|*.txt||" splits into "Text", "*.txt" and "", giving one pair; a label without a pattern
  // is dropped.
  for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) request.filters.emplace_back(parts[i], parts[i + 1]);
  return request;
}

INT_PTR CFileDialog::DoModal() {
  const auto chosen = AfxFileDialogHost().Run(BuildRequest());
  if (!chosen || chosen->empty()) return IDCANCEL;
  // A chosen path longer than the caller's buffer cannot be handed back.
  if (chosen->size() >= m_ofn.nMaxFile) return IDCANCEL;
  // Reached only on success, so a cancelled run leaves the earlier path in place.
  m_strPath = *chosen;
  return IDOK;
}

CString CFileDialog::GetFileName() const { return corvane::FileName(m_strPath.str()); }

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const { return corvane::FileTitle(m_strPath.str()); }
