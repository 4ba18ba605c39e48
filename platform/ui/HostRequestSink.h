#pragma once
// Requests the module sends to its host's main window (WM_USER + 2, a code
// and a record). Delivery is synchronous: the host has handled the request
// when the send returns.
#include <functional>
#include <vector>

#include "platform/ui/WinMessages.h"

constexpr UINT WM_HOST_REQUEST = WM_USER + 2;

class IHostRequestSink {
 public:
  virtual ~IHostRequestSink() = default;
  virtual LRESULT OnHostRequest(WPARAM code, LPARAM record) = 0;
};

IHostRequestSink* AfxGetHostRequestSink();
void AfxSetHostRequestSink(IHostRequestSink* sink);

// Test sink: records (code, record) and runs a callback inside the call, so
// a test can look at files while the host "handles" the request.
class CRecordingRequestSink : public IHostRequestSink {
 public:
  struct Request {
    WPARAM code;
    LPARAM record;
  };
  CRecordingRequestSink();  // installs itself
  ~CRecordingRequestSink() override;
  CRecordingRequestSink(const CRecordingRequestSink&) = delete;
  CRecordingRequestSink& operator=(const CRecordingRequestSink&) = delete;

  LRESULT OnHostRequest(WPARAM code, LPARAM record) override;
  std::function<void(WPARAM code, LPARAM record)> onRequest;
  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  IHostRequestSink* m_previous;
  std::vector<Request> m_requests;
};
