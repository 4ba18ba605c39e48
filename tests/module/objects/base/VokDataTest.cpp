/*
 * Checks how an object bound to an entry of a data file turns its records into rows and clipboard
 * text, which depth range a copy takes, and when the data commands are enabled. Tests that read
 * data first write a file at the path the object already holds, then copy or query through the
 * object. One helper packs the record bytes and another declares the fields, and the two must
 * agree. The clipboard keeps its text between copies, so the tests of a failed or cancelled copy
 * put a known text there first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "module/curves/CurveObj.h"
#include "module/res/ResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "suite/plotbase/ClipRectObj.h"
#include "suite/plotbase/TextClipboard.h"

namespace {

// A record of the test table: NO (INT), NAME (STRING 8), TOP (FLOAT), KIND
// (INT with two options), VAL (DOUBLE), C (CHAR), S (SHORT).
std::vector<unsigned char> Record(std::int32_t no, const char* name, float top, std::int32_t kind, double value,
                                  signed char c, std::int16_t s) {
  // The record is 31 bytes without padding, in the order and widths that LayerTable declares. A
  // change to one needs the same change in the other.
  std::vector<unsigned char> bytes(4 + 8 + 4 + 4 + 8 + 1 + 2, 0);
  size_t at = 0;
  auto put = [&](const void* p, size_t n) {
    std::memcpy(bytes.data() + at, p, n);
    at += n;
  };
  put(&no, 4);
  char field[8] = {};
  // A longer name is cut at eight bytes and then has no terminator: K2LONGNAME is stored as
  // K2LONGNA. A shorter one is filled up with zeros.
  std::memcpy(field, name, std::min(std::strlen(name), sizeof field));
  put(field, 8);
  put(&top, 4);
  put(&kind, 4);
  put(&value, 8);
  put(&c, 1);
  put(&s, 2);
  return bytes;
}

tagVOK_DEFAULT_TABLE LayerTable(const char* name) {
  using M = CDefaultTableManager;
  return M::MakeTable(name, "分层",
                      {M::MakeField("NO", "序号", "INT", 4), M::MakeField("NAME", "层名", "STRING", 8),
                       M::MakeField("TOP", "顶深", "FLOAT", 4), M::MakeField("KIND", "类别", "INT", 4, {"油", "水"}),
                       M::MakeField("VAL", "值", "DOUBLE", 8), M::MakeField("C", "字节", "CHAR", 1),
                       M::MakeField("S", "短", "SHORT", 2)});
}

// env comes before doc so that the module is set up before the document is built and torn down
// after it is destroyed. The object is bound to its path before any file exists there, so the file
// can be written by the test itself.
class VokDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = env.temp.File("w1.vok");
    obj = MakeVokObj(&doc, nullptr, 100, 200, 1000, 1127);
    obj->m_WellName = path;
    obj->m_VokObjName = "LAYERS";
    obj->m_nObjType = 2;
  }
  void TearDown() override { delete obj; }

  ObjectsTestEnvironment env;
  CTestCorvaneDoc doc;
  std::string path;
  CVokDrawObj* obj = nullptr;
};

TEST_F(VokDataTest, TableTextOfASmallTable) {
  std::vector<unsigned char> records = Record(1, "K1", 1001.5f, 1, 2.25, -3, 300);
  const std::vector<unsigned char> second = Record(2, "K2LONGNAME", 1010.0f, 5, -1.0, 7, -2);
  records.insert(records.end(), second.begin(), second.end());
  ASSERT_TRUE(CVokFixture(path).Definition(LayerTable("LAYERS")).Table("LAYERS", "", records).Build());

  obj->ObjectDataCopy();
  // Rows counts the title line too, so two records give 3. KIND is an index into the option texts:
  // 1 gives the second one, while 5 lies outside the two and comes out as the first. Numbers are
  // padded on the left, to six places for the integers and eight for the values with three
  // decimals.
  const std::string expected =
      "QuendarGrid\r\nName\tLAYERS\r\nRowCount\t42\r\nFixRows\t1\r\nFixCols\t1\r\nRows\t3\r\nCols\t7\r\n"
      "分层:序号\t层名\t顶深\t类别\t值\t字节\t短\r\n"
      "     1\tK1\t1001.500\t水\t   2.250\t    -3\t   300\r\n"
      "     2\tK2LONGNA\t1010.000\t油\t  -1.000\t     7\t    -2";
  EXPECT_EQ(CTextClipboard::GetText(nullptr).str(), expected);
}

// Without records the title line is left out as well: Rows is 0 and the text ends there.
TEST_F(VokDataTest, TableWithoutRecordsHasNoColsLine) {
  ASSERT_TRUE(CVokFixture(path).Definition(LayerTable("LAYERS")).Table("LAYERS", "", {}).Build());
  obj->ObjectDataCopy();
  EXPECT_EQ(CTextClipboard::GetText(nullptr).str(),
            "QuendarGrid\r\nName\tLAYERS\r\nRowCount\t42\r\nFixRows\t1\r\nFixCols\t1\r\nRows\t0\r\n");
}

// No definition is called LAYERS here, so the fields can only come from the one named by the
// table's kind, GEOSTRATUM. The record is at index 1, behind one leading row.
TEST_F(VokDataTest, DefinitionFoundByTheTablesKind) {
  ASSERT_TRUE(CVokFixture(path)
                  .Definition(LayerTable("GEOSTRATUM"))
                  .Table("LAYERS", "GEOSTRATUM", Record(1, "K1", 1001.5f, 0, 0, 0, 0))
                  .Build());
  CStringArray rows;
  double step = 0;
  EXPECT_EQ(obj->GetDataArray(rows, 0, 0, step), 1);
  ASSERT_EQ(rows.GetSize(), 2);
  EXPECT_EQ(rows[1].str().substr(0, 10), "     1\tK1\t");
}

// The file can be read but holds only a curve. The failed copy must remove the old text, or a
// later paste would bring in data of something else.
TEST_F(VokDataTest, UnreadableTableEmptiesTheClipboard) {
  ASSERT_TRUE(CVokFixture(path).Curve("GR", "API", 1000, 1010, 0.125, std::vector<float>{1}).Build());
  CTextClipboard::SetText("old", nullptr);
  obj->ObjectDataCopy();
  EXPECT_EQ(CTextClipboard::GetTextLength(nullptr), 0);
  CStringArray rows;
  double step = 0;
  EXPECT_EQ(obj->GetDataArray(rows, 0, 0, step), 0);
  EXPECT_EQ(rows.GetSize(), 0);
}

TEST_F(VokDataTest, OnlyACurveAsksForTheRangeItCopies) {
  ASSERT_TRUE(CVokFixture(path).Definition(LayerTable("LAYERS")).Table("LAYERS", "", {}).Build());
  obj->ObjectDataCopy();
  EXPECT_EQ(AfxScriptedDialogRunner().LastShown(IDD_DATA_TABLE_PROP), nullptr) << "a table object copies at once";
  EXPECT_EQ(CTextClipboard::GetText(nullptr).Left(11), "QuendarGrid");

  // The curve points at the same table as the object above, so the dialog comes from the class and
  // not from the data. Cancelling keeps the old clipboard text, whereas a failed read empties it.
  CCurveObj curve;
  curve.CreateObj(path.c_str(), "GR", CRect(100, 200, 160, 240), nullptr, &doc);
  curve.m_VokObjName = "LAYERS";
  CTextClipboard::SetText("old", nullptr);
  AfxScriptedDialogRunner().Script(IDD_DATA_TABLE_PROP, DialogScript().Cancel());
  curve.ObjectDataCopy();
  EXPECT_NE(AfxScriptedDialogRunner().LastShown(IDD_DATA_TABLE_PROP), nullptr);
  EXPECT_EQ(CTextClipboard::GetText(nullptr).str(), "old") << "a cancelled range copies nothing";
}

// Exposes the copy's depth range.
class CRangeProbe : public CVokDrawObj {
 public:
  using CVokDrawObj::CopyRange;
};

TEST_F(VokDataTest, ClipRectangleRangeIsRoundedToTheStepUnlessTheStepIsTooSmall) {
  CRangeProbe probe;
  probe.CreateObj("", "GR", CRect(100, 200, 160, 240), nullptr, &doc);
  probe.m_TopDepth = 1000;
  probe.m_BottomDepth = 1100;
  probe.OnChangeDepC(0.127, 0);  // body 240 .. 1027
  // The rectangle is given upside down, with 440 as its top and 340 as its bottom, yet the range
  // must still run from the smaller depth to the larger.
  doc.AddObj(new CClipRectObj(CRect(0, 440, 500, 340)));  // depths 1025.4 (bottom) and 1012.7 (top)
  struct Case {
    double step;
    double top, bottom;
  };
  const Case cases[] = {
      {0.125, 1012.75, 1025.375},
      {0.5, 1012.5, 1025.5},  // multiples below, as the integer division gives
      {0.0, 1012.7, 1025.4},      // no whole step: unrounded, no division by zero
      {0.00004, 1012.7, 1025.4},
  };
  for (const Case& c : cases) {
    probe.m_Step = c.step;
    double top = 0, bottom = 0;
    probe.CopyRange(top, bottom);
    EXPECT_NEAR(top, c.top, 1e-9) << c.step;
    EXPECT_NEAR(bottom, c.bottom, 1e-9) << c.step;
  }
  // Beyond the object's range the range is cut to it.
  probe.m_Step = 0.125;
  // The rectangle still ends at 1025.4, now past the object's own end, so 1020 has to win.
  probe.m_BottomDepth = 1020;
  double top = 0, bottom = 0;
  probe.CopyRange(top, bottom);
  EXPECT_EQ(bottom, 1020);
}

// Both flags are switched on together, so this shows that the pair enables copy and edit, not what
// either does alone.
TEST_F(VokDataTest, DataCommandsFollowTheObjectsFlags) {
  CCmdTarget* target = obj;
  EXPECT_FALSE(AfxQueryCommandState(target, ID_OBJECT_DATA_COPY).enabled);
  EXPECT_FALSE(AfxQueryCommandState(target, ID_OBJECT_DATA_EDIT).enabled);
  obj->m_bObjFound = 1;
  obj->m_bFileOpen = 1;
  EXPECT_TRUE(AfxQueryCommandState(target, ID_OBJECT_DATA_COPY).enabled);
  EXPECT_TRUE(AfxQueryCommandState(target, ID_OBJECT_DATA_EDIT).enabled);
  EXPECT_FALSE(AfxQueryCommandState(target, ID_OBJECT_DATA_PASTE).enabled) << "nothing sets the paste flag";

  // The states above depended on the flags, with no file on disk yet. The copy itself reads the
  // table, so it is written before the command is sent.
  ASSERT_TRUE(CVokFixture(path).Definition(LayerTable("LAYERS")).Table("LAYERS", "", {}).Build());
  EXPECT_TRUE(AfxDispatchCommand(target, ID_OBJECT_DATA_COPY));
  EXPECT_EQ(CTextClipboard::GetText(nullptr).Left(11), "QuendarGrid");
}

}  // namespace
