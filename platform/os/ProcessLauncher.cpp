#include "platform/os/ProcessLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace {

IProcessLauncher* g_launcher = nullptr;

// Exit codes of launched processes nobody has asked for yet are kept for a
// while only, so a host that runs all day does not collect them for ever.
constexpr size_t kKeptExitCodes = 256;

// The processes this launcher started; their reapers are the only ones that
// wait for them, and WaitForExit reads the codes from here.
struct LaunchedProcesses {
  std::mutex mutex;
  std::condition_variable ended;
  std::set<pid_t> running;
  std::deque<std::pair<pid_t, int>> finished;  // pid, exit code (-1 when killed)

  auto Finished(pid_t pid) {
    return std::find_if(finished.begin(), finished.end(), [pid](const auto& f) { return f.first == pid; });
  }
};

// Never destroyed: detached reapers may still be waiting when statics go.
LaunchedProcesses& Launched() {
  static auto* launched = new LaunchedProcesses;
  return *launched;
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Runs on a detached thread per forked child: waits for it to end, so it does
// not stay a zombie, and records its code if the start succeeded.
void Reap(std::future<pid_t> forked) {
  pid_t pid = 0;
  try {
    pid = forked.get();
  } catch (const std::future_error&) {
    return;  // the start gave up before it forked
  }
  if (pid <= 0) return;
  int status = 0;
  pid_t done = 0;
  do {
    done = waitpid(pid, &status, 0);
  } while (done < 0 && errno == EINTR);
  LaunchedProcesses& launched = Launched();
  const std::lock_guard lock(launched.mutex);
  if (launched.running.erase(pid) == 0) return;
  launched.finished.emplace_back(pid, done == pid ? ExitCode(status) : -1);
  if (launched.finished.size() > kKeptExitCodes) launched.finished.pop_front();
  launched.ended.notify_all();
}

// The reaper takes no signals: they stay with the threads that handle them.
std::error_code StartReaper(std::future<pid_t> forked) {
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  std::error_code error;
  try {
    std::thread(Reap, std::move(forked)).detach();
  } catch (const std::system_error& e) {
    error = e.code();
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return error;
}

void CloseInheritedDescriptors(int keep) {
  rlimit limit{};
  const int max = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536
                      ? static_cast<int>(limit.rlim_cur)
                      : 65536;
  for (int fd = 3; fd < max; ++fd) {
    if (fd != keep) close(fd);
  }
}

// Waits for the child's report: end of file once exec has succeeded (the pipe
// is close-on-exec), its errno when exec failed. Signals do not cut the wait
// short. `answered` is false when the child said nothing in time.
int AwaitExecReport(int fd, int waitMs, bool& answered) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  answered = false;
  for (;;) {
    int timeout = -1;
    if (waitMs > 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return ETIMEDOUT;
      timeout = static_cast<int>(left);
    }
    pollfd waitFor{fd, POLLIN, 0};
    const int ready = poll(&waitFor, 1, timeout);
    if (ready > 0) break;
    if (ready == 0) return ETIMEDOUT;
    if (errno != EINTR) return errno;
  }
  int err = 0;
  ssize_t n = 0;
  do {
    n = read(fd, &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  answered = true;
  if (n == 0) return 0;
  return n == sizeof err ? err : EIO;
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
  // The reaper is started before the fork, so a child once forked always has one.
  std::promise<pid_t> forked;
  if (const std::error_code error = StartReaper(forked.get_future())) {
    result.error = error.value();
    close(report[0]);
    close(report[1]);
    return result;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    result.error = errno;
    forked.set_value(0);
    close(report[0]);
    close(report[1]);
    return result;
  }
  if (pid == 0) {
    CloseInheritedDescriptors(report[1]);
    signal(SIGPIPE, SIG_DFL);
    execv(argv[0], argv.data());
    const int err = errno;
    while (write(report[1], &err, sizeof err) < 0 && errno == EINTR) {
    }
    _exit(127);
  }
  close(report[1]);
  bool answered = false;
  const int err = AwaitExecReport(report[0], request.startupWaitMs, answered);
  close(report[0]);
  if (err != 0) {
    // Not known to run the program: a child still short of exec must not
    // go on to run it behind a start reported as failed.
    if (!answered) kill(pid, SIGKILL);
    forked.set_value(pid);
    result.error = err;
    return result;
  }
  {
    LaunchedProcesses& launched = Launched();
    const std::lock_guard lock(launched.mutex);
    // A code left from an earlier process with this id is stale now.
    launched.finished.erase(std::remove_if(launched.finished.begin(), launched.finished.end(),
                                           [pid](const auto& f) { return f.first == pid; }),
                            launched.finished.end());
    launched.running.insert(pid);
  }
  forked.set_value(pid);
  result.started = true;
  result.processId = static_cast<int>(pid);
  return result;
}

int CPosixProcessLauncher::WaitForExit(int processId, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto pid = static_cast<pid_t>(processId);
  {
    LaunchedProcesses& launched = Launched();
    std::unique_lock lock(launched.mutex);
    if (launched.running.count(pid) != 0 || launched.Finished(pid) != launched.finished.end()) {
      launched.ended.wait_until(lock, deadline, [&] { return launched.running.count(pid) == 0; });
      const auto found = launched.Finished(pid);
      if (found == launched.finished.end()) return -1;
      const int code = found->second;
      launched.finished.erase(found);
      return code;
    }
  }
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return ExitCode(status);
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
