// The object directory, handles, tables, streams, constants and definitions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "suite/datalib/ConstIO.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/support/TestTempDir.h"

namespace {

using corvane::CopyToField;
using corvane::FromField;
using Manager = CDefaultTableManager;

// A 20-byte core record: number (INT), depth (FLOAT), lithology (INT, 3 options), text (STRING 8).
tagVOK_DEFAULT_TABLE CoreDefinition(const char* name) {
  // The number, depth and lithology take 4 bytes each and the text 8, so the fields start at
  // offsets 0, 4, 8 and 12 and a record has 20 bytes. CoreRecords writes to the same offsets; a
  // changed length or order here has to be changed there too, along with the 20s the tests expect.
  return Manager::MakeTable(name, "Sidewall cores",
                            {Manager::MakeField("No", "Number", "INT", 4),
                             Manager::MakeField("Depth", "Depth", "FLOAT", 4),
                             Manager::MakeField("Lith", "Lithology", "INT", 4, {"Sand", "Shale", "Lime"}),
                             Manager::MakeField("Note", "Note", "STRING", 8)});
}

// Packs count records whose content depends only on their index, so CoreRecords(3) equals the
// start of CoreRecords(6) and tests can compare slices. Record 4, for instance, holds number 4,
// depth 1504, lithology 1 and the text "c4".
std::vector<unsigned char> CoreRecords(int count) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * 20);
  for (int i = 0; i < count; ++i) {
    unsigned char* r = bytes.data() + i * 20;
    const float depth = 1500.0f + static_cast<float>(i);
    const int lith = i % 3;
    std::memcpy(r, &i, 4);
    std::memcpy(r + 4, &depth, 4);
    std::memcpy(r + 8, &lith, 4);
    // The modulo keeps the text to four characters at most, such as "c999", which fits the 8-byte
    // field.
    corvane::CopyToField(reinterpret_cast<char*>(r + 12), 8, "c" + std::to_string(i % 1000));
  }
  return bytes;
}

class ObjectTest : public ::testing::Test {
 protected:
  // The system folder is static state of the manager, so it is pointed at this test's own
  // temporary folder; otherwise definitions written by one test could reach the next. TearDown
  // sets it again so that the path does not outlive the folder.
  void SetUp() override { Manager::SetSystemDir(m_folder.Path()); }
  void TearDown() override { Manager::SetSystemDir(""); }
  std::string Path() const { return m_folder.File("well.vok"); }
  TestTempDir m_folder{"datalib"};
};

