/*
 * Starts a program with posix_spawn, polls for its end and does not let it outlive its object. The
 * constructor prepares arguments, environment, redirections and an optional file-size limit; m_pid
 * stays 0 if the start fails. WaitForExit collects the child's status and sets m_exited, which
 * tells the destructor whether there is still a process to end.
 */
#include "tests/support/TestProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so even a limit of 0 gets one look.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TestProcess::TestProcess(const std::vector<std::string>& args, const Options& options) {
  if (args.empty()) return;
  std::vector<std::string> argStore = args;
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The caller's environment, with the settings store moved into the test's folder.
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) envStore.push_back(*e);
  envStore.push_back("XDG_CONFIG_HOME=" + options.configHome);
  std::vector<char*> envp;
  // Pointers are taken only once envStore is complete, since its growth would move the strings.
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = options.outPath.empty() ? "/dev/null" : options.outPath;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!options.errPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
  // File actions run in the order added, so relative output paths are still resolved in this
  // process's folder.
  if (!options.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());
  // The child inherits the file-size limit this process holds for the moment of the start.
  rlimit saved{};
  const bool limited = options.maxFileBytes > 0 && getrlimit(RLIMIT_FSIZE, &saved) == 0;
  if (limited) {
    rlimit lowered = saved;
    // Only the soft limit is lowered; the untouched hard limit allows the old value to be restored
    // after the start.
    lowered.rlim_cur = static_cast<rlim_t>(options.maxFileBytes);
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_pid = 0;
  if (limited) setrlimit(RLIMIT_FSIZE, &saved);
  posix_spawn_file_actions_destroy(&actions);
}

TestProcess::TestProcess(const std::vector<std::string>& args, const std::string& configHome)
    : TestProcess(args, Options{configHome, {}, {}, {}}) {}

TestProcess::~TestProcess() {
  // A process already waited for must not be signalled, because the system may have reused its
  // pid.
  if (!Started() || m_exited) return;
  kill(m_pid, SIGTERM);
  if (!WaitForExit(std::chrono::seconds(10))) {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
  }
}

bool TestProcess::WaitForExit(std::chrono::milliseconds limit) {
  if (!Started()) return false;
  return WaitFor(
      [this] {
        // A child can be waited for only once, so later calls answer from the flag.
        if (m_exited) return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_exited = true;
        // An exit with 3 gives code 3 and signal 0; an end by SIGKILL gives code -1 and signal 9.
        m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return true;
      },
      limit);
}
