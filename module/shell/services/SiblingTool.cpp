/*
 * Raises a tool's window when one with its title exists, and otherwise starts the program and
 * reports the new process to the host. The steps of a start depend on each other: the program path
 * comes first, then the size check that counts it, then the launch, whose process id goes into the
 * record. Each early return leaves the later steps undone.
 */
#include "module/shell/services/SiblingTool.h"

#include <unistd.h>

#include <cstring>

#include "module/shell/services/HostRequest.h"
#include "platform/core/MessageBox.h"
#include "platform/core/PathUtil.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/WindowFinder.h"
#include "suite/plotbase/MethodInfor.h"
#include "suite/wellbase/WellBase.h"

extern char** environ;

namespace {
// The kernel's fallback limits when the system does not say.
constexpr size_t kFallbackArgumentSpace = 131072;
constexpr size_t kPagesPerArgument = 32;

// Characters, terminating zero and one pointer: with 8-byte pointers "abc" costs 3 + 1 + 8 = 12.
size_t StringSpace(const std::string& s) { return s.size() + 1 + sizeof(char*); }
}  // namespace

bool CSiblingTool::FitsArgumentSpace(const std::vector<std::string>& argv, size_t total, size_t perArgument) {
  size_t used = sizeof(char*);  // the terminating null pointer
  for (const std::string& arg : argv) {
    // The terminating zero counts, so a string of exactly perArgument characters is refused.
    if (arg.size() + 1 > perArgument) return false;
    used += StringSpace(arg);
    if (used > total) return false;
  }
  return true;
}

size_t CSiblingTool::SystemArgumentSpace() {
  const long max = sysconf(_SC_ARG_MAX);
  size_t space = max > 0 ? static_cast<size_t>(max) : kFallbackArgumentSpace;
  size_t environment = sizeof(char*);
  // The environment is charged like the arguments, because both share the system's limit for a new
  // program.
  for (char** e = environ; e && *e; ++e) environment += std::strlen(*e) + 1 + sizeof(char*);
  // The comparison keeps the unsigned subtraction from wrapping round; with 0 left, even the
  // program name alone is refused.
  return space > environment ? space - environment : 0;
}

size_t CSiblingTool::SystemArgumentLength() {
  const long page = sysconf(_SC_PAGESIZE);
  // Pages of 4096 bytes give 4096 * 32 = 131072 bytes for one string.
  return (page > 0 ? static_cast<size_t>(page) : 4096) * kPagesPerArgument;
}

CSiblingTool::Result CSiblingTool::Start(const char* title, const char* fileName,
                                         const std::vector<std::string>& args) {
  IWindowFinder& finder = WindowFinderService::Finder();
  if (const long window = finder.FindTopLevelWindow(title ? title : "")) {
    if (finder.IsIconic(window)) finder.Restore(window);
    finder.BringToForeground(window);
    return RAISED;
  }
  CString binDir;
  if (!GetOstranBinDir(binDir)) return NO_PROGRAM_DIR;

  ProcessStartRequest request;
  request.program = corvane::JoinPath(binDir.str(), fileName ? fileName : "");
  request.args = args;
  // A tool that never reports back must not hold the plot up.
  request.startupWaitMs = kReadyWaitMs;

  // Built only for measuring; the launcher gets the program and its arguments separately through
  // the request.
  std::vector<std::string> argv{request.program};
  argv.insert(argv.end(), args.begin(), args.end());
  if (!FitsArgumentSpace(argv, SystemArgumentSpace(), SystemArgumentLength())) {
    AfxMessageBox(kCommandTooLongMessage, MB_ICONSTOP, request.program.c_str());
    return REFUSED;
  }
  const ProcessStartResult started = ProcessService::Launcher().Start(request);
  if (!started.started) {
    AfxMessageBox(kRunFailedMessage, MB_ICONSTOP, request.program.c_str());
    return FAILED;
  }
  CMethodInfor record("Quendar", "", "", "", "CDraxelDoc", "CDraxelView", "", "", -1, 0, 0);
  record.m_Title = title ? title : "";
  record.m_ProgramPath = request.program;
  record.m_DataExt = "vok";
  record.m_nKind = METHOD_KIND_TOOL;
  record.m_Text1.Empty();
  record.m_Text2.Empty();
  record.m_nFlag = -1;
  // Here the data field holds a number, the process id, and not a pointer as in SendMethod.
  record.m_Data = static_cast<DWORD_PTR>(started.processId);
  // The result is not looked at: the tool is running, so STARTED is returned even without a main
  // window to tell.
  CHostRequest::Send(CHostRequest::kToolStarted, record);
  return STARTED;
}
