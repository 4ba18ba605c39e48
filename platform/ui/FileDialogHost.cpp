/*
 * Hands out the installed dialog host, or a shared scripted one that replays queued answers when
 * none is set.
 */
#include "platform/ui/FileDialogHost.h"

namespace {
IFileDialogHost* g_host = nullptr;
}

CScriptedFileDialog& AfxScriptedFileDialog() {
  static CScriptedFileDialog scripted;
  return scripted;
}

IFileDialogHost& AfxFileDialogHost() { return g_host ? *g_host : AfxScriptedFileDialog(); }
void AfxSetFileDialogHost(IFileDialogHost* host) { g_host = host; }

std::optional<std::string> CScriptedFileDialog::Run(const FileDialogRequest& request) {
  // Recorded before the answer is looked up, so cancelled runs show up too.
  m_shown.push_back(request);
  if (m_answers.empty()) return std::nullopt;
  auto answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}
