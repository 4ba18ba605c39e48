// Opening: flags, sharing between processes, damaged files, atomic writes,
// change announcements and failure injection.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/TestTempDir.h"

namespace {

// A little over six stored blocks, so a write of the whole curve ends in a partly filled seventh.
constexpr int kSamples = 200000;
// Float samples in one stored block (128 KiB).
constexpr int kBlockSamples = 32768;
// Twelve whole blocks: a write of all of them goes to new rows, of fewer in place.
constexpr int kManyBlocksSamples = 12 * kBlockSamples;

// Builds nothing by itself: each test makes the file it needs, mostly through BuildWell, because
// the tests differ in size and content.
class FileTest : public ::testing::Test {
 protected:
  // An armed fault is shared by the whole process and would otherwise reach the next test.
  void TearDown() override { CVokFaults::Reset(); }
  std::string Path() const { return m_folder.File("well.vok"); }
  bool BuildWell(int samples = kSamples) const {
    // The bottom depth is inclusive, hence samples - 1: 200000 samples end at 24999.875. The step
    // is a power of two, so sample index times 0.125 is exact in float for the sizes used here.
    // The constant 1.0 lets tests recognise samples that no write has touched.
    return CVokFixture(Path()).Curve("GR", "API", 0.0, (samples - 1) * 0.125, 0.125, [](double) { return 1.0f; }).Build();
  }
  TestTempDir m_folder{"datalib"};
};

// Runs body in a child process and returns its exit code.
template <typename F>
int InChild(F body) {
  // The body must return a small non-negative code, since an exit status keeps only eight bits. A
  // child ended by a signal gives -1, which no body can return. _exit skips the exit handlers and
  // the destructors of objects copied from the parent, so the child neither runs test framework
  // cleanup nor closes the parent's files through their destructors.
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs writer, which writes until it is stopped, in a child process and kills
// the child after the time: a writer dying wherever its write has got to.
template <typename F>
void KillWhileWriting(useconds_t after, F writer) {
  // SIGKILL cannot be caught, so the writer gets no chance to finish, roll back or close. The time
  // is in microseconds and counts from the fork, so it also covers the child's opening of the
  // file.
  const pid_t pid = fork();
  if (pid == 0) {
    writer();
    // Keeps a writer that does return from running on into the parent's test code.
    _exit(0);
  }
  usleep(after);
  kill(pid, SIGKILL);
  // Waits until the child is really gone, so that the caller opens the file with no writer still
  // alive, and leaves no zombie.
  waitpid(pid, nullptr, 0);
}

TEST_F(FileTest, OnlyTheFourFlagsOpenAndMissingFilesFail) {
  ASSERT_TRUE(BuildWell());
  for (int flags : {VOK_OPEN_READ, VOK_OPEN_READWRITE, VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READWRITE_DENYWRITE}) {
    CVokIO file(Path().c_str());
    EXPECT_TRUE(file.Open(flags)) << flags;
  }
  // The values are compared as a whole: adding the create flag to a read-only open is refused, not
  // ignored.
  for (int flags : {0, 1, 65, 96, VOK_OPEN_READ | VOK_OPEN_CREATE}) {
    CVokIO file(Path().c_str());
    EXPECT_FALSE(file.Open(flags)) << flags;
  }
  // Without the create flag a missing file stays an error even for a read-write open. The folder
  // case below does pass the create flag and must still fail, since the path exists but is a
  // directory.
  CVokIO missing(m_folder.File("none.vok").c_str());
  EXPECT_FALSE(missing.Open(VOK_OPEN_READ));
  EXPECT_FALSE(missing.Open(VOK_OPEN_READWRITE));
  CVokIO folder(m_folder.Path().c_str());
  EXPECT_FALSE(folder.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
}

TEST_F(FileTest, ReadOnlyOpenRefusesEveryWrite) {
  ASSERT_TRUE(CVokFixture(Path())
                  .Curve("GR", "API", 0, 1, 0.125, [](double) { return 1.0f; })
                  .Stream("S", "abc")
                  .Build());
  // Both read-only modes must refuse alike. Objects still open normally, so the refusals come from
  // the write calls themselves, each in its own form: a count of 0, false, or a negative handle.
  for (int flags : {VOK_OPEN_READ, VOK_OPEN_READ_DENYWRITE}) {
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(flags));
    const int curve = file.OpenCurve("GR");
    const float value = 5.0f;
    EXPECT_EQ(file.WriteCurve(curve, 0.0f, 1, &value), 0);
    EXPECT_FALSE(file.ExpandDepth(curve, -10.0f, 10.0f));
    const int stream = file.OpenStream("S");
    EXPECT_FALSE(file.WriteStream(stream, "x", 1));
    EXPECT_FALSE(file.SetStreamLength(stream, 0));
    EXPECT_LT(file.CreateTable(0, "T", 8192, 1), 0);
    EXPECT_LT(file.CreateStream(1, "T", 16384, 1), 0);
    EXPECT_FALSE(file.DeleteObject("GR"));
    float back = 0.0f;
    // The same handle still reads after all the refusals, and the sample has kept the fixture's
    // value.
    EXPECT_EQ(file.ReadCurve(curve, 0.0f, 1, &back), 1);
    EXPECT_FLOAT_EQ(back, 1.0f);
  }
}

TEST_F(FileTest, DenyWriteKeepsOtherProcessesWritersOutButLetsThemRead) {
  ASSERT_TRUE(BuildWell());
  struct Case {
    int held;
    int other;
    bool opens;
  };
  // The last row shows that a plain reader does not stand in the way of a writer that denies
  // others; only a holder that writes or denies writing causes a refusal here.
  const Case cases[] = {
      {VOK_OPEN_READWRITE_DENYWRITE, VOK_OPEN_READWRITE, false},
      {VOK_OPEN_READWRITE_DENYWRITE, VOK_OPEN_READWRITE_DENYWRITE, false},
      {VOK_OPEN_READWRITE_DENYWRITE, VOK_OPEN_READ, true},
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READWRITE, false},
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READ_DENYWRITE, true},
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READ, true},
      {VOK_OPEN_READWRITE, VOK_OPEN_READ_DENYWRITE, false},
      {VOK_OPEN_READWRITE, VOK_OPEN_READWRITE, true},
      {VOK_OPEN_READ, VOK_OPEN_READWRITE_DENYWRITE, true},
  };
  for (const Case& c : cases) {
    CLogIO held(Path().c_str());
    ASSERT_TRUE(held.Open(c.held));
    const std::string path = Path();
    // Exit code 0 means opened and read, 1 means the open was refused, 2 means it opened but the
    // read failed. Keeping 2 apart stops a failed read from passing as the expected refusal.
    const int result = InChild([&]() {
      CLogIO other(path.c_str());
      if (!other.Open(c.other)) return 1;
      float value = 0.0f;
      return other.ReadCurve(other.OpenCurve("GR"), 0.0f, 1, &value) == 1 ? 0 : 2;
    });
    EXPECT_EQ(result, c.opens ? 0 : 1) << c.held << " held, " << c.other << " asked";
    held.Close();
    // Released on close: the other open now succeeds.
    EXPECT_EQ(InChild([&]() {
                CLogIO other(path.c_str());
                return other.Open(c.other) ? 0 : 1;
              }),
              0);
  }
}