TEST_F(ObjectTest, FindObjectNameWalksTheDirectoryInOrderByKind) {
  auto flat = [](double) { return 1.0f; };
  // The kinds are interleaved, so a filtered walk has to step over other entries. The definition
  // added first turns up in none of the walks, not even the one for any kind.
  ASSERT_TRUE(CVokFixture(Path())
                  .Definition(CoreDefinition("Swall_Core"))
                  .Curve("GR", "API", 0, 10, 0.125, flat)
                  .Wave("WF", 0, 10, 0.5, 8, 0, 1, [](double, int) { return 0.0f; })
                  .Curve("SP", "mV", 0, 10, 0.125, flat)
                  .Table("Swall_Core", "", {})
                  .Curve("AC", "us/m", 0, 10, 0.125, flat)
                  .Stream("CARD", "text")
                  .Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  auto walk = [&](int kind, int subKind) {
    std::vector<std::string> names;
    char buffer[16];
    // The search includes its start index, so the walk goes on at i + 1; passing i again would
    // return the same object forever. A negative result ends it.
    for (int i = file.FindObjectName(buffer, 0, kind, subKind); i >= 0; i = file.FindObjectName(buffer, i + 1, kind, subKind))
      names.push_back(buffer);
    return names;
  };
  EXPECT_EQ(walk(VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE), (std::vector<std::string>{"GR", "SP", "AC"}));
  EXPECT_EQ(walk(VOK_KIND_CHANNEL, VOK_SUBKIND_ANY), (std::vector<std::string>{"GR", "WF", "SP", "AC"}));
  EXPECT_EQ(walk(VOK_KIND_ANY, VOK_SUBKIND_ANY),
            (std::vector<std::string>{"GR", "WF", "SP", "Swall_Core", "AC", "CARD"}));
  char buffer[16];
  // Starting at 1 leaves GR behind, and the wave WF is passed over because the subkind asks for
  // curves.
  const int sp = file.FindObjectName(buffer, 1, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE);
  EXPECT_STREQ(buffer, "SP");
  EXPECT_EQ(file.FindObjectName(buffer, sp, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE), sp);  // "at or after"
  EXPECT_LT(file.FindObjectName(buffer, 1000, VOK_KIND_CHANNEL, VOK_SUBKIND_ANY), 0);
  file.Close();
  // Deleting keeps the order of the rest.
  CLogIO writer(Path().c_str());
  ASSERT_TRUE(writer.Open(VOK_OPEN_READWRITE));
  // Names are matched ignoring case, so "sp" removes SP and the second call has nothing left to
  // delete.
  ASSERT_TRUE(writer.DeleteObject("sp"));
  EXPECT_FALSE(writer.DeleteObject("SP"));
  std::vector<std::string> names;
  for (int i = writer.FindObjectName(buffer, 0, 1, 1); i >= 0; i = writer.FindObjectName(buffer, i + 1, 1, 1))
    names.push_back(buffer);
  EXPECT_EQ(names, (std::vector<std::string>{"GR", "AC"}));
  EXPECT_LT(writer.OpenCurve("SP"), 0);
}

TEST_F(ObjectTest, HandlesStartAtOneAndMissingObjectsAreNegative) {
  ASSERT_TRUE(CVokFixture(Path()).Curve("GR", "API", 0, 1, 0.125, [](double) { return 0.0f; }).Stream("S", "x").Build());
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  // Handles are numbered across kinds: the curve takes 1 and the stream takes 2, not a 1 of its
  // own.
  EXPECT_EQ(file.OpenCurve("GR"), 1);
  EXPECT_EQ(file.OpenStream("S"), 2);
  EXPECT_LT(file.OpenCurve("NOPE"), 0);
  EXPECT_LT(file.OpenWave("NOPE"), 0);
  EXPECT_LT(file.OpenChannel("NOPE"), 0);
  EXPECT_LT(file.OpenTable("NOPE"), 0);
  EXPECT_LT(file.OpenStream("NOPE"), 0);
  EXPECT_LT(file.OpenTable("GR"), 0);  // a curve is no table
  EXPECT_LT(file.OpenCurve(""), 0);
  float value = 0;
  // A read through a handle that was not given out returns 0 values, not a negative code as the
  // opens do.
  EXPECT_EQ(file.ReadCurve(-1, 0.0f, 1, &value), 0);
  EXPECT_EQ(file.ReadCurve(99, 0.0f, 1, &value), 0);
  EXPECT_EQ(file.GetStreamLength(1), -1);  // handle 1 is a curve
  // Closing gives the handle up, so a second close of the same one reports failure.
  EXPECT_TRUE(file.CloseCurve(1));
  EXPECT_FALSE(file.CloseCurve(1));
}

TEST_F(ObjectTest, TableRecordsRoundTripAndRecordCountIsSet) {
  ASSERT_TRUE(CVokFixture(Path()).Definition(CoreDefinition("Swall_Core")).Table("Swall_Core", "", CoreRecords(5)).Build());
  CVokIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  const int handle = file.OpenTable("SWALL_CORE");
  ASSERT_GE(handle, 1);
  EXPECT_EQ(file.GetTableRecordLength(handle), 20);
  EXPECT_EQ(file.GetTableFieldCount(handle), 4);
  EXPECT_EQ(file.GetTableRecordCount(handle), 5);
  std::vector<unsigned char> buffer(7 * 20 + 2);
  // Seven records are asked for but five exist, and the call returns the number it read. Only
  // those 100 bytes are compared, hence the resize.
  EXPECT_EQ(file.ReadTableRecord(handle, 0, 7, buffer.data()), 5);
  buffer.resize(5 * 20);
  EXPECT_EQ(buffer, CoreRecords(5));
  // Rewrite whole from record 0 with fewer records, then set the count.
  const auto three = CoreRecords(3);
  // Overwriting existing records leaves the count alone: the table still has five after three are
  // rewritten. A shorter table needs SetTableRecordCount as a separate step.
  EXPECT_EQ(file.WriteTableRecord(handle, 0, 3, three.data()), 3);
  EXPECT_EQ(file.GetTableRecordCount(handle), 5);
  EXPECT_TRUE(file.SetTableRecordCount(handle, 3));
  EXPECT_EQ(file.GetTableRecordCount(handle), 3);
  // Appending extends; a gap is refused.
  const auto six = CoreRecords(6);
  // Byte 60 of the data is record 3. That index equals the current count, so the write appends and
  // the count becomes 4. Index 10 would leave records 4 to 9 unwritten, so nothing is stored and 0
  // comes back.
  EXPECT_EQ(file.WriteTableRecord(handle, 3, 1, six.data() + 60), 1);
  EXPECT_EQ(file.WriteTableRecord(handle, 10, 1, six.data()), 0);
  file.Close();
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int again = file.OpenTable("Swall_Core");
  std::vector<unsigned char> back(4 * 20);
  EXPECT_EQ(file.ReadTableRecord(again, 0, 4, back.data()), 4);
  // Records 0 to 2 come from the rewrite and record 3 from the append. Reading at index 4, one
  // past the last record, returns 0.
  EXPECT_EQ(back, std::vector<unsigned char>(six.begin(), six.begin() + 80));
  EXPECT_EQ(file.ReadTableRecord(again, 4, 1, back.data()), 0);
}

TEST_F(ObjectTest, RenamedTableKeepsItsKindAndFindsItsDefinitionByKind) {
  ASSERT_TRUE(Manager::WriteFile(Manager::GetSystemFilePath(), {CoreDefinition("Swall_Core")}));
  {
    // This object lives in its own block so that it is destroyed before the file is opened again
    // below; there is no explicit Close.
    CVokIO file(Path().c_str());
    ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
    int handle = file.CreateTable(0, "CORES_2024", 8192, 1);
    ASSERT_GE(handle, 1);
    EXPECT_EQ(file.GetTableRecordLength(handle), 0);  // no definition by its own name
    tagVOK_OBJECT_ENTRY entry{};
    ASSERT_TRUE(file.GetObjectEntry(handle, entry));
    EXPECT_EQ(FromField(entry.kindName, 32), "CORES_2024");
    // The layout is looked up through kindName, not through the object's name. A new table gets
    // its own name as its kind, so the record length stays 0 until the kind names an existing
    // definition.
    CopyToField(entry.kindName, sizeof entry.kindName, "Swall_Core");
    ASSERT_TRUE(file.SetObjectEntry(handle, entry));
    file.CloseTable(handle);
    handle = file.OpenTable("CORES_2024");
    EXPECT_EQ(file.GetTableRecordLength(handle), 20);
    const auto records = CoreRecords(2);
    EXPECT_EQ(file.WriteTableRecord(handle, 0, 2, records.data()), 2);
  }
  // The system definition is gone; the file kept its own copy.
  ASSERT_EQ(std::remove(Manager::GetSystemFilePath().c_str()), 0);
  CVokIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int handle = file.OpenTable("CORES_2024");
  tagVOK_OBJECT_ENTRY entry{};
  ASSERT_TRUE(file.GetObjectEntry(handle, entry));
  EXPECT_EQ(FromField(entry.kindName, 32), "Swall_Core");
  EXPECT_EQ(entry.objectKind, VOK_KIND_TABLE);
  // The table's own name must find nothing here, which shows that the 20-byte layout is reached
  // through the kind.
  EXPECT_EQ(file.GetDefaultTableManager().GetTablePointer("CORES_2024"), nullptr);
  const tagVOK_DEFAULT_TABLE* definition = file.GetDefaultTableManager().GetTablePointer(entry.kindName);
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetRecordLength(), 20);
  EXPECT_EQ(file.GetTableRecordCount(handle), 2);
}

