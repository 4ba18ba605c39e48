// The zone data tables: items by title, leading and trailing values, the
// continuation marks, curve columns and statistics, the zone's "ATTRIBUTE"
// record, and the copies of several zones' tables.
#include <cstring>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "module/annotations/results/AttributeTable.h"
#include "module/annotations/results/ResultResourceIds.h"
#include "module/curves/CurveObj.h"
#include "module/objects/track/TrackResourceIds.h"
#include "platform/core/PathUtil.h"
#include "platform/core/TextLines.h"
#include "platform/ui/CmdUI.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/DocTemplate.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/VokFaults.h"
#include "suite/datalib/VokIO.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/DraxelMDIChildWnd.h"
#include "suite/plotbase/DraxelView.h"
#include "suite/plotbase/TextClipboard.h"
#include "tests/support/ListDocumentStub.h"


namespace {

const std::string M = CResultObj::kContinuationMark;

// Joins the cells with tabs and adds none after the last, so a final "" cell shows up as a tab at
// the end: Row({"a", ""}) gives "a\t". The expected header rows carry such an extra cell after the
// layer name, while body rows stop at the name cell.
std::string Row(const std::vector<std::string>& cells) {
  std::string row;
  for (size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
  return row;
}

// One "ATTRIBUTE" record as Stored() decodes it: a 64-byte key, a 4-byte int at offset 64, and
// floats from offset 68 to the record's end.
struct StoredAttribute {
  std::string key;
  int layerSystem = 0;
  std::vector<float> values;
};

// Each test lays out curves and zones, makes tables through Lines(), and then reads the data file
// back through Stored(). Making a table also writes the zone's record, so the order and number of
// Lines() calls decide what Stored() finds.
class ResultZoneDataTest : public ResultTest {
 protected:
  ResultZoneDataTest() {
    BuildFile({});
    result = AddResult(0, 60);
    // Zone codes index this list: code 0 shows the first name and code 1 the second, which is the
    // conclusion most expected rows carry.
    result->m_CodeNames.Add("干层");
    result->m_CodeNames.Add("油层");
  }
  // The data file with the two curves, an "ATTRIBUTE" table of these bytes
  // (none when empty), under a definition of its own when one is given.
  void BuildFile(std::vector<unsigned char> attributes, const tagVOK_DEFAULT_TABLE* definition = nullptr) {
    CVokFixture fixture(dataFile);
    // GR equals the depth and SP twice the depth, so expected figures can be worked out by hand.
    // At a step of 0.125 a metre holds eight samples: 10.0 to 10.875 average 10.4375, printed as
    // 10.438, and SP gives 20.875.
    fixture.Curve("GR", "API", 0, 60, 0.125, [](double d) { return float(d); })
        .Curve("SP", "MV", 0, 60, 0.125, [](double d) { return float(2 * d); });
    if (definition) fixture.Definition(*definition);
    // With no bytes the file has no such table at all, so the first record stored has to create
    // it.
    if (!attributes.empty()) fixture.Table("ATTRIBUTE", "", attributes);
    // ASSERT leaves only this function; a caller carries on after a failed build, with the failure
    // recorded.
    ASSERT_TRUE(fixture.Build());
  }
  // A record of the shipped definition: the key, layer system 8, GR, SP, then -9999.
  static std::vector<unsigned char> Attribute(const char* key, float gr, float sp) {
    // 100 bytes are 64 for the key, 4 for the layer system and 8 floats of 4. The zero fill also
    // ends the key, since the copy below leaves out the terminator.
    std::vector<unsigned char> bytes(100, 0);
    std::memcpy(bytes.data(), key, std::strlen(key));
    const int system = 8;
    std::memcpy(bytes.data() + 64, &system, 4);
    std::vector<float> values(8, -9999);
    values[0] = gr;
    values[1] = sp;
    std::memcpy(bytes.data() + 68, values.data(), 32);
    return bytes;
  }
  // Adds a curve to the well's object list; the tables show curve columns in the order of these
  // calls. Method 0 makes the curve-values line show the maximum, 2 the mean, and kPickValueMethod
  // a picked value.
  CCurveObj* AddCurve(const char* name, const char* unit, int method = 0) {
    auto* curve = new CCurveObj;
    curve->CreateObj(dataFile.c_str(), name, CRect(420, 60, 480, 100), well, doc);
    curve->m_VokObjName = name;
    curve->m_Unit = unit;
    curve->m_ValueMethod = method;
    well->GetObjList().AddTail(curve);
    return curve;
  }
  // Returns the table of the zone at this zero-based index, one tab-joined string per line:
  // titles, units, then the body. The call is not read-only, because GetZoneData also stores the
  // zone's record; some tests call it just for that.
  std::vector<std::string> Lines(UINT index) {
    CStringArray lines;
    EXPECT_EQ(result->GetZoneData(index, lines), 1);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) out.push_back(lines[i].str());
    return out;
  }
  // Reads the records straight from the file, not through the result object. A file that does not
  // open and a missing table both give an empty list, so callers check the size before they index.
  std::vector<StoredAttribute> Stored() const {
    std::vector<StoredAttribute> stored;
    CVokIO file(dataFile.c_str());
    if (!file.Open(VOK_OPEN_READ)) return stored;
    const int table = file.OpenTable("ATTRIBUTE");
    if (table <= 0) return stored;
    const int length = file.GetTableRecordLength(table);
    const int count = file.GetTableRecordCount(table);
    std::vector<unsigned char> bytes(static_cast<size_t>(length * count));
    if (count > 0) file.ReadTableRecord(table, 0, count, bytes.data());
    for (int i = 0; i < count; ++i) {
      const unsigned char* r = bytes.data() + i * length;
      StoredAttribute a;
      // The length is capped at 64 because a key that fills its field has no terminator.
      a.key = std::string(reinterpret_cast<const char*>(r), strnlen(reinterpret_cast<const char*>(r), 64));
      std::memcpy(&a.layerSystem, r + 64, 4);
      // The number of values follows from the record length: (100 - 68) / 4 = 8 for the shipped
      // definition.
      a.values.resize(static_cast<size_t>((length - 68) / 4));
      std::memcpy(a.values.data(), r + 68, a.values.size() * 4);
      stored.push_back(a);
    }
    return stored;
  }
  CResultObj* result = nullptr;
};

TEST_F(ResultZoneDataTest, TheDefaultTableOfTwoCurvesCarriesMarksStatisticsAndTheRecord) {
  AddCurve("GR", "API");
  AddCurve("SP", "MV", CCurveObj::kPickValueMethod);
  // The span 10.5 to 11 is taken off the effective thickness: 12 - 10 = 2.000 in full, 1.500
  // effective.
  AddResultZone(result, 10, 12, {{10.5f, 11}}, "A", 1);
  const std::vector<std::string> expected = {
      Row({"层号", "顶部深度", "底部深度", "深度值", "GR", "SP", "层厚", "有效厚度", "解释结论", "层名称", ""}),
      Row({"", "(m)", "(m)", "(m)", "API", "MV", "(m)", "(m)", "", "", ""}),
      Row({"1", "  10.000", "  12.000", "  10.000 -   11.000", "  10.438", "  20.875", "   2.000", "   1.500", "油层",
           "A"}),
      Row({M, M, M, "  11.000 -   12.000", "  11.438", "  22.875", M, M, M, M}),
      Row({M, M, M, "极大值", "  11.438", "  22.875", M, M, M, M}),
      Row({M, M, M, "极小值", "  10.438", "  20.875", M, M, M, M}),
      Row({M, M, M, "平均值", "  10.938", "  21.875", M, M, M, M}),
      Row({M, M, M, "曲线值", "  11.438", "  22.875", M, M, M, M}),
  };
  // The statistics run over the printed metre averages, not over the raw samples: the GR maximum
  // is 11.438, the mean over 11 to 12, though single samples in the zone reach higher. The mean
  // line is (10.4375 + 11.4375) / 2 = 10.9375, printed as 10.938.
  EXPECT_EQ(Lines(0), expected);
  // The last entry of each column; a pick curve without a pick takes its maximum.
  const std::vector<StoredAttribute> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].key, "A");
  EXPECT_EQ(stored[0].layerSystem, 8);
  ASSERT_EQ(stored[0].values.size(), 8u);
  // The record takes the number as printed, with three decimals, so 11.438 is expected and not
  // 11.4375. Values without a curve in the table stay at -9999, as the third one shows.
  EXPECT_FLOAT_EQ(stored[0].values[0], 11.438f);
  EXPECT_FLOAT_EQ(stored[0].values[1], 22.875f);
  EXPECT_FLOAT_EQ(stored[0].values[2], -9999);
  // A second table finds the record again.
  Lines(0);
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(ResultZoneDataTest, HiddenItemsCodesAndTablesWithoutCurves) {
  AddResultZone(result, 10, 12, {}, "", 1);
  AddResultZone(result, 20, 21, {}, "", 7);
  AddResultZone(result, 30, 31, {}, "", -1);
  for (int i : {0, 1, 5}) result->m_ItemShow[i] = 0;  // layer number, top, thickness
  // Entries 0, 1 and 2 are the maximum, minimum and mean lines; entry 4 adds the "1/3幅点" line. The
  // curve-values line, entry 8, is left on.
  for (int k : {0, 1, 2}) result->m_StatShow[k] = 0;
  result->m_StatShow[4] = 1;
  // Code 1 gives a name from m_CodeNames; 7 and -1 have no entry there and are printed as numbers.
  const struct {
    UINT zone;
    const char* code;
  } cases[] = {{0, "油层"}, {1, "7"}, {2, "-1"}};
  for (const auto& c : cases) {
    // No curve: the curve-values item adds nothing, the body is the labels alone.
    const std::vector<std::string> lines = Lines(c.zone);
    // Two header lines and two label lines. Without curves there are no depth ranges to list, yet
    // the depth column stays to hold the labels.
    ASSERT_EQ(lines.size(), 4u) << c.zone;
    EXPECT_EQ(lines[0], Row({"底部深度", "深度值", "有效厚度", "解释结论", "层名称", ""}));
    EXPECT_EQ(lines[1], Row({"(m)", "(m)", "(m)", "", "", ""}));
    // Checks the shape of the first cell and not its number: the bottom depth is eight characters
    // wide and a tab follows, so the label begins at offset 9, where the next check starts.
    EXPECT_EQ(lines[2].substr(0, lines[2].find("1/3")), Row({lines[2].substr(0, 8), ""}));
    // These zones have no spans taken off, so the effective thickness is the full bottom minus
    // top.
    const CString effective = result->FormatTableNumber(result->ResultZone(static_cast<int>(c.zone))->fBottom -
                                                         result->ResultZone(static_cast<int>(c.zone))->fTop);
    EXPECT_EQ(lines[2].substr(9), Row({"1/3幅点", effective.str(), c.code, ""}));
    EXPECT_EQ(lines[3], Row({M, "曲线值", M, M, M}));
  }
  // Unnamed zones are stored under their numbers from 1, all values -9999.
  const std::vector<StoredAttribute> stored = Stored();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(std::vector<std::string>({stored[0].key, stored[1].key, stored[2].key}),
            (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(stored[2].values, std::vector<float>(8, -9999));
}

TEST_F(ResultZoneDataTest, TheHeaderFollowsTheBodyWhateverTheItemOrder) {
  AddCurve("GR", "API");
  AddResultZone(result, 10, 11, {}, "A", 1);
  // Hides the minimum and mean. A one-metre zone then has one depth line, whose average is also
  // its maximum.
  for (int k : {1, 2}) result->m_StatShow[k] = 0;
  // Curve values before the depth values: the stored order stays.
  result->m_ColTitles.SetAt(3, LoadModuleString(IDS_TITLE_CURVE_VALUE));
  result->m_ColTitles.SetAt(4, LoadModuleString(IDS_TITLE_DEPTH_VALUE));
  std::vector<std::string> lines = Lines(0);
  EXPECT_EQ(lines[0], Row({"层号", "顶部深度", "底部深度", "深度值", "GR", "层厚", "有效厚度", "解释结论", "层名称", ""}));
  EXPECT_EQ(lines[2], Row({"1", "  10.000", "  11.000", "  10.000 -   11.000", "  10.438", "   1.000", "   1.000",
                           "油层", "A"}));
  // Making the table must not write the corrected order back into the titles.
  EXPECT_EQ(result->m_ColTitles[3], LoadModuleString(IDS_TITLE_CURVE_VALUE));
  // A hidden depth column keeps an empty title; a title of no item adds nothing.
  result->m_ItemShow[4] = 0;
  // The added space makes this title match no item, so the layer number drops out of the header
  // and the body alike.
  result->m_ColTitles.SetAt(0, "层 号");
  lines = Lines(0);
  EXPECT_EQ(lines[0], Row({"顶部深度", "底部深度", "", "GR", "层厚", "有效厚度", "解释结论", "层名称", ""}));
  EXPECT_EQ(lines[1], Row({"(m)", "(m)", "", "API", "(m)", "(m)", "", "", ""}));
  EXPECT_EQ(lines[2], Row({"  10.000", "  11.000", "  10.000 -   11.000", "  10.438", "   1.000", "   1.000", "油层",
                           "A"}));
}

TEST_F(ResultZoneDataTest, APickSurvivesTheReloadThroughItsRecordAndADashLeavesTheField) {
  // The key is in lower case while the zone is named "A": the match ignores case, and the stored
  // spelling stays "a" when the record is updated.
  std::vector<unsigned char> bytes = Attribute("a", 5, 30);
  const std::vector<unsigned char> second = Attribute("B", 6, -9999);
  bytes.insert(bytes.end(), second.begin(), second.end());
  BuildFile(bytes);
  CCurveObj* gr = AddCurve("GR", "API");
  AddCurve("SP", "MV", CCurveObj::kPickValueMethod);
  AddResultZone(result, 10, 11, {}, "A", 1);   // stored SP pick 30, no pick held
  AddResultZone(result, 20, 21, {}, "B", 1);   // stored SP -9999: the maximum
  AddResultZone(result, 70, 71, {}, "C", 1);   // beyond the curves: "-" statistics
  // The result was made for 0 to 60; this takes zone C at 70 to 71 into its range, while the
  // curves still end at 60.
  result->m_BottomDepth = 80;
  gr->m_ValueMethod = 2;                       // the mean
  EXPECT_EQ(Lines(0).back(), Row({M, M, M, "曲线值", "  10.438", "  30.000", M, M, M, M}));
  // The stored -9999 counts as no pick, so SP falls back to its maximum, 2 × 20.4375 = 40.875.
  EXPECT_EQ(Lines(1).back(), Row({M, M, M, "曲线值", "  20.438", "  40.875", M, M, M, M}));
  // A pick held in memory wins over the stored one.
  auto* pick = new PICKUP_VALUE;
  // The name differs in case from the curve "SP" and must still be found.
  pick->strCurveName = "sp";
  pick->dValue = 33;
  result->ResultZone(0)->PickValues.Add(pick);
  EXPECT_EQ(Lines(0).back(), Row({M, M, M, "曲线值", "  10.438", "  33.000", M, M, M, M}));
  const std::vector<std::string> dashes = Lines(2);
  EXPECT_EQ(dashes.back(), Row({M, M, M, "曲线值", "-", "-", M, M, M, M}));
  std::vector<StoredAttribute> stored = Stored();
  // Zones A and B update the two records they match; C finds none and is appended.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].key, "a");
  // The pick held in memory replaces the 30 that was stored before.
  EXPECT_FLOAT_EQ(stored[0].values[1], 33);
  EXPECT_FLOAT_EQ(stored[1].values[1], 40.875f);
  EXPECT_EQ(stored[2].key, "C");
  EXPECT_FLOAT_EQ(stored[2].values[0], -9999);  // "-" is no value
  // A "-" leaves a stored value as it was.
  BuildFile(Attribute("C", 7, 8));
  Lines(2);
  stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_FLOAT_EQ(stored[0].values[0], 7);
  EXPECT_FLOAT_EQ(stored[0].values[1], 8);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ResultZoneDataTest, RecordsThatCannotBeStoredAreLeftAloneAndTold) {
  using Manager = CDefaultTableManager;
  // A table made under a definition of three values: 80-byte records.
  const tagVOK_DEFAULT_TABLE other =
      Manager::MakeTable("ATTRIBUTE", "Other", {Manager::MakeField("Key", "Key", "STRING", 64),
                                                Manager::MakeField("LayerSys", "LayerSys", "INT", 4),
                                                Manager::MakeField("GR", "GR", "FLOAT", 4),
                                                Manager::MakeField("SP", "SP", "FLOAT", 4),
                                                Manager::MakeField("AC", "AC", "FLOAT", 4)});
  // 64 + 4 + 3 × 4 = 80 bytes, against 100 under the shipped definition.
  std::vector<unsigned char> bytes(80, 0);
  std::memcpy(bytes.data(), "A", 1);
  const float stored[3] = {1, 2, 3};
  std::memcpy(bytes.data() + 68, stored, 12);
  BuildFile(bytes, &other);
  AddCurve("GR", "API");
  AddResultZone(result, 10, 11, {}, "A", 1);
  // Two header lines, one depth line, and the maximum, minimum, mean and curve-values lines.
  EXPECT_EQ(Lines(0).size(), 7u);  // the table itself is made
  EXPECT_EQ(Messages(), std::vector<UINT>{IDS_ATTRIBUTE_OTHER_LENGTH});
  CVokIO file(dataFile.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READ));
  const int table = file.OpenTable("ATTRIBUTE");
  ASSERT_GT(table, 0);
  EXPECT_EQ(file.GetTableRecordCount(table), 1);
  unsigned char after[80] = {};
  file.ReadTableRecord(table, 0, 1, after);
  // The record must be the same byte for byte: a record of another length is reported and not
  // partly overwritten.
  EXPECT_EQ(std::memcmp(after, bytes.data(), 80), 0);
  file.Close();

  // Records not written, or a table not made: told once per copy of many zones.
  AddResultZone(result, 20, 21, {}, "B", 1);
  for (VokFault fault : {VokFault::Write, VokFault::Create}) {
    // Also drops the three-value definition and the table, so the copy has to create the table
    // itself and the Create fault has something to hit.
    BuildFile({});
    boxes.Clear();
    CVokFaults::Arm(fault, 0);
    result->OnCopyResultData();
    // Disarmed before Stored() opens the file again and before the next round rebuilds it.
    CVokFaults::Reset();
    EXPECT_EQ(Messages(), std::vector<UINT>{IDS_ATTRIBUTE_NOT_STORED}) << static_cast<int>(fault);
    // The failure costs one zone its record; the copy carries on, and the other zone is still
    // stored.
    EXPECT_EQ(Stored().size(), 1u) << "the other zone's record";
  }
}

TEST_F(ResultZoneDataTest, CopiesGiveOneHeaderPairAndOpenTheListDocument) {
  // An MFC document string of seven fields split by line feeds; the fifth, ".lst", is the
  // extension that ties list files to this template. It is added before the template that refers
  // to it by the same id.
  ResourceRegistry::Instance().AddString(0, 3615, "\nList\nList\nList (*.lst)\n.lst\nList.Document\nList");
  app.AddDocTemplate(new CMultiDocTemplate(3615, RUNTIME_CLASS(CListDocumentStub),
                                           RUNTIME_CLASS(CDraxelMDIChildWnd), RUNTIME_CLASS(CDraxelView)));
  AddCurve("GR", "API");
  for (int k : {0, 1, 2}) result->m_StatShow[k] = 0;
  AddResultZone(result, 10, 11, {}, "A", 1);
  AddResultZone(result, 20, 21, {}, "B", 1);
  AddResultZone(result, 30, 31, {}, "C", 1);
  Select(result->m_SelZoneIndex, {0, 2});
  result->OnCopyZoneData();
  CString text = CTextClipboard::GetText(nullptr);
  std::vector<std::string> rows;
  for (const std::string& line : corvane::SplitLines(text.str())) rows.push_back(line);
  ASSERT_GE(rows.size(), 7u);
  // With the statistics hidden a zone takes two lines, one for its depth and one for the curve
  // values: 2 header lines + 2 zones × 2 = 6 rows. The 9 columns are the eight fixed items and GR.
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7),
            (std::vector<std::string>{"QuendarGrid", "Name\tOG_Result", "RowCount\t42", "FixRows\t2", "FixCols\t1",
                                      "Rows\t6", "Cols\t9"}));
  EXPECT_EQ(rows[7].substr(0, 6), "层号");
  EXPECT_EQ(rows[9].substr(0, 2), "1\t");
  // Zone C keeps its own number 3 although it comes second in the selection. Its lines follow
  // straight after the first zone's, with no second header pair.
  EXPECT_EQ(rows[11].substr(0, 2), "3\t");
  const std::string folder = corvane::FolderOf(dataFile);
  EXPECT_EQ(CListDocumentStub::s_opened, corvane::JoinPath(folder, "Qnd^Qnd.lst"));

  // All zones, in their order.
  result->OnCopyResultData();
  text = CTextClipboard::GetText(nullptr);
  // Three zones of two lines and one header pair make 8 rows.
  EXPECT_NE(text.Find("Rows\t8\r\n"), -1);
  // The line break before the number limits the search to the start of a row, where continuation
  // lines hold the mark instead.
  const int b = text.Find("\r\n2\t"), c = text.Find("\r\n3\t");
  EXPECT_TRUE(b > 0 && c > b);

  EXPECT_TRUE(AfxQueryCommandState(result, ID_RESULT_COPY_RESULT_DATA).enabled);
  result->RemoveData();
  // Copying all results needs data and is disabled once it is removed, while the zone copy stays
  // enabled.
  EXPECT_FALSE(AfxQueryCommandState(result, ID_RESULT_COPY_RESULT_DATA).enabled);
  EXPECT_TRUE(AfxQueryCommandState(result, ID_RESULT_COPY_ZONE_DATA).enabled);
}