// Two writers of one file take turns: after any call of one returns, the
// other's next write gets through (a lock kept past a call would hold it off
// until the busy timeout fails it).
TEST_F(FileTest, EveryCallReturnsTheFileUnlockedToTheOtherWriter) {
  // Ten 4-byte records in 40 bytes, the count that the table calls below expect. The stream's
  // three bytes likewise match its length check.
  const auto definition = CDefaultTableManager::MakeTable("T", "T", {CDefaultTableManager::MakeField("V", "V", "INT", 4)});
  ASSERT_TRUE(CVokFixture(Path())
                  .Curve("GR", "API", 0.0, (kSamples - 1) * 0.125, 0.125, [](double) { return 1.0f; })
                  .Curve("SP", "MV", 0.0, 10.0, 0.125, [](double) { return 2.0f; })
                  .Stream("S", "abc")
                  .Definition(definition)
                  .Table("T", "", std::vector<unsigned char>(40, 0))
                  .Const("EGL", 1.0f)
                  .Build());
  // Handles belong to the CLogIO that returned them, so each of the two openers keeps its own set.
  struct Handles {
    int curve = 0;
    int stream = 0;
    int table = 0;
  };
  // The call whose after-effect is tested; run returns true when the call itself worked, so a call
  // that failed early is not mistaken for one that released the file.
  struct Call {
    const char* name;
    std::function<bool(CLogIO&, const Handles&)> run;
  };
  const Call calls[] = {
      {"OpenCurve", [](CLogIO& f, const Handles&) { return f.OpenCurve("SP") >= 1; }},
      {"GetCurveInfo", [](CLogIO& f, const Handles& h) { tagVOK_CURVE c{}; return f.GetCurveInfo(h.curve, c) != FALSE; }},
      {"ReadCurve", [](CLogIO& f, const Handles& h) {
         // Depth 100 is sample 800, so 70000 samples run to sample 70799 and touch three stored
         // blocks. A call that works block by block must release the file after the last one.
         std::vector<float> v(70000);
         return f.ReadCurve(h.curve, 100.0f, 70000, v.data()) == 70000;
       }},
      {"GetStoredSampleCount", [](CLogIO& f, const Handles& h) { return f.GetStoredSampleCount(h.curve) > 0; }},
      {"FindObjectName", [](CLogIO& f, const Handles&) {
         char name[16] = {};
         return f.FindObjectName(name, 0, VOK_KIND_ANY, VOK_SUBKIND_ANY) >= 0;
       }},
      {"GetObjectEntry", [](CLogIO& f, const Handles& h) { tagVOK_OBJECT_ENTRY e{}; return f.GetObjectEntry(h.table, e) != FALSE; }},
      {"ReadConstValue", [](CLogIO& f, const Handles&) { float v = 0; return f.ReadConstValue("EGL", v) != FALSE; }},
      {"GetStreamLength", [](CLogIO& f, const Handles& h) { return f.GetStreamLength(h.stream) == 3; }},
      {"ReadStream", [](CLogIO& f, const Handles& h) { char b[3]; return f.ReadStream(h.stream, 3, 1, b) != FALSE; }},
      {"GetTableRecordCount", [](CLogIO& f, const Handles& h) { return f.GetTableRecordCount(h.table) == 10; }},
      {"ReadTableRecord", [](CLogIO& f, const Handles& h) { int r[10]; return f.ReadTableRecord(h.table, 0, 10, r) == 10; }},
      {"WriteCurve", [](CLogIO& f, const Handles& h) {
         // Starts at sample 800 and so leaves sample 0 alone, which the loop below uses for the
         // other writer's value.
         std::vector<float> v(70000, 3.0f);
         return f.WriteCurve(h.curve, 100.0f, 70000, v.data()) == 70000;
       }},
      {"WriteStream", [](CLogIO& f, const Handles& h) { return f.WriteStream(h.stream, "xyz", 3) != FALSE; }},
      {"WriteConstValue", [](CLogIO& f, const Handles&) { return f.WriteConstValue("KB", 5.0f) != FALSE; }},
  };
  // Two independent openers in one process, both kept open for the whole test, so only locks given
  // up at the end of each call let them alternate.
  CLogIO files[2] = {CLogIO(Path().c_str()), CLogIO(Path().c_str())};
  Handles handles[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(files[i].Open(VOK_OPEN_READWRITE));
    handles[i] = {files[i].OpenCurve("GR"), files[i].OpenStream("S"), files[i].OpenTable("T")};
    ASSERT_GE(handles[i].curve, 1);
    ASSERT_GE(handles[i].stream, 1);
    ASSERT_GE(handles[i].table, 1);
  }
  float value = 10.0f;
  for (const Call& call : calls) {
    // Each opener takes both roles, the one that makes the call and the one that writes after it.
    for (int i = 0; i < 2; ++i) {
      CLogIO& self = files[i];
      CLogIO& other = files[1 - i];
      ASSERT_TRUE(call.run(self, handles[i])) << call.name;
      // A new value for each step, 11 to 38 over fourteen calls and two roles, so a value left
      // from an earlier step cannot satisfy the check below.
      value += 1.0f;
      EXPECT_EQ(other.WriteCurve(handles[1 - i].curve, 0.0f, 1, &value), 1) << "after " << call.name;
      float back = 0.0f;
      // The caller reads through the handle it already had and must see the other's write, so it
      // may not answer from samples it kept from before.
      EXPECT_EQ(self.ReadCurve(handles[i].curve, 0.0f, 1, &back), 1) << "after " << call.name;
      EXPECT_EQ(back, value) << "after " << call.name;
    }
  }
}

