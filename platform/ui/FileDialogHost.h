#pragma once
// The common open/save file dialog as a host service; tests script answers.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

struct FileDialogRequest {
  bool open = true;
  std::string title;
  std::string initialDir;
  std::string fileName;  // preset name
  std::string defExt;
  std::vector<std::pair<std::string, std::string>> filters;  // (label, pattern)
  int filterIndex = 1;  // from 1
  DWORD flags = 0;
};

class IFileDialogHost {
 public:
  virtual ~IFileDialogHost() = default;
  // The chosen path, nullopt when cancelled.
  virtual std::optional<std::string> Run(const FileDialogRequest& request) = 0;
};

IFileDialogHost& AfxFileDialogHost();
void AfxSetFileDialogHost(IFileDialogHost* host);  // nullptr restores the scripted default

// Answers queued paths in order (nullopt = cancel); with none queued it cancels.
class CScriptedFileDialog : public IFileDialogHost {
 public:
  std::optional<std::string> Run(const FileDialogRequest& request) override;
  void QueueAnswer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
  const std::vector<FileDialogRequest>& Shown() const { return m_shown; }
  void Clear() { m_answers.clear(); m_shown.clear(); }

 private:
  std::deque<std::optional<std::string>> m_answers;
  std::vector<FileDialogRequest> m_shown;
};

// The scripted host in use when no other was installed.
CScriptedFileDialog& AfxScriptedFileDialog();