TEST_F(ResultZoneDataTest, ALongerCurveColumnAddsLinesWithEmptyEarlierCells) {
  // The first curve's step is coarser than the interval: its depth column is the shorter.
  ASSERT_TRUE(CVokFixture(dataFile)
                  .Curve("GR", "API", 0, 60, 1, [](double d) { return float(d); })
                  .Curve("SP", "MV", 0, 60, 0.125, [](double d) { return float(2 * d); })
                  .Build());
  AddCurve("GR", "API");
  AddCurve("SP", "MV");
  for (int k : {0, 1, 2, 8}) result->m_StatShow[k] = 0;
  result->m_StatShow[0] = 1;
  for (int i : {0, 1, 2}) result->m_ItemShow[i] = 0;
  result->m_dInterval = 0.5;
  AddResultZone(result, 10, 13, {}, "A", 1);
  const std::vector<std::string> lines = Lines(0);
  ASSERT_EQ(lines.size(), 9u);
  // GR has a single depth entry, so its maximum already stands on the second body line. SP has six
  // half-metre entries, and beside that maximum is its second: samples 10.5 to 10.875 average
  // 10.6875, doubled 21.375.
  EXPECT_EQ(lines[3], Row({"极大值", "  11.000", "  21.375", M, M, M, M}));
  EXPECT_EQ(lines[4], Row({"", "", "  22.375", M, M, M, M}));
  // SP's maximum comes after its six entries and repeats the last of them, 25.375. The label
  // column ended with GR, so this line has no label, and the columns after the curves are filled
  // with marks.
  EXPECT_EQ(lines[8], Row({"", "", "  25.375", M, M, M, M}));
}