TEST_F(ObjectTest, DefinitionsFileRoundTripsEveryFieldAndRefusesDamage) {
  tagVOK_DEFAULT_TABLE layering = Manager::MakeTable(
      "GEOSTRATUM", "Layering", {Manager::MakeField("No", "序号", "SHORT", 2),
                                 Manager::MakeField("Strata", "地层", "INT", 4, {"Q", "N", "E", "K"}),
                                 Manager::MakeField("Top", "Top", "DOUBLE", 8)});
  ASSERT_TRUE(Manager::WriteFile(Manager::GetSystemFilePath(), {layering, CoreDefinition("Swall_Core")}));
  Manager manager("rt");
  ASSERT_TRUE(manager.Read());
  EXPECT_EQ(manager.GetTablePointer("missing"), nullptr);
  // Looked up by the first 15 bytes, ignoring case.
  const tagVOK_DEFAULT_TABLE* found = manager.GetTablePointer("geostratum");
  ASSERT_NE(found, nullptr);
  // The first 15 bytes are "Swall_Core_and_", which still differs from "Swall_Core": cutting the
  // name does not turn the lookup into a prefix match.
  EXPECT_EQ(manager.GetTablePointer("Swall_Core_and_more_text"), nullptr);
  EXPECT_NE(manager.GetTablePointer("swall_core"), nullptr);
  tagVOK_DEFAULT_TABLE copy = *found;  // a plain value
  ASSERT_EQ(copy.GetFieldCount(), 3);
  EXPECT_EQ(FromField(copy.label, 24), "Layering");
  EXPECT_EQ(FromField(copy.fields[1].label, 24), "地层");
  EXPECT_EQ(FromField(copy.fields[1].typeName, 8), "INT");
  EXPECT_EQ(copy.fields[1].length, 4);
  EXPECT_EQ(copy.fields[1].optionCount, 4);
  EXPECT_EQ(FromField(copy.fields[1].options[3], 128), "K");
  // Fields are packed without padding: 2 + 4 + 8 = 14, where a naturally aligned struct would take
  // 16.
  EXPECT_EQ(copy.GetRecordLength(), 14);

  // In order: an unknown type, a negative length, a table without END, a field outside a table,
  // and a line that is no keyword at all.
  const char* damaged[] = {"TABLE\tA\tB\nFIELD\tx\tX\tBLOB\t4\nEND\n", "TABLE\tA\tB\nFIELD\tx\tX\tINT\t-4\nEND\n",
                           "TABLE\tA\tB\n", "FIELD\tx\tX\tINT\t4\n", "garbage\n"};
  for (const char* text : damaged) {
    Manager bad;
    EXPECT_FALSE(bad.Parse(text)) << text;
    // The first three texts begin with a valid TABLE line, so the empty list shows that a failed
    // parse keeps no partial table.
    EXPECT_TRUE(bad.GetTables().empty());
  }
  std::string tooMany = "TABLE\tA\tB\nFIELD\tx\tX\tINT\t4\n";
  // With 65 options on one field the whole text is refused, even though END closes the table
  // properly; the surplus is not silently dropped.
  for (int i = 0; i < 65; ++i) tooMany += "OPTION\to\n";
  EXPECT_FALSE(Manager().Parse(tooMany + "END\n"));
  // Nothing creates this folder, so there is no definitions file to read and Read must say so.
  Manager::SetSystemDir(m_folder.File("nowhere"));
  EXPECT_FALSE(Manager().Read());
}

