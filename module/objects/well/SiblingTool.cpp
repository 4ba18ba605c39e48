/*
 * Brings a tool's window to the front, or launches its program and reports the launch to the main
 * window. Start searches by title first and launches when no window is found; its record then
 * travels through SendHostRequest.
 */
#include "module/objects/well/SiblingTool.h"

#include "module/objects/track/TrackResourceIds.h"
#include "module/objects/well/WellResourceIds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/WindowFinder.h"
#include "platform/ui/HostRequestSink.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"

namespace corvane::sibling_tools {

void Start(UINT titleId, const char* program, const std::vector<std::string>& args) {
  const CString title = LoadModuleString(titleId);
  IWindowFinder& windows = WindowFinderService::Finder();
  if (const long window = windows.FindTopLevelWindow(title.str())) {
    // A minimised window has to be restored first, as bringing it to the foreground alone would
    // leave it an icon.
    if (windows.IsIconic(window)) windows.Restore(window);
    windows.BringToForeground(window);
    return;
  }
  CString binDir;
  if (!GetOstranBinDir(binDir)) return;
  ProcessStartRequest request;
  request.program = corvane::JoinPath(binDir.str(), program);
  request.args = args;
  request.startupWaitMs = kReadyWaitMs;
  const ProcessStartResult started = ProcessService::Launcher().Start(request);
  if (!started.started) {
    AfxMessageBox(IDS_TOOL_START_FAILED, MB_OK | MB_ICONSTOP, request.program.c_str());
    return;
  }
  // The record lives on the stack. That works because SendMessage returns after the host has
  // handled it; a host that needs it longer must copy it.
  CMethodInfor record("Quendar", "", "", "", "CDraxelDoc", "CDraxelView", "", "", -1, 0, 0);
  record.m_Title = title;
  record.m_ProgramPath = request.program;
  record.m_DataExt = "vok";
  record.m_nKind = METHOD_KIND_TOOL;
  record.m_nFlag = -1;
  // The host gets the process id through the record's data field.
  record.m_Data = static_cast<DWORD_PTR>(started.processId);
  SendHostRequest(kRequestToolStarted, &record);
}

// A result of 0 can also come from the host's handler, so it does not prove that there was no main
// window.
LRESULT SendHostRequest(WPARAM code, CMethodInfor* record) {
  CWnd* main = AfxGetMainWnd();
  if (!main) return 0;
  return main->SendMessage(WM_HOST_REQUEST, code, reinterpret_cast<LPARAM>(record));
}

}  // namespace corvane::sibling_tools
