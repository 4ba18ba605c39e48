/*
 * Holds the one current request sink; the recording sink swaps itself in and restores its
 * predecessor.
 */
#include "platform/ui/HostRequestSink.h"

namespace {
IHostRequestSink* g_sink = nullptr;
}

IHostRequestSink* AfxGetHostRequestSink() { return g_sink; }
void AfxSetHostRequestSink(IHostRequestSink* sink) { g_sink = sink; }

CRecordingRequestSink::CRecordingRequestSink() : m_previous(g_sink) { g_sink = this; }
// Nested recorders must go in reverse order, or a destroyed one is installed again.
CRecordingRequestSink::~CRecordingRequestSink() { g_sink = m_previous; }

LRESULT CRecordingRequestSink::OnHostRequest(WPARAM code, LPARAM record) {
  m_requests.push_back(Request{code, record});
  if (onRequest) onRequest(code, record);
  return 0;
}
