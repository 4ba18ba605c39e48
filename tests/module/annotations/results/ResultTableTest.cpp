// The result table on fixture files: reading, writing after edits, the
// table's kind, failed writes, tables of another layout, code names, and
// the zone and interlayer edits that end in a write.
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/annotations/zones/ZoneResourceIds.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/PlotBaseIds.h"

namespace {

// Runs a result object against a real data file in a temporary place: records are written as a
// fixture, the object reads them, a command edits the zones, and the table is read back.
// BoundResult does the reading and then forgets the updates so far, so AnnouncedTables reports
// what came after it. Commands take their target from m_nCurZone, m_nCurInterline and m_nClickY,
// which have to be set before the handler is called. Each successful edit is expected to reach the
// table, the announcements and the numbering together, while a refused one leaves the table alone.
class ResultTableTest : public ResultTest {
 protected:
  // A result bound to the fixture's file, its zones read, at step 0.125.
  CResultObj* BoundResult(double top = 0, double bottom = 200) {
    CResultObj* result = AddResult(top, bottom);
    result->InitVokObject();
    result->m_Step = 0.125;
    updates.clear();
    return result;
  }
  // Commands take a click in device units, not a depth, so the depth is turned into one here. The
  // handlers turn it back and snap it to m_Step: with 0.125, a click at 90.3 becomes 90.25.
  int ClickY(CResultObj* result, double depth) { return result->DepthToYCoor(depth); }
  std::vector<std::string> ZoneNames(const CResultObj* result) {
    std::vector<std::string> names;
    for (DEPTH_ZONE* z : result->m_Zones) names.push_back(static_cast<RESULT_DATA*>(z)->Name().str());
    return names;
  }
};

TEST_F(ResultTableTest, RecordsAreReadSortedByTopAndNumberedByPlace) {
  // Written out of depth order and numbered 7, 8, 9 on purpose: the expected 1, 2, 3 can only come
  // from the sorted places and not from the file.
  WriteResultTable({Record(7, 120, 125, "C", 3), Record(8, 100, 105, "A", 1, " 101.0000  102.0000 泥cr 103 104 "),
                    Record(9, 110, 115, "B", 2)});
  CResultObj* result = BoundResult();
  EXPECT_EQ(Zones(result), (std::vector<std::pair<float, float>>{{100, 105}, {110, 115}, {120, 125}}));
  EXPECT_EQ(Numbers(result), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ZoneNames(result), (std::vector<std::string>{"A", "B", "C"}));
  // The second interlayer is written without padding, so reading does not depend on fixed columns.
  EXPECT_EQ(Interlines(result->ResultZone(0)), (std::vector<std::pair<float, float>>{{101, 102}, {103, 104}}));
  EXPECT_EQ(result->m_bNoData, 0);
  EXPECT_EQ(result->m_bObjFound, 1);
  // The code names are the 32 options of the definition's code field.
  ASSERT_EQ(result->m_CodeNames.GetSize(), 32);
  // The list is indexed by a zone's code, so code 1 has to find its name at index 1.
  EXPECT_EQ(result->m_CodeNames[1], CString("油层"));
  // The curve-value fields of "ATTRIBUTE", after the key and the layer system.
  ASSERT_EQ(result->m_AttrNames.GetSize(), 8);
  EXPECT_EQ(result->m_AttrNames[0], CString("GR"));
}

TEST_F(ResultTableTest, AMissingTableOrFileDrawsNothingAndSaysNothing) {
  // No table has been written at this point: the file opens, which gives m_bFileOpen 1, but there
  // is no data in it.
  CResultObj* result = BoundResult();
  EXPECT_TRUE(result->m_Zones.empty());
  EXPECT_EQ(result->m_bNoData, 1);
  EXPECT_EQ(result->m_bFileOpen, 1);
  // Naming another file makes the object read again at once; a file that does not exist is treated
  // as no data and raises no message.
  result->SetWellName(temp.File("none.vok").c_str());
  EXPECT_EQ(result->m_bNoData, 1);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ResultTableTest, AnEditRewritesTheTableWithThicknessesAndAnnouncesIt) {
  WriteResultTable({Record(1, 100, 110, "A", 1, " 102 103 cr 105 106.5 "), Record(2, 120, 130, "B", 4)});
  CResultObj* result = BoundResult();
  // The click snaps to 90.25 and the new zone gets a height of 1, ending at 91.25 and well clear
  // of the zone at 100.
  result->m_nClickY = ClickY(result, 90.3);
  result->OnInsertZone();
  const std::vector<RESULT_RECORD> records = ReadResultTable();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FLOAT_EQ(records[0].fTop, 90.25f);
  EXPECT_FLOAT_EQ(records[0].fBottom, 91.25f);
  EXPECT_EQ(records[0].nResult, 0);
  EXPECT_EQ(std::string(records[1].szName), "A");
  EXPECT_FLOAT_EQ(records[1].fEffThick, 7.5f);
  // The sum runs down all three zones: 1 for the new one, 10 - 1 - 1.5 = 7.5 for A and 10 for B,
  // together 18.5. Inserting at the top therefore changes the records below it.
  EXPECT_FLOAT_EQ(records[2].fSumThick, 1 + 7.5f + 10);
  EXPECT_EQ(std::vector<int>({records[0].nOrder, records[1].nOrder, records[2].nOrder}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"OG_Result"});
  EXPECT_EQ(doc->GetUndoId(), IDS_UNDO_DATA);
}

TEST_F(ResultTableTest, TheLastZoneDeletedDropsTheTable) {
  WriteResultTable({Record(1, 100, 110, "A")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  result->OnDeleteZone();
  EXPECT_TRUE(result->m_Zones.empty());
  // With no zones left the table itself goes, rather than staying with zero records, and this too
  // is announced so that others reading it can follow.
  EXPECT_FALSE(TableExists("OG_Result"));
  EXPECT_EQ(AnnouncedTables(), std::vector<std::string>{"OG_Result"});
}

TEST_F(ResultTableTest, ATableCreatedUnderAnotherNameCarriesTheResultKind) {
  const struct {
    const char* table;
    const char* kind;
  } cases[] = {{"MyResult", "OG_result"}, {"og_RESULT", "og_RESULT"}};
  // No table exists yet, so the insertion creates it. A name that matches the result table's apart
  // from case becomes the kind as it is spelled; a different name gets the standard kind.
  for (const auto& c : cases) {
    CResultObj* result = AddResult(0, 200);
    result->m_VokObjName = c.table;
    result->m_Step = 0.125;
    result->m_nClickY = ClickY(result, 50);
    result->OnInsertZone();
    EXPECT_EQ(TableKind(c.table), c.kind) << c.table;
    EXPECT_EQ(ReadResultTable(c.table).size(), 1u) << c.table;
  }
}

TEST_F(ResultTableTest, AFailedWriteIsToldAndKeepsTheEditDrawnAndUnannounced) {
  // Each fault stops the write at a different stage, and the outcome has to be the same: one
  // message, the edit kept on screen, and no announcement, undo step or change to the table.
  const struct {
    const char* what;
    VokFault fault;
    int after;  // calls of the kind that succeed first
    bool withTable;
  } cases[] = {{"the file does not open", VokFault::Open, 0, true},
               // The undo step looks the table up before it is opened for writing.
               {"the table does not open", VokFault::ObjectOpen, 1, true},
               {"the table cannot be created", VokFault::Create, 0, false},
               {"the records are not written", VokFault::Write, 0, true}};
  for (const auto& c : cases) {
    // The case without a result table still needs a file, so an unrelated table is written;
    // otherwise opening would fail before a table could be created.
    if (c.withTable) WriteResultTable({Record(1, 100, 110, "A")});
    else WriteResultTable({}, "Other");
    CResultObj* result = BoundResult();
    const size_t zonesBefore = result->m_Zones.size();
    // Taken before the edit, so the comparison below notices a step that was added and then left
    // behind.
    const int undoSteps = doc->GetStepCount();
    boxes.Clear();
    // Armed after BoundResult has read the file, so the fault strikes the write and not the
    // preparation.
    CVokFaults::Arm(c.fault, c.after);
    result->m_nClickY = ClickY(result, 50);
    result->OnInsertZone();
    // Has to come before the checks, because ReadResultTable opens the same file and an armed
    // fault could hit it instead.
    CVokFaults::Reset();
    EXPECT_EQ(Messages(), std::vector<UINT>{IDS_TABLE_SAVE_FAILED}) << c.what;
    EXPECT_EQ(result->m_Zones.size(), zonesBefore + 1) << c.what << ": the edit stays";
    EXPECT_EQ(result->m_bNoData, c.withTable ? 0 : 1) << c.what;
    EXPECT_TRUE(AnnouncedTables().empty()) << c.what;
    EXPECT_EQ(doc->GetStepCount(), undoSteps) << c.what << ": no undo step";
    EXPECT_EQ(ReadResultTable().size(), c.withTable ? 1u : 0u) << c.what << ": the table as it was";
  }
}

TEST_F(ResultTableTest, OnlyATableOfResultRecordsIsReadOrWritten) {
  // The result named after a table of cores (20 bytes a record).
  ASSERT_TRUE(CVokFixture(dataFile).Table("Swall_Core", "", std::vector<unsigned char>(40, 1)).Build());
  CResultObj* result = AddResult(0, 200);
  // The name has to be set before InitVokObject, which reads the table it names.
  result->m_VokObjName = "Swall_Core";
  result->InitVokObject();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_RESULT_TABLE_NOT_RESULTS});
  EXPECT_TRUE(result->m_Zones.empty());
  EXPECT_EQ(result->m_bNoData, 1);
  boxes.Clear();
  // The zone exists in memory only. Writing checks the layout again on its own, so the refusal
  // does not depend on an earlier read.
  AddResultZone(result, 10, 20);
  result->WriteZoneData();
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_RESULT_TABLE_NOT_RESULTS});
  EXPECT_TRUE(AnnouncedTables().empty());
  CVokIO file(dataFile.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int cores = file.OpenTable("Swall_Core");
  // The 40 fixture bytes make two records of 20; a write of results would have changed this count.
  EXPECT_EQ(file.GetTableRecordCount(cores), 2) << "the cores as they were";
}

