/*
 * Shows the toolkit's file dialog for a framework request: flags become style bits, filters one
 * wildcard string, and the chosen path gets the default extension when saving. A cancelled dialog
 * answers nullopt.
 */
#include "hosts/gui/host/GuiFileDialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/filedlg.h>

#include "platform/core/PathUtil.h"

std::string CGuiFileDialog::Wildcard(const FileDialogRequest& request) {
  std::string wildcard;
  for (const auto& [label, pattern] : request.filters) {
    // The filters ("Text", "*.txt") and ("All", "*.*") become "Text|*.txt|All|*.*".
    if (!wildcard.empty()) wildcard += '|';
    wildcard += label + '|' + pattern;
  }
  return wildcard.empty() ? "*" : wildcard;
}

std::string CGuiFileDialog::WithDefaultExtension(const std::string& path, const FileDialogRequest& request) {
  if (request.open || request.defExt.empty()) return path;
  if (!corvane::SplitPath(path).extension.empty()) return path;
  // The extension may come with or without its dot: "dat" and ".dat" both turn "out" into
  // "out.dat".
  const std::string ext = request.defExt.front() == '.' ? request.defExt.substr(1) : request.defExt;
  return path + "." + ext;
}

std::optional<std::string> CGuiFileDialog::Run(const FileDialogRequest& request) {
  long style = request.open ? wxFD_OPEN : wxFD_SAVE;
  if (request.open && (request.flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
  if (!request.open && (request.flags & OFN_OVERWRITEPROMPT)) style |= wxFD_OVERWRITE_PROMPT;
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  const wxString title = request.title.empty() ? wxString(request.open ? "Open" : "Save As")
                                               : wxString::FromUTF8(request.title);
  wxFileDialog dialog(parent, title, wxString::FromUTF8(request.initialDir), wxString::FromUTF8(request.fileName),
                      wxString::FromUTF8(Wildcard(request)), style);
  if (!request.filters.empty()) {
    // The request counts filters from 1, the toolkit from 0. With three filters, 2 selects index
    // 1, 0 falls back to index 0 and 9 is held at index 2.
    dialog.SetFilterIndex(std::max(0, std::min(request.filterIndex, static_cast<int>(request.filters.size())) - 1));
  }
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return WithDefaultExtension(dialog.GetPath().utf8_string(), request);
}
