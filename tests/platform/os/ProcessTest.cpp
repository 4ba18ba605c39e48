#include "platform/os/ProcessLauncher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TestTempDir.h"
#include "platform/os/WindowFinder.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Process, ArgumentWithBlanksArrivesAsOneArgument) {
  TestTempDir folder{"corvane-os"};
  const std::string out = folder.File("args.txt");
  CPosixProcessLauncher launcher;
  const auto result = launcher.Start({OS_ARGS_ECHO, {out, "/data/my well.vok", "a;b $(x) 'q'"}, 5000});
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_GT(result.processId, 0);
  EXPECT_EQ(CPosixProcessLauncher::WaitForExit(result.processId, 10000), 0);
  EXPECT_EQ(ReadLines(out), (std::vector<std::string>{"2", "/data/my well.vok", "a;b $(x) 'q'"}));
}

// True once the process is gone or no longer our child; false while it runs
// or lingers as our zombie.
bool Reaped(int pid) {
  // Plain reads: the file vanishes, mid-read too, once the process is reaped.
  const int fd = open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY);
  if (fd < 0) return true;
  char buffer[1024];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  if (n <= 0) return true;
  const std::string stat(buffer, static_cast<size_t>(n));
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));  // past "pid (name)"
  char state = 0;
  int parent = 0;
  fields >> state >> parent;
  return parent != getpid();
}

bool ReapedWithin(int pid, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!Reaped(pid)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(Process, FinishedProgramLeavesNoZombieAndKeepsItsExitCode) {
  TestTempDir folder{"corvane-os"};
  CPosixProcessLauncher launcher;
  const auto ok = launcher.Start({OS_ARGS_ECHO, {folder.File("out.txt")}, 5000});
  const auto failing = launcher.Start({OS_ARGS_ECHO, {}, 5000});  // exits 2 without an output file
  ASSERT_TRUE(ok.started) << ok.error;
  ASSERT_TRUE(failing.started) << failing.error;
  EXPECT_TRUE(ReapedWithin(ok.processId, std::chrono::seconds(10)));
  EXPECT_TRUE(ReapedWithin(failing.processId, std::chrono::seconds(10)));
  // Reaped without anyone asking, yet the code is still there to wait for.
  EXPECT_EQ(CPosixProcessLauncher::WaitForExit(failing.processId, 1000), 2);
  EXPECT_EQ(CPosixProcessLauncher::WaitForExit(ok.processId, 1000), 0);
}

TEST(Process, OtherChildrenKeepTheirExitStatus) {
  const pid_t own = fork();
  ASSERT_GE(own, 0);
  if (own == 0) _exit(7);
  TestTempDir folder{"corvane-os"};
  CPosixProcessLauncher launcher;
  const auto tool = launcher.Start({OS_ARGS_ECHO, {folder.File("out.txt")}, 5000});
  ASSERT_TRUE(tool.started) << tool.error;
  EXPECT_EQ(CPosixProcessLauncher::WaitForExit(tool.processId, 10000), 0);
  int status = 0;
  ASSERT_EQ(waitpid(own, &status, 0), own);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(Process, ProgramThatCannotRunFailsWithItsError) {
  TestTempDir folder{"corvane-os"};
  folder.Write("plain.txt", "not a program\n");
  struct Case {
    std::string program;
    int error;
  } cases[] = {
      {"/nonexistent/VokManager.exe", ENOENT},
      {folder.File("plain.txt"), EACCES},  // not executable
      {folder.Path(), EACCES},             // a folder
      {"", ENOENT},
  };
  CPosixProcessLauncher launcher;
  for (const Case& c : cases) {
    const auto result = launcher.Start({c.program, {"x"}, 5000});
    EXPECT_FALSE(result.started) << c.program;
    EXPECT_EQ(result.processId, 0) << c.program;
    EXPECT_EQ(result.error, c.error) << c.program;
  }
}

volatile sig_atomic_t g_alarms = 0;
void CountAlarm(int) { g_alarms = g_alarms + 1; }

// A signal caught while the start waits for the child's report (no
// SA_RESTART, so the wait is interrupted) must not turn a failed exec into
// a start, nor a good one into a failure.
TEST(Process, StartInterruptedBySignalStillReportsTheOutcome) {
  struct sigaction alarm {};
  alarm.sa_handler = CountAlarm;
  sigemptyset(&alarm.sa_mask);
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGALRM, &alarm, &previous), 0);
  TestTempDir folder{"corvane-os"};
  CPosixProcessLauncher launcher;
  int caughtDuringStart = 0;
  // One alarm per start at a growing delay, so over the runs it lands in
  // every stage of the start, including the wait for the report.
  for (int run = 0; run < 60; ++run) {
    const itimerval once{{0, 0}, {0, 50 + run * 50}};
    const itimerval off{};
    g_alarms = 0;
    ASSERT_EQ(setitimer(ITIMER_REAL, &once, nullptr), 0);
    const bool good = run % 2 == 1;
    const auto result = good ? launcher.Start({OS_ARGS_ECHO, {folder.File("out.txt")}, 5000})
                             : launcher.Start({"/nonexistent/VokManager.exe", {}, 5000});
    caughtDuringStart += g_alarms;
    setitimer(ITIMER_REAL, &off, nullptr);
    if (good) {
      ASSERT_TRUE(result.started) << "run " << run << ": " << result.error;
      EXPECT_EQ(CPosixProcessLauncher::WaitForExit(result.processId, 10000), 0) << "run " << run;
    } else {
      EXPECT_FALSE(result.started) << "run " << run;
      EXPECT_EQ(result.error, ENOENT) << "run " << run;
    }
  }
  sigaction(SIGALRM, &previous, nullptr);
  EXPECT_GT(caughtDuringStart, 0) << "no alarm came while a start was under way";
}

TEST(Process, ScriptedLauncherRecordsAndAnswersQueuedResults) {
  CScriptedProcessLauncher fake;
  fake.QueueResult({false, 0, 2});
  EXPECT_FALSE(ProcessService::Launcher().Start({"/bin/Quillon.exe", {"a b"}}).started);
  const auto second = ProcessService::Launcher().Start({"/bin/Marlsum.exe", {}});
  EXPECT_TRUE(second.started);
  EXPECT_EQ(second.processId, 1000);
  ASSERT_EQ(fake.Started().size(), 2u);
  EXPECT_EQ(fake.Started()[0].args, std::vector<std::string>{"a b"});
}

TEST(WindowFinder, HeadlessFindsNothingScriptedFindsAndRecords) {
  EXPECT_EQ(WindowFinderService::Finder().FindTopLevelWindow("VOK管理器"), 0);
  CScriptedWindowFinder fake;
  const long w = fake.AddWindow("测井计算器", true);
  auto& finder = WindowFinderService::Finder();
  EXPECT_EQ(finder.FindTopLevelWindow("测井计算"), 0);  // exact titles only
  ASSERT_EQ(finder.FindTopLevelWindow("测井计算器"), w);
  EXPECT_TRUE(finder.IsIconic(w));
  finder.Restore(w);
  EXPECT_FALSE(finder.IsIconic(w));
  EXPECT_EQ(fake.restored, std::vector<long>{w});
}

}  // namespace