TEST_F(ObjectTest, NewFilesCarryTheSystemDefinitions) {
  // The order matters: the definition has to be on disk before Build creates the data file, which
  // takes a copy. With the system file then removed, the lookup below depends on that copy.
  ASSERT_TRUE(Manager::WriteFile(Manager::GetSystemFilePath(), {CoreDefinition("OG_Result")}));
  ASSERT_TRUE(CVokFixture(Path()).Build());
  ASSERT_EQ(std::remove(Manager::GetSystemFilePath().c_str()), 0);
  CVokIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  EXPECT_NE(file.GetDefaultTableManager().GetTablePointer("og_result"), nullptr);
  // Here the table's name is itself the name of a definition, so the layout applies at once and no
  // kind has to be set.
  const int handle = file.CreateTable(0, "OG_Result", 8192, 1);
  EXPECT_EQ(file.GetTableRecordLength(handle), 20);
  EXPECT_EQ(file.GetTableFieldCount(handle), 4);
}

TEST_F(ObjectTest, StreamsWriteFromTheStartAndEndWhereTheLengthIsSet) {
  ASSERT_TRUE(CVokFixture(Path()).Stream("CARD", "a long first card text").Build());
  CVokIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE));
  int handle = file.OpenStream("CARD");
  ASSERT_GE(handle, 1);
  EXPECT_EQ(file.GetStreamLength(handle), 22);
  // Writing does not shorten a stream: five bytes over 22 leave the length at 22. A writer has to
  // call SetStreamLength afterwards to end the stream at the new text.
  ASSERT_TRUE(file.WriteStream(handle, "short", 5));
  EXPECT_EQ(file.GetStreamLength(handle), 22);  // not ended yet
  ASSERT_TRUE(file.SetStreamLength(handle, 5));
  EXPECT_EQ(file.GetStreamLength(handle), 5);
  char buffer[32] = {};
  EXPECT_TRUE(file.ReadStream(handle, 5, 1, buffer));
  EXPECT_STREQ(buffer, "short");
  std::memset(buffer, 0, sizeof buffer);
  // Ten bytes are asked for and five exist, so the result is false although the buffer was partly
  // filled. The buffer was zeroed first, which also terminates the string for the comparison.
  EXPECT_FALSE(file.ReadStream(handle, 10, 1, buffer));  // what exists is copied
  EXPECT_STREQ(buffer, "short");
  const int created = file.CreateStream(1, "NEW", 16384, 1);
  EXPECT_GE(created, 1);
  EXPECT_EQ(file.GetStreamLength(created), 0);
  EXPECT_LT(file.CreateStream(1, "card", 16384, 1), 0);  // exists, ignoring case
}

