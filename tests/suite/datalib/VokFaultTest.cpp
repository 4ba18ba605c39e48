// Failure injection and sharing as the callers' tests use them: every armed
// operation kind fails once on every object kind, and a write-denying open
// held by another opener in the same process keeps read-write opens out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/TestTempDir.h"

namespace {

using Manager = CDefaultTableManager;

// Gives each test a freshly built well.vok holding a curve, a wave, a table with its definition
// and a stream, so that a fault can be tried against every kind. The file lives in m_folder, which
// belongs to the one test object.
class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One INT field of 4 bytes makes a 4-byte record, so the 40 zero bytes stored for T below are
    // ten records.
    const auto definition = Manager::MakeTable("T", "T", {Manager::MakeField("V", "V", "INT", 4)});
    ASSERT_TRUE(CVokFixture(Path())
                    .Curve("GR", "API", 0.0, 10.0, 0.125, [](double) { return 1.0f; })
                    .Wave("WF", 0.0, 10.0, 0.125, 8, 0.0, 2.0, [](double, int) { return 2.0f; })
                    .Definition(definition)
                    .Table("T", "", std::vector<unsigned char>(40, 0))
                    .Stream("S", "abcdef")
                    .Build());
  }
  // Faults are armed through static calls and outlive the test object. Without the reset, a fault
  // left armed by a test that an ASSERT ended early would fail an operation in the next test.
  void TearDown() override { CVokFaults::Reset(); }
  std::string Path() const { return m_folder.File("well.vok"); }
  TestTempDir m_folder{"datalib"};
};

// One call of a kind; true when it succeeded.
using Operation = std::function<bool(CLogIO&)>;

// Pairs a fault with an operation that should meet it; what names the case in failure messages.
struct FaultCase {
  const char* what;
  VokFault fault;
  Operation operation;
};

const float kSample = 7.0f;
// One frame of WF, which the fixture builds with 8 samples per depth.
const std::vector<float> kFrame(8, 3.0f);
const int kRecord = 5;

// Each operation runs twice on the same open file, so the second run meets whatever the failed one
// left behind, under the same object names. The write cases open their object inside the
// operation, which an armed Write fault has to let through.
const FaultCase kCases[] = {
    {"open curve", VokFault::ObjectOpen, [](CLogIO& f) { return f.OpenCurve("GR") >= 1; }},
    {"open wave", VokFault::ObjectOpen, [](CLogIO& f) { return f.OpenWave("WF") >= 1; }},
    {"open channel", VokFault::ObjectOpen, [](CLogIO& f) { return f.OpenChannel("GR") >= 1; }},
    {"open table", VokFault::ObjectOpen, [](CLogIO& f) { return f.OpenTable("T") >= 1; }},
    {"open stream", VokFault::ObjectOpen, [](CLogIO& f) { return f.OpenStream("S") >= 1; }},
    {"create table", VokFault::Create, [](CLogIO& f) { return f.CreateTable(0, "NEWT", 8192, 1) >= 1; }},
    {"create stream", VokFault::Create, [](CLogIO& f) { return f.CreateStream(1, "NEWS", 16384, 1) >= 1; }},
    {"create curve",
     VokFault::Create,
     [](CLogIO& f) {
       // The braces zero the fields not set below. Depths 0 to 1 at a step of 0.125 describe nine
       // samples, both ends included.
       tagVOK_CURVE curve{};
       corvane::CopyToField(curve.name, sizeof curve.name, "NEWC");
       curve.dataCode = 4;
       curve.sampleBytes = 4;
       curve.top = 0.0f;
       curve.bottom = 1.0f;
       curve.step = 0.125f;
       return f.CreateCurve(curve, 0) >= 1;
     }},
    {"write curve", VokFault::Write,
     [](CLogIO& f) { return f.WriteCurve(f.OpenCurve("GR"), 0.0f, 1, &kSample) == 1; }},
    {"write wave", VokFault::Write,
     [](CLogIO& f) { return f.WriteWave(f.OpenWave("WF"), 1.0f, 1, kFrame.data()) == 1; }},
    {"expand depth", VokFault::Write, [](CLogIO& f) { return f.ExpandDepth(f.OpenCurve("GR"), -1.0f, 10.0f) != 0; }},
    {"write table records", VokFault::Write,
     [](CLogIO& f) { return f.WriteTableRecord(f.OpenTable("T"), 0, 1, &kRecord) == 1; }},
    {"set record count", VokFault::Write, [](CLogIO& f) { return f.SetTableRecordCount(f.OpenTable("T"), 3) != 0; }},
    {"write stream", VokFault::Write, [](CLogIO& f) { return f.WriteStream(f.OpenStream("S"), "xy", 2) != 0; }},
    {"set stream length", VokFault::Write, [](CLogIO& f) { return f.SetStreamLength(f.OpenStream("S"), 2) != 0; }},
    {"delete object", VokFault::Write, [](CLogIO& f) { return f.DeleteObject("S") != 0; }},
};

