// What the command writes when writing fails or the target is not a plain
// file: a full disk keeps the old file and fails; a symlink, a FIFO and a
// device are written through, not replaced; an interrupted export leaves
// nothing behind; and what it refuses to write, with the reason.
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>

#include "CliTestSupport.h"

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Files whose names mark them as an output's temporary.
std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".part") != std::string::npos || name.find(".saving") != std::string::npos) found.push_back(name);
  }
  return found;
}

// A run of more than 15 digits: a number nobody reads.
bool HasUnreadableNumber(const std::string& text) { return std::regex_search(text, std::regex("[0-9]{16}")); }

}  // namespace

TEST_F(CliTest, AFullDiskKeepsTheOldPdfPngSvgAndPlotAndFails) {
  SmallWell();
  struct Case {
    std::vector<std::string> args;
    std::string output;
  };
  const Case cases[] = {{{"render", "w.vok", "-o", "old.pdf"}, "old.pdf"},
                        {{"render", "w.vok", "-o", "old.png"}, "old.png"},
                        {{"render", "w.vok", "-o", "old.svg"}, "old.svg"},
                        {{"save", "w.vok", "-o", "old.cvf"}, "old.cvf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    ASSERT_EQ(Run(c.args).code, 0);
    const std::string before = ReadAll(temp.File(c.output));
    ASSERT_GT(before.size(), 1024u);
    // Writes past 1 KB fail, as when the disk fills up.
    const CliRun full = RunWithFileSizeLimit(c.args, 1024);
    EXPECT_EQ(full.code, 1) << full.out << full.err;
    EXPECT_THAT(full.err, HasSubstr("File too large"));
    EXPECT_THAT(full.out, Not(HasSubstr("wrote")));
    EXPECT_EQ(ReadAll(temp.File(c.output)), before);
    EXPECT_TRUE(Temporaries(temp.Path()).empty());
  }
  // A device that is full: written directly, and its failure named.
  const CliRun device = Run({"render", "w.vok", "-o", "/dev/full", "--format", "pdf"});
  EXPECT_EQ(device.code, 1);
  EXPECT_THAT(device.err, HasSubstr("No space left on device"));
}

TEST_F(CliTest, ASymlinkIsFollowedAndTheFileItNamesReplacedInItsFolder) {
  SmallWell();
  fs::create_directories(temp.File("elsewhere"));
  WriteFile("elsewhere/real.pdf", "old");
  fs::create_symlink("elsewhere/real.pdf", temp.File("link.pdf"));
  // A link to a file that is not there yet makes it.
  fs::create_symlink("elsewhere/new.png", temp.File("dangling.png"));
  ASSERT_EQ(Run({"render", "w.vok", "-o", "link.pdf"}).code, 0);
  ASSERT_EQ(Run({"render", "w.vok", "-o", "dangling.png"}).code, 0);
  EXPECT_TRUE(fs::is_symlink(temp.File("link.pdf")));
  EXPECT_TRUE(fs::is_symlink(temp.File("dangling.png")));
  EXPECT_EQ(ReadAll(temp.File("elsewhere/real.pdf")).substr(0, 4), "%PDF");
  EXPECT_EQ(PngSize(temp.File("elsewhere/new.png")).first, 827 * 96 / 100);
  EXPECT_TRUE(Temporaries(temp.Path()).empty());
  EXPECT_TRUE(Temporaries(temp.File("elsewhere")).empty());
}

TEST_F(CliTest, AFifoAndADeviceAreWrittenDirectlyAndStayWhatTheyAre) {
  SmallWell();
  const std::string fifo = temp.File("pipe.pdf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto reader = std::async(std::launch::async, [&] { return ReadAll(fifo); });
  const CliRun run = Run({"render", "w.vok", "-o", "pipe.pdf"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(reader.get().substr(0, 4), "%PDF");
  struct stat info {};
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  const CliRun null = Run({"render", "w.vok", "-o", "/dev/null", "--format", "svg"});
  EXPECT_EQ(null.code, 0) << null.err;
  ASSERT_EQ(stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));

  // Anything else is refused.
  fs::create_directories(temp.File("folder.pdf"));
  const CliRun folder = Run({"render", "w.vok", "-o", "folder.pdf"});
  EXPECT_EQ(folder.code, 1);
  EXPECT_THAT(folder.err, HasSubstr("is a folder"));
  EXPECT_TRUE(Temporaries(temp.Path()).empty());
}

TEST_F(CliTest, InterruptingSignalsLeaveNoTemporaryAndStaleOnesGo) {
  SmallWell();
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    // A signal this test's process ignores (nohup) the program ignores too: it ends nothing.
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
    // A PDF of 68 pages at 1:5, stopped once its temporary is there.
    std::unique_ptr<TestProcess> process =
        Start(CORVANE_CLI_PROGRAM, {"render", "w.vok", "-o", "long.pdf", "--scale", "5"}, 0);
    ASSERT_TRUE(process->Started());
    ASSERT_TRUE(WaitFor([&] { return !Temporaries(temp.Path()).empty(); }, std::chrono::seconds(60)))
        << "the export ended before it could be stopped";
    kill(process->Pid(), sig);
    const CliRun run = Finish(*process);
    EXPECT_EQ(run.signal, sig) << run.err;
    EXPECT_TRUE(Temporaries(temp.Path()).empty());
    EXPECT_FALSE(fs::exists(temp.File("long.pdf")));
  }
  // A temporary of a process that died without cleaning up (pid 999999999
  // is beyond any) goes with the next output to the same name; a living
  // process's (pid 1's) stays.
  WriteFile(".out.pdf.999999999.0.part", "stale");
  WriteFile(".out.pdf.1.0.part", "alive");
  WriteFile(".w.cvf.999999999.3.part", "stale");
  ASSERT_EQ(Run({"render", "w.vok", "-o", "out.pdf"}).code, 0);
  ASSERT_EQ(Run({"save", "w.vok"}).code, 0);
  EXPECT_EQ(Temporaries(temp.Path()), std::vector<std::string>{".out.pdf.1.0.part"});
}

TEST_F(CliTest, OutputsTooLargeToReadAreRefusedNamingTheirSize) {
  SmallWell();
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      // 100 m at 1:0.03 is 13 million plot units, 11,227 pages.
      {{"render", "w.vok", "--scale", "0.03"}, "the PDF would have 11,227 pages; at most 10,000"},
      {{"render", "w.vok", "--scale", "0.03", "-o", "w.svg"}, "the picture would be 11,227 pages long"},
      {{"render", "w.vok", "--scale", "0.03", "-o", "w.png", "--dpi", "1"}, "the picture would be 11,227 pages long"},
      // The whole page at 2400 dpi: 1:350 makes it some 31,000 pixels tall, 4 bytes each; 1:200, 52,000.
      {{"render", "w.vok", "--scale", "350", "-o", "w.png", "--dpi", "2400"},
       "bytes); at most 32,767 pixels a side and 2,147,483,648 bytes"},
      {{"render", "w.vok", "--scale", "200", "-o", "w.png", "--dpi", "2400"}, "pixels ("},
      {{"render", "w.vok", "--scale", "0.001"}, "plot units tall, more than a plot holds"},
      {{"render", "w.vok", "--top", "-1e308", "--bottom", "1e308"}, "a depth of -1e+308 is beyond any well"},
      {{"render", "w.vok", "--scale", "1e300"}, "a scale of 1:1e+300 is beyond any plot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun run = Run(c.args);
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_FALSE(HasUnreadableNumber(run.err)) << run.err;
  }
  EXPECT_EQ(FilesIn(temp.Path()), std::vector<std::string>{"w.vok"});
}

TEST_F(CliTest, AnOutputNameWithoutAKnownExtensionNeedsItsFormat) {
  SmallWell();
  for (const char* name : {"x.gif", "noext"}) {
    const CliRun run = Run({"render", "w.vok", "-o", name});
    EXPECT_EQ(run.code, 2) << name;
    EXPECT_THAT(run.err, HasSubstr("give its --format")) << name;
    EXPECT_FALSE(fs::exists(temp.File(name)));
  }
  EXPECT_EQ(Run({"render", "w.vok", "-o", "noext", "--format", "png"}).code, 0);
  EXPECT_EQ(PngSize(temp.File("noext")).first, 827 * 96 / 100);
}

TEST_F(CliTest, SystemErrorsAreNamed) {
  SmallWell();
  if (geteuid() != 0) {
    fs::create_directories(temp.File("locked"));
    fs::permissions(temp.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const CliRun run = Run({"render", "w.vok", "-o", "locked/w.pdf"});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("Permission denied"));
    fs::permissions(temp.File("locked"), fs::perms::owner_all);
  }
  const CliRun loop = [&] {
    fs::create_symlink("b.pdf", temp.File("a.pdf"));
    fs::create_symlink("a.pdf", temp.File("b.pdf"));
    return Run({"render", "w.vok", "-o", "a.pdf"});
  }();
  EXPECT_EQ(loop.code, 1);
  EXPECT_THAT(loop.err, HasSubstr("symbolic links lead round in a circle"));
}

TEST_F(CliTest, InputThatIsNoRegularFileIsRefusedAtOnce) {
  SmallWell();
  const std::string fifo = temp.File("pipe.vok");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const char* command : {"info", "render", "save"}) {
    const CliRun run = Run({command, "pipe.vok"});
    EXPECT_EQ(run.code, 1) << command;
    EXPECT_THAT(run.err, HasSubstr("is not a regular file")) << command;
  }
  // The plot that a data file opens is checked as well.
  ASSERT_EQ(mkfifo(temp.File("w.cvf").c_str(), 0600), 0);
  const CliRun render = Run({"render", "w.vok"});
  EXPECT_EQ(render.code, 1);
  EXPECT_THAT(render.err, HasSubstr("w.cvf (the plot of w.vok): is not a regular file"));
}

TEST_F(CliTest, APlotWhoseDataFileIsDamagedDrawsWithAWarning) {
  SmallWell();
  ASSERT_EQ(Run({"save", "w.vok"}).code, 0);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {{"foreign bytes", std::string(4096, 'x')},
                        {"a database of another program", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bytes.empty()) {
      fs::remove(temp.File("w.vok"));
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(temp.File("w.vok").c_str(), &db), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    } else {
      WriteFile("w.vok", c.bytes);
    }
    const CliRun run = Run({"render", "w.cvf", "-o", "w.pdf"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("w.vok is damaged, or not a well data file; its well is drawn without data"));
  }
}