TEST_F(ObjectTest, ConstantsAreFoundByNameIgnoringCase) {
  ASSERT_TRUE(CVokFixture(Path()).Const("EGL", 102.5f).Const("KB", -999.25f).Build());
  CVokIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  // The reader works on a file the caller has opened and takes over its mode, so a read-only file
  // refuses WriteConst. On a file that is not open, Open itself fails.
  CConstIO consts(&file);
  ASSERT_TRUE(consts.Open());
  float value = 0.0f;
  EXPECT_TRUE(consts.ReadConst("egl", value));
  EXPECT_FLOAT_EQ(value, 102.5f);
  EXPECT_TRUE(consts.ReadConst("KB", value));
  // A negative value comes back as stored; only the returned bool tells whether the constant
  // exists.
  EXPECT_FLOAT_EQ(value, -999.25f);
  EXPECT_FALSE(consts.ReadConst("MISSING", value));
  EXPECT_FALSE(consts.WriteConst("EGL", 1.0f));  // read-only open
  consts.Close();
  EXPECT_FALSE(consts.ReadConst("EGL", value));
  CVokIO closed(Path().c_str());
  EXPECT_FALSE(CConstIO(&closed).Open());
}

TEST_F(ObjectTest, LongNamesAreCutToFifteenBytesWithoutSplittingCharacters) {
  CLogIO file(Path().c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
  // Each character takes 3 bytes in UTF-8, so 15 bytes hold exactly the first five of the eight.
  const int handle = file.CreateTable(0, "电阻率测井曲线表", 8192, 1);  // 24 bytes
  ASSERT_GE(handle, 1);
  tagVOK_OBJECT_ENTRY entry{};
  ASSERT_TRUE(file.GetObjectEntry(handle, entry));
  EXPECT_EQ(FromField(entry.name, 32), "电阻率测井");
  // The name asked for is longer than the stored one, so the lookup has to cut it the same way
  // before comparing.
  EXPECT_GE(file.OpenTable("电阻率测井曲线表"), 1);
  char buffer[16];
  ASSERT_GE(file.FindObjectName(buffer, 0, VOK_KIND_TABLE, VOK_SUBKIND_ANY), 0);
  EXPECT_STREQ(buffer, "电阻率测井");
}

}  // namespace
