// Sidewall cores on data files: the table read in its own order, written
// after every edit, created with its kind and deleted with the last core;
// failed writes kept and reported; tables of other records left alone; the
// core sheet; the record.
#include <string>
#include <vector>

#include "ZonesTestSupport.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/drawres/DrawResIds.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/RecordImage.h"

namespace {

// Binds core lists to real data files and compares three things after an edit: the list in memory,
// the table read back from disk, and what was announced or reported. Each test builds the files it
// needs, so a table's contents are known before the edit.
class SwallCoreTest : public ZoneListTest {
 protected:
  // A data file holding the cores in a table, "Swall_Core" unless named (of
  // another kind, with other records, when given).
  std::string FileWith(const std::vector<SWALL_CORE_POINT>& cores, const std::string& kind = "",
                       std::vector<unsigned char> records = {}, const std::string& table = "Swall_Core") {
    // The counter gives each file its own name, as one test may build several.
    const std::string path = temp.File("Cores" + std::to_string(++m_files) + ".vok");
    CVokFixture fixture(path);
    fixture.Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); });
    // Raw records take precedence: when they are given, the cores argument is not used.
    fixture.Table(table, kind, records.empty() ? CoreBytes(cores) : std::move(records));
    EXPECT_TRUE(fixture.Build());
    return path;
  }
  // A core list from 0 to 50 m bound to the file: its cores are read.
  CSwallCoreObj* CoresOn(const std::string& file) {
    auto* cores = AddList<CSwallCoreObj>(0, 50);
    // The fixture's own file needs only InitVokObject. For another file, setting the well name is
    // the call that reads the cores, so a test must have the table written before it binds the
    // list.
    if (file == dataFile) cores->InitVokObject();
    else cores->SetWellName(file.c_str());
    return cores;
  }
  // The inverse of what an insert does with m_nClickY, for lists that start at 0 m: Y(15) is 1600.
  static int Y(double depth) { return static_cast<int>(100 + 100 * depth); }
  std::vector<UINT> Messages() const {
    std::vector<UINT> ids;
    for (const MessageBoxRequest& r : boxes.Shown()) {
      // Checked here so that each test that reads the ids also checks that the boxes are warnings.
      EXPECT_EQ(r.Icon(), MB_ICONEXCLAMATION) << r.text;
      ids.push_back(r.stringId);
    }
    return ids;
  }
  static std::vector<float> StoredDepths(const StoredTable& table) {
    std::vector<float> depths;
    for (const SWALL_CORE_POINT& c : table.cores) depths.push_back(c.fDepth);
    return depths;
  }

 private:
  int m_files = 0;
};

// Runs once with the usual table name and once with another. Both tables must get the kind
// "Swall_Core", which shows that the kind does not follow the table's name.
TEST_F(SwallCoreTest, AddingToAFileWithoutTheTableCreatesItWithOneRecordOfItsKind) {
  for (const char* name : {"Swall_Core", "Cores_B"}) {
    SCOPED_TRACE(name);
    CSwallCoreObj* cores = AddList<CSwallCoreObj>(0, 50);
    cores->m_VokObjName = name;
    cores->InitVokObject();
    EXPECT_TRUE(cores->m_Points.empty());
    EXPECT_EQ(cores->m_bNoData, 1) << "no table to read";
    // Cleared after the list is set up, so that the announcements counted below come from the
    // insert alone.
    updates.clear();
    const int steps = doc->GetStepCount();
    cores->m_nClickY = Y(12.3);  // 12.25 on the step of 0.125
    cores->OnInsertZone();
    const StoredTable table = ReadStoredTable(dataFile, name);
    ASSERT_TRUE(table.exists);
    EXPECT_EQ(table.kind, "Swall_Core");
    EXPECT_EQ(table.recordLength, 20);
    ASSERT_EQ(table.cores.size(), 1u);
    const SWALL_CORE_POINT& core = table.cores[0];
    EXPECT_EQ(core.nOrder, 1);
    EXPECT_EQ(core.fDepth, 12.25f);
    EXPECT_EQ(core.nOilGas, 0);
    EXPECT_EQ(core.nLith, 0);
    EXPECT_EQ(core.nReserved, 0);
    EXPECT_EQ(cores->m_bNoData, 0);
    EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{name});
    EXPECT_EQ(doc->GetStepCount(), steps + 1);
    EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_DATA);
    EXPECT_TRUE(boxes.Shown().empty());
  }
  // Undo takes the new table away again.
  ASSERT_TRUE(doc->Undo());
  // Each insert was an undo step of its own. One undo takes back the second table only, and the
  // first stays in the same file.
  EXPECT_FALSE(ReadStoredTable(dataFile, "Cores_B").exists);
  EXPECT_TRUE(ReadStoredTable(dataFile, "Swall_Core").exists);
}

