#include "hosts/cli/host/CliMessageBox.h"

CCliMessageBox::CCliMessageBox(std::ostream& err) : m_err(err), m_previous(CMessageBoxService::GetHost()) {
  CMessageBoxService::SetHost(this);
}

CCliMessageBox::~CCliMessageBox() {
  if (CMessageBoxService::GetHost() == this) CMessageBoxService::SetHost(m_previous);
}

int CCliMessageBox::Show(const MessageBoxRequest& request) {
  std::string text = request.text;
  // One line per box: a terminal reader takes line breaks inside a box for separate messages.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  m_err << "corvane: " << text << '\n';
  m_shown.push_back(request.text);
  return DefaultMessageBoxAnswer(request.flags);
}
