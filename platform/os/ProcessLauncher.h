#pragma once
// Starting sibling tools: a program and its argument vector, never a shell,
// so blanks and quotes in arguments reach the program unchanged.
#include <deque>
#include <string>
#include <vector>

struct ProcessStartRequest {
  std::string program;            // full path of the program
  std::vector<std::string> args;  // arguments after the program name
  int startupWaitMs = 5000;       // bound on the wait for the start-up
};

struct ProcessStartResult {
  bool started = false;
  int processId = 0;
  int error = 0;  // errno of a failed start
};

class IProcessLauncher {
 public:
  virtual ~IProcessLauncher() = default;
  virtual ProcessStartResult Start(const ProcessStartRequest& request) = 0;
};

// fork + exec, with no descriptors but the standard three inherited; the
// start counts as failed when exec fails (reported back through a pipe).
// The launcher waits at most startupWaitMs for that report (no bound when not
// positive); a program that has not got as far as exec by then is killed and
// the start fails with ETIMEDOUT. Each started process is reaped by its own
// waiting thread when it ends, so finished tools leave no zombies.
class CPosixProcessLauncher : public IProcessLauncher {
 public:
  ProcessStartResult Start(const ProcessStartRequest& request) override;
  // Waits up to timeoutMs for the process to end; its exit code, or -1.
  // For a process this launcher started, the code its reaper collected
  // (once only); for any other child, waitpid itself.
  static int WaitForExit(int processId, int timeoutMs);
};

// Test stand-in: records every request and answers queued results
// (a started process with id 1000, 1001... when none is queued).
class CScriptedProcessLauncher : public IProcessLauncher {
 public:
  CScriptedProcessLauncher();  // installs itself
  ~CScriptedProcessLauncher() override;
  CScriptedProcessLauncher(const CScriptedProcessLauncher&) = delete;
  CScriptedProcessLauncher& operator=(const CScriptedProcessLauncher&) = delete;

  void QueueResult(ProcessStartResult result) { m_results.push_back(result); }
  ProcessStartResult Start(const ProcessStartRequest& request) override;
  const std::vector<ProcessStartRequest>& Started() const { return m_requests; }

 private:
  IProcessLauncher* m_previous;
  std::deque<ProcessStartResult> m_results;
  std::vector<ProcessStartRequest> m_requests;
  int m_nextId = 1000;
};

// The launcher every caller uses (the POSIX one unless a test installs another).
class ProcessService {
 public:
  static IProcessLauncher& Launcher();
  static void SetLauncher(IProcessLauncher* launcher);  // nullptr restores the default
};
