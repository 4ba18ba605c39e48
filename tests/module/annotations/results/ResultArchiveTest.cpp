// The result's plot record: its version gates, the 3.04 fix-up, and the two
// stored fields that would steer memory (the number format, the titles).
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "suite/drawres/LogRecordArchive.h"
#include "suite/plotbase/PlotBaseIds.h"
#include "tests/support/RecordImage.h"

namespace {

// A result whose tag can be set, and whose zone-list part can be stored alone.
class CTaggedResult : public CResultObj {
 public:
  // Changes the tag on the object itself, so that the parts stored by the base classes can carry
  // an old version too.
  void SetTag(const char* tag) { m_Version = tag; }
  // The qualified call bypasses the result's own Serialize, so the record stops after the base
  // parts and OldRecord can append the result's part by hand.
  void StoreBaseParts(CArchive& ar) { CDepthZoneObj::Serialize(ar); }
};

// What an old writer put into the result's own part.
struct OldFields {
  // These values differ from a new result's format and its nine titles, so a test can tell a field
  // that was read from one left at its default.
  std::string format = "%10.2f";
  std::vector<std::string> titles = {"层号", "顶部深度"};
  BYTE itemShow = 0;  // every switch
  BYTE statShow = 0;
};

class ResultArchiveTest : public ResultTest {
 protected:
  // Writes a result's record as the given tag had it: base parts first, then the tag again, then
  // the result's own fields. The gates must match those of the loader exactly, since the record
  // has no field names or lengths to recover by.
  std::vector<BYTE> OldRecord(const char* tag, const OldFields& f) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar.m_pDocument = doc;
      CTaggedResult writer;
      writer.SetTag(tag);
      writer.StoreBaseParts(ar);
      const VersionTag stored(tag);
      ar << stored;
      LOGFONT font = writer.m_LabelFont;
      font.lfHeight = -20;
      LOGPEN pen = writer.m_ResultPen;
      pen.lopnColor = 0x0000FF;
      // The integer types fix the byte layout: the label position takes two bytes and the colour
      // four. Changing a type here would move all that follows.
      ar << std::int16_t{1} << static_cast<DWORD>(0x00FF00);
      SerializeLogFont(ar, font);
      // Fields were not simply added at the end. The width of 3.02 stands between the font and the
      // pens, and the flag of 3.03 comes after a pen that only 3.04 and later write.
      if (stored >= VersionTag("3.02  ")) ar << std::int16_t{70};
      SerializeLogPen(ar, pen);
      SerializeLogPen(ar, pen);
      const bool settings = stored >= VersionTag("3.04  ");
      if (settings) {
        // The third pen becomes the interline pen; it gets the same red as the others, while the
        // default is grey.
        SerializeLogPen(ar, pen);
        ar << std::int32_t{0};
      }
      if (stored >= VersionTag("3.03  ")) ar << std::int32_t{0};
      if (settings) ar << CString(f.format.c_str());
      if (stored >= VersionTag("3.05  ")) {
        // The count goes ahead of the titles, and the loader depends on it to know how many
        // strings to read.
        ar << static_cast<std::int32_t>(f.titles.size());
        for (const std::string& title : f.titles) ar << CString(title.c_str());
      }
      if (settings) {
        // Item and statistic switches are stored in pairs, index by index, not as two separate
        // arrays.
        for (int i = 0; i < CResultObj::kSwitches; ++i)
          ar << static_cast<std::int32_t>(f.itemShow) << static_cast<std::int32_t>(f.statShow);
        ar << std::int32_t{0} << 0.5;
        LOGSYMBOL fill = writer.m_ResultFill;
        fill.lsIndex = 7;
        SerializeLogSymbol(ar, fill);
      }
      ar.Close();
    }
    return file.Detach();
  }
};

