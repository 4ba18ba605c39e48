#include "CliTestSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "suite/datalib/fixture/VokFixture.h"

extern char** environ;

CliRun CliTest::Run(const std::vector<std::string>& args) { return RunProgram(CORVANE_CLI_PROGRAM, args); }

CliRun CliTest::RunProgram(const std::string& program, const std::vector<std::string>& args) {
  return Finish(Start(program, args, 0));
}

CliRun CliTest::RunWithFileSizeLimit(const std::vector<std::string>& args, long long maxFileBytes) {
  return Finish(Start(CORVANE_CLI_PROGRAM, args, maxFileBytes));
}

pid_t CliTest::Start(const std::string& program, const std::vector<std::string>& args, long long maxFileBytes) {
  std::vector<std::string> argStore = {program};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The caller's environment, with the settings store moved into the temp folder.
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) envStore.push_back(*e);
  envStore.push_back("XDG_CONFIG_HOME=" + temp.Folder("config"));
  std::vector<char*> envp;
  for (std::string& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = temp.File(".stdout"), errPath = temp.File(".stderr"), folder = temp.Path();
  // Between fork and exec only calls a signal handler could make.
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0)
      _exit(127);
    // A limit on the size of every file the child writes, as a full disk sets one.
    const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
    if (maxFileBytes > 0 && setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid < 0) ADD_FAILURE() << "cannot start " << argv[0];
  return pid;
}

CliRun CliTest::Finish(pid_t pid) {
  CliRun run;
  if (pid <= 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  const std::string outPath = temp.File(".stdout"), errPath = temp.File(".stderr");
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

std::string CliTest::SmallWell(const std::string& name) {
  const std::string path = temp.File(name);
  CVokFixture fixture(path);
  fixture.Curve("GR", "API", 1000, 1100, 0.125, [](double d) { return float(50 + 40 * std::sin(d)); });
  EXPECT_TRUE(fixture.Build());
  return path;
}

std::string CliTest::WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = temp.File(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> CliTest::FilesIn(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string CliTest::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

PdfSummary CliTest::ReadPdf(const std::string& path) {
  // Cairo writes page objects and their media boxes as plain dictionaries.
  const std::string bytes = ReadAll(path);
  PdfSummary summary;
  const std::regex page(R"(/Type\s*/Page[^s])");
  summary.pages = static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                                 std::sregex_iterator()));
  std::smatch box;
  if (std::regex_search(bytes, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"))) {
    summary.width = std::stod(box[1]);
    summary.height = std::stod(box[2]);
  }
  return summary;
}

std::pair<int, int> CliTest::PngSize(const std::string& path) {
  const std::string bytes = ReadAll(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    return (int(static_cast<unsigned char>(bytes[at])) << 24) | (int(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (int(static_cast<unsigned char>(bytes[at + 2])) << 8) | int(static_cast<unsigned char>(bytes[at + 3]));
  };
  return {be32(16), be32(20)};
}