TEST_F(FaultTest, EveryArmedOperationFailsOnceOnEveryObjectKind) {
  for (const FaultCase& c : kCases) {
    // An ASSERT failing inside SetUp returns from SetUp alone, so the loop would go on to the open
    // below. The previous case's CLogIO is already destroyed here, so nothing in this test holds
    // the file during the rebuild.
    SetUp();  // a fresh file per case
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE)) << c.what;
    // Armed only after the file is open, so that the fault is met by the operation under test.
    CVokFaults::Arm(c.fault);
    EXPECT_FALSE(c.operation(file)) << c.what << " while armed";
    EXPECT_TRUE(c.operation(file)) << c.what << " once disarmed";
    CVokFaults::Reset();
  }
}

TEST_F(FaultTest, ArmedWriteChangesNothingInTheFile) {
  {
    // The inner scope destroys the writer before the check, so the value read back comes through a
    // new open and not from the writer's own state.
    CLogIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
    CVokFaults::Arm(VokFault::Write);
    EXPECT_EQ(file.WriteCurve(file.OpenCurve("GR"), 0.0f, 1, &kSample), 0);
  }
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  float back = 0.0f;
  ASSERT_EQ(file.ReadCurve(file.OpenCurve("GR"), 0.0f, 1, &back), 1);
  // 1.0 is the fixture's value; 7.0 would mean that the refused write got through.
  EXPECT_FLOAT_EQ(back, 1.0f);
}

TEST_F(FaultTest, ArmedOpenCountsOnlyOpensAndFailsTheLaterOne) {
  // The second argument is the number of matching operations let through first: with 1, the first
  // file open passes, the second fails and the third passes again.
  CVokFaults::Arm(VokFault::Open, 1);
  CLogIO first(Path().c_str());
  CLogIO second(Path().c_str());
  EXPECT_TRUE(first.Open(VOK_OPEN_READ));
  EXPECT_GE(first.OpenCurve("GR"), 1);  // object opens do not count
  EXPECT_FALSE(second.Open(VOK_OPEN_READ));
  EXPECT_TRUE(second.Open(VOK_OPEN_READ));
}

// The backup and restore paths of the card: a write-denying open held by
// another opener in this process makes read-write opens fail, reads still work.
TEST_F(FaultTest, WriteDenyingOpenHeldInThisProcessKeepsReadWriteOpensOut) {
  struct Case {
    int held;
    int asked;
    bool opens;
  };
  // Denial works in both directions: a held write-denying open refuses a later writer, and a held
  // writer refuses a later open that asks to deny writing. Two read-only openers that both deny
  // writing can coexist.
  const Case cases[] = {
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READWRITE, false},
      {VOK_OPEN_READWRITE_DENYWRITE, VOK_OPEN_READWRITE, false},
      {VOK_OPEN_READWRITE_DENYWRITE, VOK_OPEN_READWRITE_DENYWRITE, false},
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READ, true},
      {VOK_OPEN_READ_DENYWRITE, VOK_OPEN_READ_DENYWRITE, true},
      {VOK_OPEN_READWRITE, VOK_OPEN_READ_DENYWRITE, false},
      {VOK_OPEN_READWRITE, VOK_OPEN_READWRITE, true},
  };
  for (const Case& c : cases) {
    CLogIO held(Path().c_str());
    ASSERT_TRUE(held.Open(c.held));
    CLogIO other(Path().c_str());
    EXPECT_EQ(other.Open(c.asked) != 0, c.opens) << c.held << " held, " << c.asked << " asked";
    if (other.IsOpen()) {
      float value = 0.0f;
      EXPECT_EQ(other.ReadCurve(other.OpenCurve("GR"), 0.0f, 1, &value), 1);
    }
    // Also reached when the open was refused, so Close has to accept a file that is not open. The
    // same object is then opened again below.
    other.Close();
    held.Close();
    // The same request succeeds once the holder is gone, which ties the refusal to the holder and
    // not to the flags or the file.
    EXPECT_TRUE(other.Open(c.asked)) << "after the holder closed";
  }
}

}  // namespace
