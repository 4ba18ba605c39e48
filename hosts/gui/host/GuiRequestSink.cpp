/*
 * Answers requests sent to the main window by starting the program named in the method record,
 * with its data file as the argument. The sink puts itself in front of the previous one for its
 * lifetime.
 */
#include "hosts/gui/host/GuiRequestSink.h"

#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/os/ProcessLauncher.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"

namespace {

// The method's program with the data file it runs on (its record points to
// the path, or holds 0 when the card alone says what to do).
LRESULT StartMethod(const CMethodInfor& method) {
  CString binDir;
  GetOstranBinDir(binDir);
  ProcessStartRequest request;
  // A program path given relative to the program directory is resolved against binDir here; an
  // empty result is answered with 0 and no message.
  request.program = corvane::ToNativePath(corvane::ExpandProgramDir(method.m_ProgramPath.str(), binDir.str()));
  if (request.program.empty()) return 0;
  // m_Data holds an address as a number. When not 0 it must point to a zero-terminated path that
  // stays valid during this call; the path is copied into the arguments.
  if (method.m_Data) {
    const std::string dataFile(reinterpret_cast<const char*>(method.m_Data));
    if (!dataFile.empty()) request.args.push_back(corvane::ToNativePath(dataFile));
  }
  const ProcessStartResult result = ProcessService::Launcher().Start(request);
  if (!result.started) {
    AfxMessageBox(("Cannot start " + request.program + ".").c_str(), MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

}  // namespace

CGuiRequestSink::CGuiRequestSink() : m_previous(AfxGetHostRequestSink()) { AfxSetHostRequestSink(this); }

CGuiRequestSink::~CGuiRequestSink() {
  // The previous sink returns just when this one is still installed, so a sink set later is not
  // displaced.
  if (AfxGetHostRequestSink() == this) AfxSetHostRequestSink(m_previous);
}

LRESULT CGuiRequestSink::OnHostRequest(WPARAM code, LPARAM record) {
  const auto* method = reinterpret_cast<const CMethodInfor*>(record);
  // Checked before the code, so even a tool-started request needs a record to be answered with 1.
  if (!method) return 0;
  switch (code) {
    case HOST_REQUEST_TOOL_STARTED: return 1;
    case HOST_REQUEST_RUN_METHOD:
    case HOST_REQUEST_EDIT_METHOD_INPUT: return StartMethod(*method);
    default: return 0;
  }
}
