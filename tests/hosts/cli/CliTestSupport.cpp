/*
 * Runs a program as a child process in the test's temp folder and collects its exit state, its
 * output and the files it wrote. A run passes through Start, which sends output to two fixed
 * files, and then Finish, which waits, reads those files and removes them. Since every run uses
 * the same two names, one run must be finished before the next starts. The remaining helpers make
 * input files and read results back, with ReadAll as the common way in.
 */
#include "CliTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/TestProcess.h"

CliRun CliTest::Run(const std::vector<std::string>& args) { return RunProgram(CORVANE_CLI_PROGRAM, args); }

CliRun CliTest::RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::unique_ptr<TestProcess> process = Start(program, args, 0);
  return Finish(*process);
}

CliRun CliTest::RunWithFileSizeLimit(const std::vector<std::string>& args, long long maxFileBytes) {
  std::unique_ptr<TestProcess> process = Start(CORVANE_CLI_PROGRAM, args, maxFileBytes);
  return Finish(*process);
}

std::unique_ptr<TestProcess> CliTest::Start(const std::string& program, const std::vector<std::string>& args,
                                            long long maxFileBytes) {
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  TestProcess::Options options;
  options.configHome = temp.Folder("config");
  options.workingFolder = temp.Path();
  options.outPath = temp.File(".stdout");
  options.errPath = temp.File(".stderr");
  options.maxFileBytes = maxFileBytes;
  auto process = std::make_unique<TestProcess>(argv, options);
  // This failure doesn't stop the test, so the caller still gets a non-null process, and Finish
  // checks Started again.
  if (!process->Started()) ADD_FAILURE() << "cannot start " << program;
  return process;
}

CliRun CliTest::Finish(TestProcess& process) {
  CliRun run;
  if (!process.Started()) return run;
  // After a timeout the failure is recorded and whatever output exists is still collected.
  if (!process.WaitForExit(std::chrono::seconds(240))) ADD_FAILURE() << "the program did not end";
  run.code = process.ExitCode();
  run.signal = process.EndingSignal();
  const std::string outPath = temp.File(".stdout"), errPath = temp.File(".stderr");
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  // Removed only after reading, so that FilesIn on the temp folder doesn't list them.
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

std::string CliTest::SmallWell(const std::string& name) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  // The values swing between 10 and 90, with the depth taken as radians.
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(50 + 40 * std::sin(d)); });
  EXPECT_TRUE(fixture.Build());
  return path;
}

std::string CliTest::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = temp.File(name);
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> CliTest::FilesIn(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string CliTest::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // A missing or empty file inserts nothing and gives an empty string.
  text << in.rdbuf();
  return text.str();
}

PdfSummary CliTest::ReadPdf(const std::string& path) {
  // Cairo writes page objects and their media boxes as plain dictionaries.
  const std::string bytes = ReadAll(path);
  PdfSummary summary;
  // The [^s] keeps the /Pages tree node from being counted as a page.
  const std::regex page(R"(/Type\s*/Page[^s])");
  summary.pages = static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                                 std::sregex_iterator()));
  std::smatch box;
  // Only the first box with its origin at 0 0 is taken; without one, both sizes stay 0.
  if (std::regex_search(bytes, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"))) {
    summary.width = std::stod(box[1]);
    summary.height = std::stod(box[2]);
  }
  return summary;
}

std::pair<int, int> CliTest::PngSize(const std::string& path) {
  const std::string bytes = ReadAll(path);
  // The width sits in bytes 16 to 19 and the height in 20 to 23, hence at least 24 bytes.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    // Without the unsigned casts, bytes from 0x80 up could sign-extend; 00 00 03 20 gives 3 * 256
    // + 32 = 800.
    return (int(static_cast<unsigned char>(bytes[at])) << 24) | (int(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (int(static_cast<unsigned char>(bytes[at + 2])) << 8) | int(static_cast<unsigned char>(bytes[at + 3]));
  };
  return {be32(16), be32(20)};
}
