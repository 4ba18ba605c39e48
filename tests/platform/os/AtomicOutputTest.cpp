// The atomic output: what stands at the target decides how it is written,
// and no temporary outlives its output, its process or a signal.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/os/AtomicOutput.h"
#include "tests/support/TestTempDir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A file that can't be opened reads as empty text, so a
// missing target shows up as a failed comparison and not as an error here.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks only at the names directly in the folder, not in subfolders. Every name holding ".part"
// counts, whoever made it, so files planted by a test are found as well.
std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".part") != std::string::npos)
      found.push_back(entry.path().filename().string());
  return found;
}

// Writes text through an output to the target and commits it.
bool WriteThrough(const std::string& target, const std::string& text) {
  // The output lives until the function returns, so its destructor also runs after a successful
  // Commit and must leave the finished target alone.
  CAtomicOutput output(target);
  if (!output.IsOk()) return false;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Commit runs. A named stream could still hold text in its buffer at that point.
  std::ofstream(output.TempPath(), std::ios::binary | std::ios::trunc) << text;
  return output.Commit();
}

TEST(AtomicOutputTest, AnOutputAppearsOnlyWhenCommittedAndKeepsTheOldPermissions) {
  TestTempDir temp{"corvane-output"};
  const std::string target = temp.File("out.pdf");
  temp.Write("out.pdf", "old");
  // Mode 0640 is neither the usual 0644 of a new file nor the 0600 of a private one, so the check
  // after the commit can tell kept permissions from default ones.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    CAtomicOutput output(target);
    ASSERT_TRUE(output.IsOk()) << output.Error();
    EXPECT_FALSE(output.IsDirect());
    // A rename can't cross file systems, so the temporary has to stand beside its target and not
    // in the system temp folder.
    EXPECT_EQ(fs::path(output.TempPath()).parent_path(), fs::path(temp.Path()));
    // The block ends without a Commit, which leaves it to the destructor to drop the half-written
    // temporary.
    std::ofstream(output.TempPath()) << "half";
  }
  EXPECT_EQ(Read(target), "old");
  EXPECT_TRUE(Temporaries(temp.Path()).empty());
  ASSERT_TRUE(WriteThrough(target, "new"));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(Temporaries(temp.Path()).empty());
}

TEST(AtomicOutputTest, LinksAreFollowedAndTheFileTheyNameIsReplacedWhereItIs) {
  TestTempDir temp{"corvane-output"};
  fs::create_directories(temp.File("a/b"));
  temp.Write("a/b/real.txt", "old");
  // A chain: a relative link to a link in another folder.
  fs::create_symlink("b/real.txt", temp.File("a/inner"));
  // Each link is read from the folder it stands in: outer leads to a/inner, whose "b/real.txt"
  // then means a/b/real.txt. Taken from the top folder it would name b/real.txt, which does not
  // exist.
  fs::create_symlink("a/inner", temp.File("outer"));
  // The file is missing but its folder a/b exists, so writing through the link can create it.
  fs::create_symlink("a/b/new.txt", temp.File("dangling"));
  ASSERT_TRUE(WriteThrough(temp.File("outer"), "new"));
  ASSERT_TRUE(WriteThrough(temp.File("dangling"), "made"));
  // Replacing the given name instead of the file at the end of the chain would turn these links
  // into plain files.
  EXPECT_TRUE(fs::is_symlink(temp.File("outer")));
  EXPECT_TRUE(fs::is_symlink(temp.File("a/inner")));
  EXPECT_TRUE(fs::is_symlink(temp.File("dangling")));
  EXPECT_EQ(Read(temp.File("a/b/real.txt")), "new");
  EXPECT_EQ(Read(temp.File("a/b/new.txt")), "made");
  // Two links that name each other never reach a file, so following them has to stop with an
  // error.
  fs::create_symlink("loop2", temp.File("loop1"));
  fs::create_symlink("loop1", temp.File("loop2"));
  CAtomicOutput loop(temp.File("loop1"));
  EXPECT_FALSE(loop.IsOk());
  EXPECT_NE(loop.Error().find("circle"), std::string::npos) << loop.Error();
}