TEST_F(ResultArchiveTest, EachTagReadsTheFieldsOfItsVersion) {
  // An untouched result supplies the expected switches for tags that store none, so the test need
  // not repeat those defaults.
  const CResultObj fresh;
  // Each column tells whether a tag holds that group of fields, and each later tag adds one group.
  // Where a group is absent, the checks below expect the default, such as a width of 50 where the
  // record would have given 70.
  const struct {
    const char* tag;
    bool width, showOrder, settings, titles;
  } cases[] = {
      {"3.01  ", false, false, false, false},
      {"3.02  ", true, false, false, false},
      {"3.03  ", true, true, false, false},
      {"3.04  ", true, true, true, false},
      {"3.05  ", true, true, true, true},
  };
  for (const auto& c : cases) {
    CResultObj result;
    LoadRecord(result, OldRecord(c.tag, OldFields{}), *doc);
    EXPECT_EQ(result.m_nResultPos, 1) << c.tag;
    EXPECT_EQ(result.m_LabelColor, 0x00FF00u) << c.tag;
    EXPECT_EQ(result.m_LabelFont.lfHeight, -20) << c.tag;
    EXPECT_EQ(result.m_ResultPen.lopnColor, 0x0000FFu) << c.tag;
    EXPECT_EQ(result.m_nResultWidth, c.width ? 70 : 50) << c.tag;
    EXPECT_EQ(result.m_bShowOrder, c.showOrder ? 0 : 1) << c.tag;
    EXPECT_EQ(result.m_InterlinePen.lopnColor, c.settings ? 0x0000FFu : 0x808080u) << c.tag;
    EXPECT_EQ(result.m_strFormat, CString(c.settings ? "%10.2f" : "%8.3f")) << c.tag;
    EXPECT_EQ(result.m_dInterval, c.settings ? 0.5 : 1.0) << c.tag;
    EXPECT_EQ(result.m_ResultFill.lsIndex, c.settings ? 7 : 0) << c.tag;
    EXPECT_EQ(result.m_ColTitles.GetSize(), c.titles ? 2 : 9) << c.tag;
    for (int i = 0; i < CResultObj::kSwitches; ++i) {
      if (!c.settings) {
        EXPECT_EQ(result.m_ItemShow[i], fresh.m_ItemShow[i]) << c.tag << " item " << i;
        EXPECT_EQ(result.m_StatShow[i], fresh.m_StatShow[i]) << c.tag << " statistic " << i;
        continue;
      }
      // A 3.04 record had no say over the depth-value and curve-value switches.
      const bool fixedItem = !c.titles && (i == 3 || i == 4);
      const bool fixedStatistic = !c.titles && i == 8;
      EXPECT_EQ(result.m_ItemShow[i], fixedItem ? 2 : 0) << c.tag << " item " << i;
      EXPECT_EQ(result.m_StatShow[i], fixedStatistic ? 2 : 0) << c.tag << " statistic " << i;
    }
  }
}

TEST_F(ResultArchiveTest, StoringWritesEveryFieldAndReadsBackTheSame) {
  CResultObj result;
  result.m_nResultPos = 2;
  result.m_nResultWidth = 35;
  result.m_bShowOrder = 0;
  result.m_strFormat = "%12.5f";
  // A new result comes with nine titles. Storing just one shows that loading replaces the
  // receiver's list and does not append to it: the copy must end with one title, not ten.
  result.m_ColTitles.RemoveAll();
  result.m_ColTitles.Add("层名称");
  result.m_ItemShow[0] = 2;
  result.m_StatShow[5] = 1;
  result.m_dInterval = 0.25;
  result.m_InterlinePen.lopnColor = 0x123456;
  CResultObj copy;
  LoadRecord(copy, StoreRecord(result, *doc), *doc);
  EXPECT_EQ(copy.m_nResultPos, 2);
  EXPECT_EQ(copy.m_nResultWidth, 35);
  EXPECT_EQ(copy.m_bShowOrder, 0);
  EXPECT_EQ(copy.m_strFormat, CString("%12.5f"));
  ASSERT_EQ(copy.m_ColTitles.GetSize(), 1);
  EXPECT_EQ(copy.m_ColTitles[0], CString("层名称"));
  EXPECT_EQ(copy.m_ItemShow[0], 2);
  EXPECT_EQ(copy.m_StatShow[5], 1);
  EXPECT_EQ(copy.m_dInterval, 0.25);
  EXPECT_EQ(copy.m_InterlinePen.lopnColor, 0x123456u);
  EXPECT_TRUE(copy.m_Zones.empty()) << "the record holds no zones";
}