// The same between processes, each keeping its file open over its turns.
TEST_F(FileTest, TwoProcessesWritingOneFileTakeTurns) {
  ASSERT_TRUE(BuildWell());
  // The parent's ends of the pipes, and the child: ended whatever the test's outcome.
  struct Turns {
    // -1 marks a descriptor not yet created, which lets the destructor run correctly when the
    // first or second pipe call fails.
    int toChild[2] = {-1, -1};
    int toParent[2] = {-1, -1};
    pid_t child = 0;
    // Runs on an early return from an ASSERT too, so no child is left waiting on its pipe. The
    // test for a positive pid matters: after a failed fork child is -1, and kill with -1 would
    // signal every process the user may signal.
    ~Turns() {
      for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        if (fd >= 0) close(fd);
      if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
      }
    }
  } turns;
  int* toChild = turns.toChild;
  int* toParent = turns.toParent;
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(toParent), 0);
  constexpr int kTurns = 4;
  // Depth 2500 is sample 20000, the first one after the child's window of samples 0 to 19999. The
  // windows do not overlap but share the first stored block, so a writer that put back an outdated
  // copy of that block would wipe out the other's samples.
  constexpr float kParentDepth = 20000 * 0.125f;
  const std::string path = Path();
  // Forked before the parent opens the file, so each process works through an open of its own.
  turns.child = fork();
  if (turns.child == 0) {
    // The child reports through its exit code, as test assertions made here would not reach the
    // parent: 1 for a failed open, 2 and 3 for a broken pipe. It leaves by _exit only, so the
    // Turns destructor does not run in it.
    CLogIO file(path.c_str());
    if (!file.Open(VOK_OPEN_READWRITE)) _exit(1);
    const int handle = file.OpenCurve("GR");
    for (int turn = 0; turn < kTurns; ++turn) {
      char go = 0;
      // Blocks until the parent has written. One byte each way hands over the turn, so the order
      // of the writes does not depend on timing.
      if (read(toChild[0], &go, 1) != 1) _exit(2);
      // Reads what the parent wrote just before, then writes a window of its own.
      float theirs = 0.0f;
      std::vector<float> values(20000, 100.0f + static_cast<float>(turn));
      // The conditions run in order, so the child writes only after it has seen the parent's value
      // for this turn. In turn 2 it expects 202 and writes 102.
      const bool ok = file.ReadCurve(handle, kParentDepth, 1, &theirs) == 1 &&
                      theirs == 200.0f + static_cast<float>(turn) &&
                      file.WriteCurve(handle, 0.0f, 20000, values.data()) == 20000;
      const char done = ok ? 1 : 0;
      if (write(toParent[1], &done, 1) != 1) _exit(3);
    }
    _exit(0);
  }
  CLogIO file(path.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  const int handle = file.OpenCurve("GR");
  for (int turn = 0; turn < kTurns; ++turn) {
    const float mine = 200.0f + static_cast<float>(turn);
    EXPECT_EQ(file.WriteCurve(handle, kParentDepth, 1, &mine), 1) << turn;
    const char go = 1;
    ASSERT_EQ(write(toChild[1], &go, 1), 1);
    char done = 0;
    // Waits for the child's write to be complete before reading its window; the byte also tells
    // whether the child saw the right value.
    ASSERT_EQ(read(toParent[0], &done, 1), 1);
    EXPECT_EQ(done, 1) << turn;
    float back = 0.0f;
    EXPECT_EQ(file.ReadCurve(handle, 0.0f, 1, &back), 1);
    EXPECT_EQ(back, 100.0f + static_cast<float>(turn)) << turn;
  }
  int status = 0;
  waitpid(turns.child, &status, 0);
  // The child has been reaped, so its pid may be reused; clearing it stops the destructor from
  // killing or waiting for that pid.
  turns.child = 0;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FileTest, DamagedAndForeignFilesAreRefused) {
  ASSERT_TRUE(BuildWell());
  std::vector<char> good;
  {
    std::ifstream in(Path(), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Makes sure the file is longer than the cut at 132072 bytes used below, so that copying the
  // prefix stays within the buffer.
  ASSERT_GT(good.size(), 65536u * 4);
  auto writeBytes = [](const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<char> noise(200000);
  for (char& c : noise) c = static_cast<char>(random());
  std::vector<char> headerThenNoise = noise;
  // SQLite's file header is 100 bytes long, so this case starts like a real database and fails
  // only on what follows it.
  std::copy(good.begin(), good.begin() + 100, headerThenNoise.begin());
  const std::string text = "GR curve exported as text\n1500 45.2\n";
  struct Case {
    const char* what;
    std::vector<char> bytes;
  };
  // The cut at 65536 * 2 + 1000 bytes falls inside a page whatever the page size, since SQLite
  // pages are powers of two from 512 up and 1000 is a multiple of none of them. Half the file need
  // not end on a page boundary either, but loses far more.
  const Case cases[] = {
      {"empty", {}},
      {"truncated to half", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"truncated mid-page", std::vector<char>(good.begin(), good.begin() + 65536 * 2 + 1000)},
      {"header only", std::vector<char>(good.begin(), good.begin() + 100)},
      {"random bytes", noise},
      {"header then random bytes", headerThenNoise},
      {"text", std::vector<char>(text.begin(), text.end())},
  };
  for (const Case& c : cases) {
    const std::string path = m_folder.File("damaged.vok");
    writeBytes(path, c.bytes);
    // A read-write open must refuse as well, and not take a damaged or empty file as one to be set
    // up afresh.
    for (int flags : {VOK_OPEN_READ, VOK_OPEN_READWRITE}) {
      CLogIO file(path.c_str());
      EXPECT_FALSE(file.Open(flags)) << c.what;
    }
  }
  // A sound SQLite database that is not a data file.
  const std::string foreign = m_folder.File("foreign.vok");
  {
    // The database is valid and even has a table with one of the names a data file uses, but with
    // other columns, so that name alone must not be enough for Open.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE vok_objects(x); INSERT INTO vok_objects VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  CLogIO file(foreign.c_str());
  EXPECT_FALSE(file.Open(VOK_OPEN_READWRITE));
}

TEST_F(FileTest, DamagedContentReadsBoundedAndNeverOverruns) {
  ASSERT_TRUE(CVokFixture(Path())
                  .Curve("GR", "API", 0, 10, 0.125, [](double) { return 2.0f; })
                  .Curve("SP", "mV", 0, 10, 0.125, [](double) { return 3.0f; })
                  .Stream("S", "abc")
                  .Build());
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    // A huge depth count, a broken block, a stream turned into text.
    sqlite3_exec(db,
                 "UPDATE vok_axes SET count = 2000000000 WHERE id = 1;"
                 "UPDATE vok_blocks SET data = x'00' WHERE key >> 32 = 1;"
                 "UPDATE vok_axes SET step = 0 WHERE id = 2;"
                 "UPDATE vok_streams SET data = 'ééééé';",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  const int gr = file.OpenCurve("GR");
  ASSERT_GE(gr, 1);
  std::vector<float> buffer(1000, 0.0f);
  // The curve was built with 81 samples, but the stored count now claims two billion, so all 1000
  // requested samples count as inside it. The read must fill the buffer without relying on the
  // blocks being there or having their full size.
  EXPECT_EQ(file.ReadCurve(gr, 0.0f, 1000, buffer.data()), 1000);
  EXPECT_FLOAT_EQ(buffer[0], VOK_NULL_VALUE);  // the broken block reads as null
  EXPECT_LT(file.OpenCurve("SP"), 0);          // a zero depth step is refused
  const int stream = file.OpenStream("S");
  // Three bytes are asked for, and the fourth is a sentinel. The stored text is longer than that,
  // so copying its full length would overwrite the sentinel. The result of the read is left open;
  // only the bound is checked.
  char small[4] = {1, 1, 1, 1};
  file.ReadStream(stream, 3, 1, small);
  EXPECT_EQ(small[3], 1);
}

TEST_F(FileTest, KilledWriterLeavesOldOrNewSamples) {
  // The window written is count samples from index first, in a curve of wellSamples samples.
  struct Case {
    int wellSamples;
    int first;
    int count;
  };
  // In the last row the window runs from sample 1000 to 328679. It covers blocks 1 to 9 whole and
  // blocks 0 and 10 in part, so one write has to keep both ways of storing together.
  const Case cases[] = {
      {kSamples, 0, kSamples},                                             // blocks rewritten in place
      {kManyBlocksSamples, 0, kManyBlocksSamples},                         // blocks written to new rows
      {kManyBlocksSamples, 1000, kManyBlocksSamples - 2 * kBlockSamples},  // both, in one write
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    SCOPED_TRACE(c.wellSamples);
    // Built once per case, not per round, so later rounds write to a file that an earlier killed
    // writer has left.
    ASSERT_TRUE(BuildWell(c.wellSamples));
    float lastPass = 0.0f;
    for (int round = 0; round < 5; ++round) {
      const std::string path = Path();
      // The delays are 20, 35, 50, 65 and 80 ms, so that the kills land at different points of a
      // write.
      KillWhileWriting(static_cast<useconds_t>(20000 + 15000 * round), [&]() {
        CLogIO file(path.c_str());
        if (!file.Open(VOK_OPEN_READWRITE)) _exit(1);
        const int handle = file.OpenCurve("GR");
        std::vector<float> values(static_cast<std::size_t>(c.count));
        // Passes start at 2 because the fixture holds 1.0; any value above 1 therefore proves that
        // a write was completed.
        for (int pass = 2;; ++pass) {
          std::fill(values.begin(), values.end(), static_cast<float>(pass));
          file.WriteCurve(handle, static_cast<float>(c.first * 0.125), c.count, values.data());
        }
      });
      CLogIO file(path.c_str());
      // The first open after the kill is a read-only one, so it must by itself cope with whatever
      // state the dead writer left.
      ASSERT_TRUE(file.Open(VOK_OPEN_READ));
      const int handle = file.OpenCurve("GR");
      std::vector<float> values(static_cast<std::size_t>(c.wellSamples));
      ASSERT_EQ(file.ReadCurve(handle, 0.0f, c.wellSamples, values.data()), c.wellSamples);
      // Every sample of one pass: the write was whole or not at all; and none
      // outside the window changed.
      const float pass = values[static_cast<std::size_t>(c.first)];
      for (int i = 0; i < c.wellSamples; ++i) {
        // For the third case, samples 1000 to 328679 must share one value and the samples on
        // either side must still be 1.0, even in blocks that the write had to rewrite in part.
        const bool inside = i >= c.first && i < c.first + c.count;
        ASSERT_EQ(values[static_cast<std::size_t>(i)], inside ? pass : 1.0f) << i;
      }
      lastPass = pass;
    }
    // A kill before the first completed write leaves 1.0, which the loop accepts. Without this
    // check the case could pass although no write ever finished.
    EXPECT_GT(lastPass, 1.0f);  // the writer did get through some passes
  }
}

TEST_F(FileTest, FilesOfOtherPageSizesReadAndWriteAsBefore) {
  // Files were made with 64 KiB pages before; those, and any other size, keep working.
  for (const int pageSize : {65536, 4096}) {
    SCOPED_TRACE(pageSize);
    ASSERT_TRUE(BuildWell(kManyBlocksSamples));
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
      // The order matters: SQLite does not change the page size of a database in WAL mode, so the
      // journal mode is switched first, and the new size takes effect only when VACUUM rebuilds
      // the file.
      const std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA page_size=" + std::to_string(pageSize) + "; VACUUM;";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    auto pageSizeOfFile = [&]() {
      std::ifstream in(Path(), std::ios::binary);
      unsigned char header[18] = {};
      in.read(reinterpret_cast<char*>(header), sizeof header);
      // SQLite stores the page size as a big-endian 16-bit number at offset 16. Bytes 0x10 and
      // 0x00 give 4096; 65536 does not fit and is stored as 1.
      const int size = (header[16] << 8) | header[17];
      return size == 1 ? 65536 : size;
    };
    // Confirms that the conversion took place, since otherwise the rest would test the usual page
    // size again.
    ASSERT_EQ(pageSizeOfFile(), pageSize);
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
    const int handle = file.OpenCurve("GR");
    std::vector<float> values(kManyBlocksSamples);
    ASSERT_EQ(file.ReadCurve(handle, 0.0f, kManyBlocksSamples, values.data()), kManyBlocksSamples);
    for (float v : values) ASSERT_EQ(v, 1.0f);
    // A window across blocks, partly in place and partly whole.
    const int first = 30000;
    // From sample 30000 the window runs to 324911: the last 2768 samples of block 0, blocks 1 to 8
    // whole, and the first 30000 samples of block 9.
    const int count = 9 * kBlockSamples;
    std::vector<float> window(static_cast<std::size_t>(count), 7.0f);
    ASSERT_EQ(file.WriteCurve(handle, static_cast<float>(first * 0.125), count, window.data()), count);
    // The writer is closed first, so the check below depends on what reached the file and not on
    // an open writer.
    file.Close();
    CLogIO reader(Path().c_str());
    ASSERT_TRUE(reader.Open(VOK_OPEN_READ));
    const int again = reader.OpenCurve("GR");
    ASSERT_EQ(reader.ReadCurve(again, 0.0f, kManyBlocksSamples, values.data()), kManyBlocksSamples);
    for (int i = 0; i < kManyBlocksSamples; ++i)
      ASSERT_EQ(values[static_cast<std::size_t>(i)], i >= first && i < first + count ? 7.0f : 1.0f) << i;
    // Writing must keep the page size the file came with.
    EXPECT_EQ(pageSizeOfFile(), pageSize);
  }
}

TEST_F(FileTest, KilledTableWriterLeavesOldOrNewRecords) {
  const auto definition = CDefaultTableManager::MakeTable("T", "T", {CDefaultTableManager::MakeField("V", "V", "INT", 4)});
  // 4000 zero bytes are 1000 records of 4 bytes, exactly the range that the writer replaces in
  // each pass.
  ASSERT_TRUE(CVokFixture(Path()).Definition(definition).Table("T", "", std::vector<unsigned char>(4000, 0)).Build());
  const std::string path = Path();
  KillWhileWriting(50000, [&]() {
    CVokIO file(path.c_str());
    if (!file.Open(VOK_OPEN_READWRITE)) _exit(1);
    const int handle = file.OpenTable("T");
    std::vector<int> records(1000);
    // Starts at 1, since the fixture's records are 0 and a finished pass must be distinguishable
    // from none.
    for (int pass = 1;; ++pass) {
      std::fill(records.begin(), records.end(), pass);
      file.WriteTableRecord(handle, 0, 1000, records.data());
    }
  });
  CVokIO file(path.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenTable("T");
  std::vector<int> records(1000);
  ASSERT_EQ(file.ReadTableRecord(handle, 0, 1000, records.data()), 1000);
  // Shows that at least one pass was completed before the kill; the loop below then requires all
  // records to come from the same pass.
  EXPECT_GT(records[0], 0);
  for (int v : records) ASSERT_EQ(v, records[0]);
}

TEST_F(FileTest, SetUpdateVokObjectReachesEveryListener) {
  std::vector<VokObjectUpdate> seen;
  // The listener holds a reference to seen, so it has to be unsubscribed before this test returns.
  const int id = CVokUpdateHub::Subscribe([&](const VokObjectUpdate& update) { seen.push_back(update); });
  SetUpdateVokObject("/data/w.vok", "OG_Result", VOK_UPDATE_TABLE);
  SetUpdateVokObject("/data/w.vok", "GR", VOK_UPDATE_CURVE);
  CVokUpdateHub::Unsubscribe(id);
  // Sent after unsubscribing, so it must not be recorded: the size check below expects two
  // updates, not three. There is no wait before that check, so the listener has to be called
  // before SetUpdateVokObject returns.
  SetUpdateVokObject("/data/w.vok", "AC", VOK_UPDATE_CURVE);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].file, "/data/w.vok");
  EXPECT_EQ(seen[0].object, "OG_Result");
  // Compared with plain numbers, which fixes the values of the update constants themselves and not
  // just that they are passed through.
  EXPECT_EQ(seen[0].kind, 2);
  EXPECT_EQ(seen[1].object, "GR");
  EXPECT_EQ(seen[1].kind, 1);
}

TEST_F(FileTest, InjectedFaultsFailTheArmedOperationOnce) {
  ASSERT_TRUE(BuildWell());
  CVokFaults::Arm(VokFault::Open);
  CLogIO file(Path().c_str());
  EXPECT_FALSE(file.Open(VOK_OPEN_READWRITE));
  // Retries on the same object, so a failed open must leave it able to open again.
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  // With one operation let through, the first OpenCurve succeeds, the second fails and the third
  // supplies the handle used below.
  CVokFaults::Arm(VokFault::ObjectOpen, 1);
  EXPECT_GE(file.OpenCurve("GR"), 1);
  EXPECT_LT(file.OpenCurve("GR"), 0);
  const int handle = file.OpenCurve("GR");
  ASSERT_GE(handle, 1);
  CVokFaults::Arm(VokFault::Write);
  const float value = 9.0f;
  EXPECT_EQ(file.WriteCurve(handle, 0.0f, 1, &value), 0);
  // The handle stays usable after the failed write; it is not reopened here.
  EXPECT_EQ(file.WriteCurve(handle, 0.0f, 1, &value), 1);
  CVokFaults::Arm(VokFault::Create);
  EXPECT_LT(file.CreateStream(1, "S", 16384, 1), 0);
  // The failed create must not leave the name S in a state that blocks creating it again.
  EXPECT_GE(file.CreateStream(1, "S", 16384, 1), 1);
}

}  // namespace