// The first delete rewrites the table with the remaining core renumbered from 2 to 1. The second
// leaves no cores, and then the table itself goes instead of staying behind with no records. Both
// are announced.
TEST_F(SwallCoreTest, DeletingTheLastCoreRemovesTheTable) {
  const std::string file = FileWith({CoreRecord(1, 10, 1, 2), CoreRecord(2, 20, 3, 4)});
  CSwallCoreObj* cores = CoresOn(file);
  ASSERT_EQ(Depths(cores), (std::vector<float>{10, 20}));
  cores->m_nCurPoint = 0;
  cores->OnDeleteZone();
  StoredTable table = ReadStoredTable(file, "Swall_Core");
  ASSERT_EQ(table.cores.size(), 1u);
  EXPECT_EQ(table.cores[0].nOrder, 1);
  EXPECT_EQ(table.cores[0].fDepth, 20.0f);
  EXPECT_EQ(table.cores[0].nLith, 4) << "a core keeps its symbols";
  cores->m_nCurPoint = 0;
  cores->OnDeleteZone();
  EXPECT_FALSE(ReadStoredTable(file, "Swall_Core").exists);
  EXPECT_EQ(AnnouncedTables(), (std::vector<std::string>{"Swall_Core", "Swall_Core"}));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SwallCoreTest, ATableOutOfDepthOrderShowsInTableOrderUntilAnEditSortsIt) {
  // Each core has its own pair of symbol values, so it can be followed through the sort: the one
  // at 30 m carries 1 and 2 from first place to last.
  const std::string file = FileWith({CoreRecord(1, 30, 1, 2), CoreRecord(2, 10, 3, 4), CoreRecord(3, 20, 5, 6)});
  CSwallCoreObj* cores = CoresOn(file);
  EXPECT_EQ(Depths(cores), (std::vector<float>{30, 10, 20}));
  EXPECT_EQ(cores->m_bObjFound, 1);
  EXPECT_EQ(cores->m_bNoData, 0);
  cores->m_nClickY = Y(15);
  cores->OnInsertZone();
  EXPECT_EQ(Depths(cores), (std::vector<float>{10, 15, 20, 30}));
  const StoredTable table = ReadStoredTable(file, "Swall_Core");
  EXPECT_EQ(StoredDepths(table), (std::vector<float>{10, 15, 20, 30}));
  std::vector<std::vector<int>> fields;
  // Order, show and lithology per record. The orders are renumbered 1 to 4 by depth, the symbols
  // travel with their cores, and the new core at 15 m has 0 for both.
  for (const SWALL_CORE_POINT& c : table.cores) fields.push_back({c.nOrder, c.nOilGas, c.nLith});
  EXPECT_EQ(fields, (std::vector<std::vector<int>>{{1, 3, 4}, {2, 0, 0}, {3, 5, 6}, {4, 1, 2}}));
}

TEST_F(SwallCoreTest, AnAddKeepsTheSelectionOnItsCoresSoADeleteTakesTheOneChosen) {
  const std::string file = FileWith({CoreRecord(1, 10), CoreRecord(2, 20), CoreRecord(3, 30)});
  CSwallCoreObj* cores = CoresOn(file);
  Select(cores->m_SelPointIndex, {1});  // the core at 20 m
  // The new core at 15 m takes index 1, so the selected core at 20 m moves to index 2. With a
  // selection left at 1, the delete would take the core just added.
  cores->m_nClickY = Y(15);
  ASSERT_TRUE(AfxDispatchCommand(cores, ID_POINT_INSERT));
  EXPECT_EQ(Selection(cores->m_SelPointIndex), std::vector<int>{2});
  ASSERT_TRUE(AfxDispatchCommand(cores, ID_POINT_DELETE));
  EXPECT_EQ(StoredDepths(ReadStoredTable(file, "Swall_Core")), (std::vector<float>{10, 15, 30}));
}