TEST_F(ResultArchiveTest, ALoadedResultReadsItsZonesFromItsDataFile) {
  WriteResultTable({Record(1, 10, 20, "A", 1), Record(2, 30, 40, "B", 4)});
  CResultObj* result = AddResult(0, 100);
  // This zone is added in memory and is not in the table written above. The copy must come back
  // with the table's two zones, which shows that they are read from the data file and not from the
  // record.
  AddResultZone(result, 50, 60);
  CResultObj copy;
  LoadRecord(copy, StoreRecord(*result, *doc), *doc);
  EXPECT_EQ(Zones(&copy), (std::vector<std::pair<float, float>>{{10, 20}, {30, 40}}));
  EXPECT_EQ(copy.m_bNoData, 0);
}

TEST_F(ResultArchiveTest, ANewerTagStopsTheLoad) {
  CResultObj result;
  // No fields are known for 3.06, so the record is filled as for 3.05; the tag alone must stop the
  // load.
  EXPECT_TRUE(LoadFails(result, OldRecord("3.06  ", OldFields{}), *doc));
  EXPECT_EQ(Messages().back(), IDS_NEWER_VERSION);
}

// In a printf-style format, %s and %n treat their argument as an address, so a stored format is
// accepted only as a plain width, precision and f. Anything else is replaced by %8.3f and the load
// goes on. The table covers a missing width, a flag, an oversized width, another conversion, and a
// valid format with a second conversion behind it.
TEST_F(ResultArchiveTest, OnlyAFixedPointFormatIsTaken) {
  const struct {
    const char* stored;
    const char* taken;
  } cases[] = {
      {"%10.2f", "%10.2f"}, {"%8.3f", "%8.3f"}, {"%1.0f", "%1.0f"},   {"%s", "%8.3f"},
      {"%n", "%8.3f"},      {"%8.3f%n", "%8.3f"}, {"%999.2f", "%8.3f"}, {"%.3f", "%8.3f"},
      {"%8.3e", "%8.3f"},   {"%-8.3f", "%8.3f"},  {"", "%8.3f"},        {"8.3f", "%8.3f"},
  };
  for (const auto& c : cases) {
    OldFields fields;
    fields.format = c.stored;
    CResultObj result;
    LoadRecord(result, OldRecord("3.05  ", fields), *doc);
    EXPECT_EQ(result.m_strFormat, CString(c.taken)) << c.stored;
  }
}

TEST_F(ResultArchiveTest, MoreTitlesThanSwitchesMarkTheRecordDamaged) {
  // Tests both sides of the limit: 16 titles still load and 17 fail. Unlike a bad format, a bad
  // count cannot be replaced by a default, because the position of the fields behind it depends on
  // it.
  for (const size_t count : {16u, 17u}) {
    OldFields fields;
    fields.titles.assign(count, "项");
    CResultObj result;
    EXPECT_EQ(LoadFails(result, OldRecord("3.05  ", fields), *doc), count > 16) << count;
  }
  // A negative count is no count either.
  std::vector<BYTE> bytes = OldRecord("3.05  ", OldFields{});
  // The count has no marker of its own, so it is found by way of the format text, which stands
  // directly before it under this tag.
  const long at = FindBytes(bytes, "%10.2f");
  ASSERT_GT(at, 0);
  const size_t count = static_cast<size_t>(at) + 6;  // after the format's bytes
  // Four bytes of 0xFF read as -1 in a signed 32-bit integer. A check against the upper limit
  // alone would let that through.
  bytes[count] = bytes[count + 1] = bytes[count + 2] = bytes[count + 3] = 0xFF;
  CResultObj result;
  EXPECT_TRUE(LoadFails(result, bytes, *doc));
}

}  // namespace