TEST_F(ResultTableTest, CodeNamesAreThoseOfTheFileReadLast) {
  WriteResultTable({Record(1, 100, 110, "A")});
  CResultObj* result = BoundResult();
  ASSERT_EQ(result->m_CodeNames.GetSize(), 32);
  // Another file defines the result table with three codes.
  std::vector<tagVOK_TABLE_FIELD> fields = {
      CDefaultTableManager::MakeField("No", "序号", "INT", 4),
      CDefaultTableManager::MakeField("Top", "顶深", "FLOAT", 4),
      CDefaultTableManager::MakeField("Bottom", "底深", "FLOAT", 4),
      CDefaultTableManager::MakeField("Name", "层号", "STRING", 8),
      CDefaultTableManager::MakeField("Result", "结论", "INT", 4, {"干层", "油层", "水层"}),
      CDefaultTableManager::MakeField("EffThick", "有效厚度", "FLOAT", 4),
      CDefaultTableManager::MakeField("SumThick", "累计厚度", "FLOAT", 4),
      CDefaultTableManager::MakeField("Inter", "夹层", "STRING", 512)};
  const std::string other = temp.File("W2.vok");
  // The fields add up to the 544 bytes of a result record, so this table passes the layout check
  // even though its name and definition differ.
  ASSERT_TRUE(CVokFixture(other)
                  .Definition(CDefaultTableManager::MakeTable("Result3", "三类结论", fields))
                  .Table("R3", "Result3", Bytes({Record(1, 10, 20)}))
                  .Build());
  // No definition goes by the name "R3": the table's kind gives it.
  result->m_VokObjName = "R3";
  // This call reads the new file at once, so the table name has to be set before it.
  result->SetWellName(other.c_str());
  // Three and not 35: the list is replaced on each read, not added to.
  ASSERT_EQ(result->m_CodeNames.GetSize(), 3);
  EXPECT_EQ(result->m_CodeNames[2], CString("水层"));
  EXPECT_EQ(result->m_Zones.size(), 1u);
}

