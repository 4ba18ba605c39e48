#pragma once
// Requests the module sends to the main window (WM_USER + 2): running or
// editing the document's processing method starts the method's program
// with the process well's data file; a started sibling tool needs nothing more.
#include "platform/ui/HostRequestSink.h"

class CGuiRequestSink : public IHostRequestSink {
 public:
  CGuiRequestSink();  // installs itself
  ~CGuiRequestSink() override;
  CGuiRequestSink(const CGuiRequestSink&) = delete;
  CGuiRequestSink& operator=(const CGuiRequestSink&) = delete;

  // 1 when the request was carried out.
  LRESULT OnHostRequest(WPARAM code, LPARAM record) override;

 private:
  IHostRequestSink* m_previous;
};

// Request codes.
constexpr WPARAM HOST_REQUEST_TOOL_STARTED = 5;
constexpr WPARAM HOST_REQUEST_RUN_METHOD = 6;
constexpr WPARAM HOST_REQUEST_EDIT_METHOD_INPUT = 7;