TEST_F(ResultZoneDataTest, TheDemoWellsZonesCarryTheirPickedValues) {
  ASSERT_TRUE(WriteDemoWell(dataFile));
  // Takes the place of the constructor's result, whose range of 0 to 60 does not reach the demo
  // well's zones.
  result = AddResult(1500, 2500);
  result->InitVokObject();
  ASSERT_EQ(result->m_Zones.size(), 9u);
  AddCurve("RT", "ohm.m", CCurveObj::kPickValueMethod);
  // Read before Lines() is called, because making the table writes the record again.
  const std::vector<StoredAttribute> before = Stored();
  ASSERT_EQ(before.size(), 9u);
  EXPECT_EQ(before[2].key, "S2");
  const float rt = before[2].values[6];
  EXPECT_GT(rt, 0);
  CString expected;
  expected.Format("%8.3f", static_cast<double>(rt));
  const std::vector<std::string> lines = Lines(2);
  EXPECT_EQ(lines.back(), Row({M, M, M, "曲线值", expected.str(), M, M, M, M}));
  // The stored pick is shown and then written back as printed, so it is compared with the
  // three-decimal text and not with the float read at first.
  EXPECT_FLOAT_EQ(Stored()[2].values[6], std::stof(expected.str()));
}

}  // namespace