// ---- zone edits -------------------------------------------------------------------------------

TEST_F(ResultTableTest, ASplitGivesTheUpperPartTheInterlayersAboveIt) {
  WriteResultTable({Record(1, 100, 110, "S1", 2, " 101 102 acr 104 106 bcr 108 109 c")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  // The click snaps to 105, which lies inside interlayer b from 104 to 106. That one is cut in
  // two, and both halves keep its name.
  result->m_nClickY = ClickY(result, 105.05);
  result->OnSplitZone();
  ASSERT_EQ(Zones(result), (std::vector<std::pair<float, float>>{{100, 105}, {105, 110}}));
  const RESULT_DATA* upper = result->ResultZone(0);
  const RESULT_DATA* lower = result->ResultZone(1);
  EXPECT_EQ(Interlines(upper), (std::vector<std::pair<float, float>>{{101, 102}, {104, 105}}));
  EXPECT_EQ(Interlines(lower), (std::vector<std::pair<float, float>>{{105, 106}, {108, 109}}));
  // Ids are counted anew in each zone, so the lower part starts at 0 again rather than going on
  // from the upper one.
  EXPECT_EQ(InterlineIds(upper), (std::vector<int>{0, 1}));
  EXPECT_EQ(InterlineIds(lower), (std::vector<int>{0, 1}));
  EXPECT_EQ(corvane::FromField(upper->Interline(1)->szName, 16), "b");
  EXPECT_EQ(upper->Name(), CString("S1"));
  EXPECT_EQ(upper->nResult, 2);
  const std::vector<RESULT_RECORD> records = ReadResultTable();
  ASSERT_EQ(records.size(), 2u);
  // Both parts are 5 high and lose 1 + 1 to interlayers, which leaves 3 each; together that is the
  // 10 - 1 - 2 - 1 = 6 of the undivided zone.
  EXPECT_FLOAT_EQ(records[0].fEffThick, 3);
  EXPECT_FLOAT_EQ(records[1].fEffThick, 3);
}

TEST_F(ResultTableTest, ASplitOnAnEdgeIsRefused) {
  WriteResultTable({Record(1, 100, 110, "S1")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  // The first two depths lie inside the zone but snap to 100 and 110, where one part would have no
  // height; the third lies below the zone.
  for (double depth : {100.05, 109.97, 111.0}) {
    result->m_nClickY = ClickY(result, depth);
    result->OnSplitZone();
    EXPECT_EQ(result->m_Zones.size(), 1u) << depth;
  }
  EXPECT_TRUE(AnnouncedTables().empty());
}

// ---- interlayers ----------------------------------------------------------------------------------

TEST_F(ResultTableTest, ANewInterlayerKeepsBetweenItsNeighboursAndTheZone) {
  // The new interlayer starts at the snapped click and would be 0.5 high, but is cut at the next
  // interlayer or the zone's bottom. So 104.3 becomes 104.25 and ends at 104.5, not 104.75. A
  // click inside an interlayer starts at that one's bottom, and if nothing is left the insertion
  // is refused. The last field is the expected index in the zone.
  const struct {
    double click;
    bool inserted;
    float top, bottom;
    int at;
  } cases[] = {
      {104.3, true, 104.25f, 104.5f, 1},    // up to the next interlayer
      {108.8, true, 108.75f, 109.25f, 2},   // half a metre, none below
      {109.9, true, 109.875f, 110.0f, 2},   // up to the zone's bottom
      {102.5, true, 103.0f, 103.5f, 1},     // the click lies in the interlayer above: just below it
      {104.45, false, 0, 0, 0},             // snapped onto the next interlayer's top: no room
      {110.0, false, 0, 0, 0},              // on the zone's bottom
  };
  for (const auto& c : cases) {
    // Written again for each case, since an accepted insertion changes the table.
    WriteResultTable({Record(1, 100, 110, "A", 0, " 102 103 acr 104.5 105 b")});
    CResultObj* result = BoundResult();
    result->m_nCurZone = 0;
    result->m_nClickY = ClickY(result, c.click);
    result->OnInsertInterling();
    const RESULT_DATA* zone = result->ResultZone(0);
    if (!c.inserted) {
      EXPECT_EQ(zone->InterlineCount(), 2) << c.click;
      EXPECT_TRUE(AnnouncedTables().empty()) << c.click;
      continue;
    }
    ASSERT_EQ(zone->InterlineCount(), 3) << c.click;
    EXPECT_FLOAT_EQ(zone->Interline(c.at)->fTop, c.top) << c.click;
    EXPECT_FLOAT_EQ(zone->Interline(c.at)->fBottom, c.bottom) << c.click;
    // The insertion lands in the middle in some cases, so the ids behind it have to move up to
    // stay equal to the positions.
    EXPECT_EQ(InterlineIds(zone), (std::vector<int>{0, 1, 2})) << c.click;
    // What was written is what the table now reads back as.
    RESULT_DATA back;
    // Parsing the stored text compares what was written with what is in memory, which would show a
    // rounding or a missing item that the zone alone hides.
    corvane::result_record::ParseInterlines(ReadResultTable()[0].szInterline, back);
    EXPECT_EQ(Interlines(&back), Interlines(zone)) << c.click;
  }
}

TEST_F(ResultTableTest, AnInterlayerThatNoLongerFitsTheRecordIsRefused) {
  std::vector<InterlineSpec> thirteen;
  for (int i = 0; i < 13; ++i) thirteen.push_back({100.0f + i * 0.5f, 100.25f + i * 0.5f, "abcdefghijklmno"});
  // Thirteen long items fill 479 bytes: a nameless one still fits, a long one does not.
  CResultObj* result = AddResult(0, 200);
  result->m_Step = 0.125;
  RESULT_DATA* zone = AddResultZone(result, 100, 110, thirteen);
  result->m_nCurZone = 0;
  result->m_nClickY = ClickY(result, 108);
  // The nameless item adds 2 + 20 = 22 bytes, from 479 to 501, and still fits in 511.
  result->OnInsertInterling();
  ASSERT_EQ(zone->InterlineCount(), 14);
  EXPECT_TRUE(boxes.Shown().empty());
  result->m_nClickY = ClickY(result, 109);
  // A second one would need 523 bytes, so the zone has to stay at 14 items and the message
  // appears.
  result->OnInsertInterling();
  EXPECT_EQ(zone->InterlineCount(), 14);
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_RESULT_INTERLINES_FULL});
  // Splitting a long one would add another long one.
  boxes.Clear();
  // Removes the nameless item, which brings the text back to 479 bytes. A split would then add 35
  // + 2 and reach 516.
  zone->DeleteInterline(13);
  result->m_nCurInterline = 0;
  // The first interlayer runs from 100 to 100.25, so this is its middle and a valid step; the
  // refusal is therefore due to the length and not to an edge.
  result->m_nClickY = ClickY(result, 100.125);
  result->OnSplitInterling();
  EXPECT_EQ(zone->InterlineCount(), 13);
  EXPECT_FLOAT_EQ(zone->Interline(0)->fTop, 100);
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_RESULT_INTERLINES_FULL});
}

