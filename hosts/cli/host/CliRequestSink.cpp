/*
 * Puts itself in place of the current host request sink for its lifetime and answers each request
 * with 0.
 */
#include "hosts/cli/host/CliRequestSink.h"

#include "suite/plotbase/MethodInfor.h"

CCliRequestSink::CCliRequestSink(std::ostream& err) : m_err(err), m_previous(AfxGetHostRequestSink()) {
  AfxSetHostRequestSink(this);
}

CCliRequestSink::~CCliRequestSink() {
  // A sink installed later stays in place.
  if (AfxGetHostRequestSink() == this) AfxSetHostRequestSink(m_previous);
}

LRESULT CCliRequestSink::OnHostRequest(WPARAM code, LPARAM record) {
  m_err << "corvane: host request " << code;
  // A zero record logs the code alone.
  if (const auto* method = reinterpret_cast<const CMethodInfor*>(record)) {
    if (!method->m_ProgramPath.IsEmpty()) m_err << " for " << method->m_ProgramPath.str();
  }
  m_err << " (not run by the command-line host)\n";
  return 0;
}
