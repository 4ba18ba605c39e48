#pragma once
// Requests the module sends to the main window (WM_USER + 2): a command-line
// host runs no processing method, so it logs each request on the error
// stream and answers that it was not carried out.
#include <ostream>

#include "platform/ui/HostRequestSink.h"

class CCliRequestSink : public IHostRequestSink {
 public:
  explicit CCliRequestSink(std::ostream& err);  // installs itself
  ~CCliRequestSink() override;
  CCliRequestSink(const CCliRequestSink&) = delete;
  CCliRequestSink& operator=(const CCliRequestSink&) = delete;

  LRESULT OnHostRequest(WPARAM code, LPARAM record) override;

 private:
  std::ostream& m_err;
  IHostRequestSink* m_previous;
};
