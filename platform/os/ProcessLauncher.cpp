#include "platform/os/ProcessLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

IProcessLauncher* g_launcher = nullptr;

void CloseInheritedDescriptors(int keep) {
  rlimit limit{};
  const int max = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536
                      ? static_cast<int>(limit.rlim_cur)
                      : 65536;
  for (int fd = 3; fd < max; ++fd) {
    if (fd != keep) close(fd);
  }
}

}  // namespace

ProcessStartResult CPosixProcessLauncher::Start(const ProcessStartRequest& request) {
  ProcessStartResult result;
  if (request.program.empty()) {
    result.error = ENOENT;
    return result;
  }
  std::vector<std::string> argvStore;
  argvStore.push_back(request.program);
  argvStore.insert(argvStore.end(), request.args.begin(), request.args.end());
  std::vector<char*> argv;
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    result.error = errno;
    return result;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    result.error = errno;
    close(report[0]);
    close(report[1]);
    return result;
  }
  if (pid == 0) {
    CloseInheritedDescriptors(report[1]);
    signal(SIGPIPE, SIG_DFL);
    execv(argv[0], argv.data());
    const int err = errno;
    [[maybe_unused]] const ssize_t n = write(report[1], &err, sizeof err);
    _exit(127);
  }
  close(report[1]);
  pollfd waitFor{report[0], POLLIN, 0};
  int err = 0;
  // The pipe closes on a successful exec; a failed one writes its errno.
  if (poll(&waitFor, 1, request.startupWaitMs) > 0 && read(report[0], &err, sizeof err) == sizeof err) {
    close(report[0]);
    waitpid(pid, nullptr, 0);
    result.error = err;
    return result;
  }
  close(report[0]);
  result.started = true;
  result.processId = static_cast<int>(pid);
  return result;
}

int CPosixProcessLauncher::WaitForExit(int processId, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(processId, &status, WNOHANG);
    if (done == processId) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

CScriptedProcessLauncher::CScriptedProcessLauncher() : m_previous(g_launcher) { g_launcher = this; }
CScriptedProcessLauncher::~CScriptedProcessLauncher() { g_launcher = m_previous; }

ProcessStartResult CScriptedProcessLauncher::Start(const ProcessStartRequest& request) {
  m_requests.push_back(request);
  if (m_results.empty()) return ProcessStartResult{true, m_nextId++, 0};
  const ProcessStartResult result = m_results.front();
  m_results.pop_front();
  return result;
}

IProcessLauncher& ProcessService::Launcher() {
  static CPosixProcessLauncher posix;
  return g_launcher ? *g_launcher : posix;
}

void ProcessService::SetLauncher(IProcessLauncher* launcher) { g_launcher = launcher; }
