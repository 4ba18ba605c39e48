#pragma once
// Running the corvane program on a temp folder (its settings kept there too)
// and reading back what it wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestProcess.h"
#include "tests/support/TestTempDir.h"

struct CliRun {
  int code = -1;   // -1 when the program did not exit by itself
  int signal = 0;  // the signal that ended it, if one did
  std::string out;
  std::string err;
};

struct PdfSummary {
  int pages = 0;
  double width = 0;   // points, of the first page
  double height = 0;
};

class CliTest : public ::testing::Test {
 protected:
  // The program with the arguments, in the temp folder, with its settings in the temp folder.
  CliRun Run(const std::vector<std::string>& args);
  // The same with another copy of the program.
  CliRun RunProgram(const std::string& program, const std::vector<std::string>& args);
  // The program under a limit on the size of every file it writes: writes past it fail, as on a full disk.
  CliRun RunWithFileSizeLimit(const std::vector<std::string>& args, long long maxFileBytes);
  // The program started (maxFileBytes 0: no limit on its files), and waited for; one at a time.
  std::unique_ptr<TestProcess> Start(const std::string& program, const std::vector<std::string>& args,
                                     long long maxFileBytes);
  CliRun Finish(TestProcess& process);
  // A short well data file (GR from 1000 m to 1100 m) in the temp folder.
  std::string SmallWell(const std::string& name = "w.vok");
  std::string WriteFile(const std::string& name, const std::string& bytes);
  // Files in the temp folder (names only, sorted), so a test sees what was left behind.
  std::vector<std::string> FilesIn(const std::string& folder) const;

  static PdfSummary ReadPdf(const std::string& path);
  // Width and height of a PNG; (0, 0) when it is not one.
  static std::pair<int, int> PngSize(const std::string& path);
  static std::string ReadAll(const std::string& path);

  TestTempDir temp{"corvane-cli"};
};