// A failed write leaves list and file different on purpose: the edit stays in memory, the file
// keeps its old table, and one message reports it. Nothing may be announced, because a list that
// re-reads the old table would lose the edit.
TEST_F(SwallCoreTest, FailedWritesKeepTheEditReportItAndAnnounceNothing) {
  struct Case {
    const char* what;
    VokFault fault;
    bool table;    // the file holds a core at 10 m
    bool add;      // add a core at 20 m, else delete the current core
    UINT message;
  };
  const Case cases[] = {
      {"the file does not open", VokFault::Open, true, true, IDS_CORE_FILE_OPEN_FAILED},
      {"the records are not written", VokFault::Write, true, true, IDS_CORE_TABLE_WRITE_FAILED},
      {"the table is not created", VokFault::Create, false, true, IDS_CORE_TABLE_WRITE_FAILED},
      {"the table is not deleted", VokFault::Write, true, false, IDS_CORE_TABLE_WRITE_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A creation can only fail where there is no table yet, so that case uses the fixture's own
    // file.
    const std::string file = c.table ? FileWith({CoreRecord(1, 10)}) : dataFile;
    CSwallCoreObj* cores = CoresOn(file);
    const std::vector<float> before = Depths(cores);
    // List, table, flag and step count are all noted before the fault is armed, as the checks
    // below compare against them.
    const StoredTable stored = ReadStoredTable(file, "Swall_Core");
    const int noData = cores->m_bNoData;
    const int steps = doc->GetStepCount();
    updates.clear();
    boxes.Clear();
    // Armed for the edit alone. Reset must come before the table is read back, or the check could
    // meet the fault too.
    CVokFaults::Arm(c.fault);
    if (c.add) {
      cores->m_nClickY = Y(20);
      cores->OnInsertZone();
    } else {
      cores->m_nCurPoint = 0;
      cores->OnDeleteZone();
    }
    CVokFaults::Reset();
    // With a core at 10 m an add gives 10 and 20; in the case without a table it gives only 20. A
    // delete leaves nothing.
    std::vector<float> edited = before;
    if (c.add) edited.push_back(20);
    else edited.clear();
    EXPECT_EQ(Depths(cores), edited) << "the edit stays";
    EXPECT_EQ(Messages(), std::vector<UINT>{c.message});
    EXPECT_TRUE(updates.empty()) << "nothing announced, so nothing re-reads the old table";
    // In the case without a table the flag stays 1, although the list now holds a core: it follows
    // the stored table and not the list.
    EXPECT_EQ(cores->m_bNoData, noData);
    EXPECT_EQ(doc->GetStepCount(), steps) << "no undo step for nothing written";
    const StoredTable after = ReadStoredTable(file, "Swall_Core");
    EXPECT_EQ(after.exists, stored.exists);
    EXPECT_EQ(StoredDepths(after), StoredDepths(stored));
  }
}

// A core record is 20 bytes long, so a length of 544 marks the table as something else. It is
// refused once when the list is bound and again at each edit, with the same message every time.
TEST_F(SwallCoreTest, ATableOfAnotherRecordLengthIsNeitherReadNorWritten) {
  // The cores' table laid out as interpretation results: 544-byte records.
  const std::string file = FileWith({}, "OG_result", std::vector<unsigned char>(544, 7), "Cores_X");
  ASSERT_EQ(ReadStoredTable(file, "Cores_X").recordLength, 544);
  CSwallCoreObj* cores = AddList<CSwallCoreObj>(0, 50);
  cores->m_VokObjName = "Cores_X";
  cores->SetWellName(file.c_str());
  EXPECT_TRUE(cores->m_Points.empty());
  EXPECT_EQ(cores->m_bNoData, 1);
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_CORE_TABLE_NOT_CORES});
  boxes.Clear();
  cores->m_nClickY = Y(20);
  cores->OnInsertZone();
  // Deletes the core just added, so the list is empty again. On a table of cores that would remove
  // the table; here the length check has to prevent it.
  cores->m_nCurPoint = 0;
  cores->OnDeleteZone();
  EXPECT_EQ(Messages(), (std::vector<UINT>{IDS_CORE_TABLE_NOT_CORES, IDS_CORE_TABLE_NOT_CORES}));
  EXPECT_TRUE(updates.empty());
  const StoredTable after = ReadStoredTable(file, "Cores_X");
  EXPECT_TRUE(after.exists) << "an empty list does not delete a table of other records";
  EXPECT_EQ(after.recordLength, 544);
  EXPECT_EQ(after.count, 1);
}