TEST(AtomicOutputTest, DevicesAndFifosAreWrittenDirectlyAndOtherKindsRefused) {
  TestTempDir temp{"corvane-output"};
  const std::string fifo = temp.File("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Nobody has the fifo open for reading, so a blocking open for writing would hang the test. The
  // loop only creates and commits the output and never writes to it.
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    CAtomicOutput output(path);
    ASSERT_TRUE(output.IsOk()) << path << ": " << output.Error();
    EXPECT_TRUE(output.IsDirect());
    EXPECT_EQ(output.TempPath(), path);
    EXPECT_TRUE(output.Commit());
  }
  struct stat info {};
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  // A temporary renamed over the fifo would have left a regular file here.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  fs::create_directories(temp.File("folder"));
  CAtomicOutput folder(temp.File("folder"));
  EXPECT_FALSE(folder.IsOk());
  EXPECT_EQ(folder.Error(), "is a folder");
  std::string reason;
  // Committing a refused output fails and hands back the same reason that Error() gives.
  EXPECT_FALSE(folder.Commit(&reason));
  EXPECT_EQ(reason, "is a folder");

  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = temp.File("socket");
  // The path must be strictly shorter than the array: the copy adds no NUL, and the zeroed address
  // supplies it.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  // Binding creates the socket's entry in the folder, which gives the output an existing target of
  // another kind.
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  CAtomicOutput socketOutput(socketPath);
  EXPECT_FALSE(socketOutput.IsOk());
  close(sock);

  CAtomicOutput missing(temp.File("no/such/folder.pdf"));
  EXPECT_FALSE(missing.IsOk());
  EXPECT_EQ(missing.Error(), "the folder it goes into does not exist");
  EXPECT_TRUE(Temporaries(temp.Path()).empty());
}

TEST(AtomicOutputTest, TemporariesWithoutALivingOwnerGoWithTheNextOutputOfTheirName) {
  TestTempDir temp{"corvane-output"};
  // A process that has ended owns nothing: its id is free now.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  // Until it is waited for, an ended child stays as a zombie and its id still counts as in use.
  waitpid(child, nullptr, 0);
  const std::string dead = ".out.pdf." + std::to_string(child) + ".7.part";
  temp.Write(dead, "stale");
  // Process 1 exists as long as the system runs, though an ordinary user may not signal it.
  temp.Write(".out.pdf.1.0.part", "pid 1 lives");
  temp.Write(".other.pdf." + std::to_string(child) + ".0.part", "another name's");
  temp.Write(".out.pdf.x.0.part", "not of the pattern");
  ASSERT_TRUE(WriteThrough(temp.File("out.pdf"), "new"));
  const std::vector<std::string> left = Temporaries(temp.Path());
  EXPECT_EQ(std::count(left.begin(), left.end(), dead), 0);
  // The three left are those of pid 1, of the other name and of the wrong pattern; the new
  // output's own temporary is gone too.
  EXPECT_EQ(left.size(), 3u);
}

TEST(AtomicOutputTest, InterruptingSignalsRemoveTheTemporaryAndStillEndTheProcess) {
  TestTempDir temp{"corvane-output"};
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    int ready[2];
    // The parent's read blocks until the child reports, so the signal can't arrive before the
    // temporary exists.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      // An ignored signal stays ignored across fork, and the child would then never end. The
      // default is restored before the output is made, so nothing the output sets up is
      // overwritten.
      signal(sig, SIG_DFL);
      CAtomicOutput output(temp.File("out.pdf"));
      std::ofstream(output.TempPath()) << "half";
      const char byte = output.IsOk() ? 1 : 0;
      if (write(ready[1], &byte, 1) != 1) _exit(2);
      pause();
      _exit(3);
    }
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_EQ(Temporaries(temp.Path()).size(), 1u);
    kill(child, sig);
    int status = 0;
    waitpid(child, &status, 0);
    // The process must die of the signal itself; cleaning up and then calling exit would not pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
    EXPECT_TRUE(Temporaries(temp.Path()).empty());
    close(ready[0]);
    close(ready[1]);
  }
}

}  // namespace
