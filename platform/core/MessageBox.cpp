/*
 * Sends message boxes through one process-wide host pointer. Both AfxMessageBox overloads build a
 * request and pass it to CMessageBoxService::Show, which asks the host or, with none set, picks an
 * answer from the button bits. The service does not own the host, so a host must be unset before
 * it is destroyed.
 */
#include "platform/core/MessageBox.h"

namespace {
IMessageBoxHost* g_host = nullptr;
}

int DefaultMessageBoxAnswer(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    default:
      return IDOK;
  }
}

void CMessageBoxService::SetHost(IMessageBoxHost* host) { g_host = host; }
IMessageBoxHost* CMessageBoxService::GetHost() { return g_host; }

int CMessageBoxService::Show(const MessageBoxRequest& request) {
  return g_host ? g_host->Show(request) : DefaultMessageBoxAnswer(request.flags);
}

int AfxMessageBox(const char* text, UINT flags) {
  MessageBoxRequest request;
  request.text = text ? text : "";
  request.flags = flags;
  return CMessageBoxService::Show(request);
}

int AfxMessageBox(UINT stringId, UINT flags, const char* argument) {
  MessageBoxRequest request;
  request.stringId = stringId;
  request.flags = flags;
  CString format;
  format.LoadString(stringId);
  // An empty argument still counts and is substituted; only null leaves the text as loaded.
  if (argument) {
    request.argument = argument;
    request.text = FormatPercent1(format, argument).str();
  } else {
    request.text = format.str();
  }
  return CMessageBoxService::Show(request);
}

CScriptedMessageBox::CScriptedMessageBox() : m_previous(CMessageBoxService::GetHost()) {
  CMessageBoxService::SetHost(this);
}

// Puts back the host found at construction, so nested scripted boxes must be destroyed in reverse
// order.
CScriptedMessageBox::~CScriptedMessageBox() { CMessageBoxService::SetHost(m_previous); }

int CScriptedMessageBox::Show(const MessageBoxRequest& request) {
  m_shown.push_back(request);
  if (m_answers.empty()) return DefaultMessageBoxAnswer(request.flags);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}