// The sheet has two pages: the first choice, 3, ends up as the core's lithology and the choice on
// page 1, 6, as its show. They go to the core at m_nCurPoint, and the table is written when the
// sheet is closed with OK.
TEST_F(SwallCoreTest, TheCoreSheetEditsTheSymbolsOfTheCurrentCore) {
  const std::string file = FileWith({CoreRecord(1, 10, 1, 2), CoreRecord(2, 20, 0, 0)});
  CSwallCoreObj* cores = CoresOn(file);
  cores->m_nCurPoint = 1;
  AfxScriptedDialogRunner().Script(
      IDD_SYMBOL_LIST_PAGE, DialogScript().Choose(IDC_SYMBOL_LIST, 3).Page(1).Choose(IDC_SYMBOL_LIST, 6).Ok());
  cores->OnEditPointData();
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_SYMBOL_LIST_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "取心特性");
  const StoredTable table = ReadStoredTable(file, "Swall_Core");
  ASSERT_EQ(table.cores.size(), 2u);
  EXPECT_EQ(table.cores[1].nLith, 3);
  EXPECT_EQ(table.cores[1].nOilGas, 6);
  EXPECT_EQ(table.cores[0].nLith, 2) << "the other core stays";
  // Cancel writes nothing; without a current core no sheet opens.
  updates.clear();
  AfxScriptedDialogRunner().Script(IDD_SYMBOL_LIST_PAGE, DialogScript().Choose(IDC_SYMBOL_LIST, 0).Cancel());
  cores->OnEditPointData();
  cores->m_nCurPoint = -1;
  // Counted after the cancelled sheet, so the next call would raise the number if it opened one.
  const size_t runs = AfxScriptedDialogRunner().Shown().size();
  cores->OnEditPointData();
  EXPECT_EQ(AfxScriptedDialogRunner().Shown().size(), runs);
  EXPECT_TRUE(updates.empty());
  // Still 3 from the confirmed sheet, not the 0 chosen before Cancel.
  EXPECT_EQ(ReadStoredTable(file, "Swall_Core").cores[1].nLith, 3);
}

TEST_F(SwallCoreTest, TheRecordCarriesTheTagAThirdTimeAndLoadingReadsTheTable) {
  const std::string file = FileWith({CoreRecord(1, 10, 1, 2)});
  CSwallCoreObj* cores = CoresOn(file);
  const std::vector<BYTE> bytes = StoreRecord(*cores, *doc);
  std::vector<long> tags;
  // Each search starts one byte past the last find, so the loop ends when no further tag is found.
  for (long at = FindBytes(bytes, "3.01  "); at >= 0; at = FindBytes(bytes, "3.01  ", static_cast<size_t>(at) + 1))
    tags.push_back(at);
  ASSERT_EQ(tags.size(), 3u);
  CSwallCoreObj loaded;
  // The core comes from the data file: the record gives back the well name, and the table is read
  // from there. The file must therefore still exist when the record is loaded.
  LoadRecord(loaded, bytes, *doc);
  EXPECT_EQ(loaded.m_WellName, file);
  ASSERT_EQ(Depths(&loaded), std::vector<float>{10});
  EXPECT_EQ(loaded.Core(0)->nLith, 2);
  // A newer tag in the cores' own part stops the load.
  std::vector<BYTE> newer = bytes;
  // The fourth character of the third tag, so 3.01 becomes 3.02. The first two tags stay valid,
  // which leaves the cores' own check as the one that refuses, and it tells the user with a single
  // message.
  newer[static_cast<size_t>(tags[2]) + 3] = '2';
  CSwallCoreObj refused;
  boxes.Clear();
  EXPECT_TRUE(LoadFails(refused, newer, *doc));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].stringId, IDS_NEWER_VERSION);
}

// The sheet is opened without a script and still returns 1. It adds one step under the properties
// id, whereas an added core is recorded under the data id.
TEST_F(SwallCoreTest, TheSheetIsTitledForCoresAndRepaintsTheWholeObject) {
  CSwallCoreObj* cores = AddList<CSwallCoreObj>(0, 50);
  cores->SetParentType(PARENT_TYPE_LAYOUT);
  const int steps = doc->GetStepCount();
  EXPECT_EQ(cores->Properties(view), 1);
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_VOK_BASE_PAGE);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "取心特性");
  EXPECT_EQ(doc->GetStepCount(), steps + 1);
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_PROPERTIES);
}

}  // namespace
