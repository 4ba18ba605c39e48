#pragma once
// A program the tests run as a user runs it: started with its arguments (no
// shell) and this process's environment, its settings kept in a folder of
// the test's (XDG_CONFIG_HOME); a program still running when the object goes
// is ended.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Checks the condition until it holds or the time is up; the condition reads
// what it waits for (a process, a file, the screen), the loop only yields
// between looks. Whether it held.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

class TestProcess {
 public:
  struct Options {
    std::string configHome;     // the settings folder
    std::string workingFolder;  // empty: this process's
    std::string outPath;        // what it prints; empty: nowhere
    std::string errPath;        // its messages; empty: this process's error stream
    long long maxFileBytes = 0; // a limit on the size of every file it writes, as a full disk sets one; 0 none
  };
  // args[0] is the program's path.
  TestProcess(const std::vector<std::string>& args, const Options& options);
  // Run in this process's folder, what it prints dropped.
  TestProcess(const std::vector<std::string>& args, const std::string& configHome);
  ~TestProcess();
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  pid_t Pid() const { return m_pid; }
  // Whether it has ended, waiting at most the time.
  bool WaitForExit(std::chrono::milliseconds limit);
  // Its exit code once ended; -1 when a signal ended it or it runs still.
  int ExitCode() const { return m_code; }
  // The signal that ended it; 0 when it exited by itself or runs still.
  int EndingSignal() const { return m_signal; }

 private:
  pid_t m_pid = 0;
  bool m_exited = false;
  int m_code = -1;
  int m_signal = 0;
};
