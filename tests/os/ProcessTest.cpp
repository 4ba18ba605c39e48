/*
 * Checks that the POSIX launcher hands arguments over unchanged and reports a failed start, and
 * that the scripted launcher and window finder answer through their services. Constructing a
 * scripted object puts it behind its service, so it has to exist before the service is asked.
 */
#include "platform/os/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/os/WindowFinder.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Process, ArgumentWithBlanksArrivesAsOneArgument) {
  TempFolder folder;
  const std::string out = folder.File("args.txt");
  CPosixProcessLauncher launcher;
  // A shell would split or expand these blanks, semicolon, dollar sign and quotes.
  const auto result = launcher.Start({OS_ARGS_ECHO, {out, "/data/my well.vok", "a;b $(x) 'q'"}, 5000});
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_GT(result.processId, 0);
  // The wait lets the child finish writing before its output is read.
  EXPECT_EQ(CPosixProcessLauncher::WaitForExit(result.processId, 10000), 0);
  // The leading 2 counts the arguments after the output path.
  EXPECT_EQ(ReadLines(out), (std::vector<std::string>{"2", "/data/my well.vok", "a;b $(x) 'q'"}));
}

TEST(Process, MissingProgramFailsWithItsError) {
  CPosixProcessLauncher launcher;
  const auto result = launcher.Start({"/nonexistent/VokManager.exe", {"x"}, 5000});
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.processId, 0);
  EXPECT_NE(result.error, 0);
}

TEST(Process, ScriptedLauncherRecordsAndAnswersQueuedResults) {
  CScriptedProcessLauncher fake;
  fake.QueueResult({false, 0, 2});
  EXPECT_FALSE(ProcessService::Launcher().Start({"/bin/Quillon.exe", {"a b"}}).started);
  // The one queued result is used up, so this start gets the default answer: started, with id
  // 1000.
  const auto second = ProcessService::Launcher().Start({"/bin/Marlsum.exe", {}});
  EXPECT_TRUE(second.started);
  EXPECT_EQ(second.processId, 1000);
  // The failed start is recorded as well, which makes two.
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