TEST_F(ResultTableTest, InterlayersSplitAndDeleteKeepingTheirIdsInOrder) {
  WriteResultTable({Record(1, 100, 110, "A", 0, " 101 102 acr 104 106 bcr 108 109 c")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  // The index picks the interlayer to split, b from 104 to 106; the click gives the depth only.
  result->m_nCurInterline = 1;
  result->m_nClickY = ClickY(result, 105);
  result->OnSplitInterling();
  const RESULT_DATA* zone = result->ResultZone(0);
  EXPECT_EQ(Interlines(zone), (std::vector<std::pair<float, float>>{{101, 102}, {104, 105}, {105, 106}, {108, 109}}));
  // One item more means that the ids after the split move up by one.
  EXPECT_EQ(InterlineIds(zone), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(corvane::FromField(zone->Interline(1)->szName, 16), "b");
  // A split on the interlayer's edge is refused.
  result->m_nCurInterline = 0;
  result->m_nClickY = ClickY(result, 101);
  result->OnSplitInterling();
  EXPECT_EQ(zone->InterlineCount(), 4);
  result->m_nCurInterline = 0;
  result->OnDeleteInterling();
  EXPECT_EQ(Interlines(zone), (std::vector<std::pair<float, float>>{{104, 105}, {105, 106}, {108, 109}}));
  EXPECT_EQ(InterlineIds(zone), (std::vector<int>{0, 1, 2}));
  // The index is cleared after a deletion; left at 0 it would silently point to the next
  // interlayer.
  EXPECT_EQ(result->m_nCurInterline, -1);
  RESULT_DATA back;
  corvane::result_record::ParseInterlines(ReadResultTable()[0].szInterline, back);
  EXPECT_EQ(Interlines(&back), Interlines(zone));
}

TEST_F(ResultTableTest, ATypedInterlayerDepthKeepsBetweenItsNeighbours) {
  WriteResultTable({Record(1, 100, 110, "A", 0, " 101 102 acr 104 106 bcr 108 109 c")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  const struct {
    int interline;
    double min, max;
  } ranges[] = {{0, 100, 104}, {1, 102, 108}, {2, 106, 110}};
  // The limits are the bottom of the interlayer above and the top of the one below, with the
  // zone's edges standing in at the ends. For the middle one that is 102 to 108, although it spans
  // only 104 to 106 itself.
  for (const auto& c : ranges) {
    result->m_nCurInterline = c.interline;
    AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Cancel());
    result->OnChangeInterling();
    const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CHANGE_DEPTH);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::stod(shown->Control(IDC_CHANGE_DEPTH_MIN)->text), c.min) << c.interline;
    EXPECT_EQ(std::stod(shown->Control(IDC_CHANGE_DEPTH_MAX)->text), c.max) << c.interline;
  }
  EXPECT_TRUE(AnnouncedTables().empty()) << "a cancelled dialog writes nothing";
  result->m_nCurInterline = 1;
  // Only the end is typed, so the top stays at 104; 107.5 is below the limit of 108 and is taken.
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH, DialogScript().Text(IDC_CHANGE_DEPTH_END, "107.5").Ok());
  result->OnChangeInterling();
  const RESULT_DATA* zone = result->ResultZone(0);
  EXPECT_EQ(Interlines(zone), (std::vector<std::pair<float, float>>{{101, 102}, {104, 107.5f}, {108, 109}}));
  EXPECT_EQ(AnnouncedTables().size(), 1u);
  // Past the next interlayer the dialog refuses; the interlayer stays.
  AfxScriptedDialogRunner().Script(IDD_CHANGE_DEPTH,
                                   DialogScript().Text(IDC_CHANGE_DEPTH_END, "108.5").Ok().Cancel());
  // The Ok at 108.5 is refused and leaves the dialog open, so the script needs a Cancel after it
  // to end the call.
  result->OnChangeInterling();
  EXPECT_EQ(Interlines(zone)[1], std::make_pair(104.0f, 107.5f));
  // Still the one announcement from the accepted change, as the list was not cleared in between.
  EXPECT_EQ(AnnouncedTables().size(), 1u);
}

TEST_F(ResultTableTest, InterlayerCommandsAreEnabledByTheSelection) {
  WriteResultTable({Record(1, 100, 110, "A", 0, " 101 102 a"), Record(2, 110, 120, "B")});
  CResultObj* result = BoundResult();
  result->m_nCurZone = 0;
  // Insertion is offered with no current interlayer and at most one selected zone. The three
  // commands on an interlayer need an index that exists in the zone, so 5 disables them, while the
  // zone sheet depends on the selection alone.
  const struct {
    int interline;
    std::vector<int> selected;
    bool insert, onInterline, zoneSheet;
  } cases[] = {
      {-1, {}, true, false, true},
      {-1, {0}, true, false, true},
      {-1, {0, 1}, false, false, false},
      {0, {0}, false, true, true},
      {5, {0}, false, false, true},  // no such interlayer
  };
  for (const auto& c : cases) {
    result->m_nCurInterline = c.interline;
    Select(result->m_SelZoneIndex, c.selected);
    // Names the case in a failure message as interlayer index and number of selected zones.
    const std::string at = std::to_string(c.interline) + "/" + std::to_string(c.selected.size());
    EXPECT_EQ(AfxQueryCommandState(result, ID_RESULT_INSERT_INTERLINE).enabled, c.insert) << at;
    // These three share one condition, so a single expected value covers them.
    for (UINT id : {ID_RESULT_DELETE_INTERLINE, ID_RESULT_SPLIT_INTERLINE, ID_RESULT_CHANGE_INTERLINE})
      EXPECT_EQ(AfxQueryCommandState(result, id).enabled, c.onInterline) << at << " " << id;
    EXPECT_EQ(AfxQueryCommandState(result, ID_RESULT_ZONE_PROPERTIES).enabled, c.zoneSheet) << at;
  }
}

}  // namespace

namespace {

TEST_F(ResultTableTest, TheDemoWellCarriesItsInterpretation) {
  // Replaces the fixture's data file, so it has to come before BoundResult reads it.
  ASSERT_TRUE(WriteDemoWell(dataFile));
  // The default range of 0 to 200 does not reach this well's zones, which lie near 1700, hence the
  // other depths.
  CResultObj* result = BoundResult(1500, 2500);
  ASSERT_EQ(result->m_Zones.size(), 9u);
  EXPECT_EQ(result->m_bNoData, 0);
  // Index 2 is the third zone from the top, as zones are held in depth order; the size asserted
  // above makes the access valid.
  const RESULT_DATA* oil = result->ResultZone(2);
  EXPECT_EQ(oil->Name(), CString("S2"));
  EXPECT_EQ(oil->nResult, 1);
  EXPECT_EQ(Interlines(oil), (std::vector<std::pair<float, float>>{{1693.5f, 1694.25f}, {1698.0f, 1698.5f}}));
  // Joins two separate reads, the zone's stored code and the names from the table definition: code
  // 1 has to lead to the matching name.
  EXPECT_EQ(result->m_CodeNames[static_cast<INT_PTR>(oil->nResult)], CString("油层"));
}

}  // namespace
