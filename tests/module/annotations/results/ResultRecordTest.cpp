// The result record and the interlayer text, as tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/annotations/results/ResultRecord.h"

namespace {

using corvane::result_record::FormatInterlines;
using corvane::result_record::MakeRecord;
using corvane::result_record::ParseInterlines;
using corvane::result_record::ZoneFromRecord;

// Checks the conversion between a zone in memory and its fixed-size table record, above all the
// text field that packs a zone's interlayers. Parse turns such a text into plain values that
// compare with ==, and AddInterline builds zones for the opposite direction. The cases cover the
// round trip, fields filled to their last byte, the accepted separators and malformed items, and a
// text too long for its field.
struct Parsed {
  int id;
  float top;
  float bottom;
  std::string name;
  bool operator==(const Parsed&) const = default;
};

std::vector<Parsed> Parse(const std::string& text) {
  RESULT_DATA zone;
  ParseInterlines(text, zone);
  std::vector<Parsed> parsed;
  for (int i = 0; i < zone.InterlineCount(); ++i) {
    const INTERLINING_TYPE& il = *zone.Interline(i);
    // Copied into values because the zone is local to this function. The name is read with the
    // field's size as its limit, so it needs no terminator.
    parsed.push_back({il.nId, il.fTop, il.fBottom, corvane::FromField(il.szName, sizeof il.szName)});
  }
  return parsed;
}

void AddInterline(RESULT_DATA& zone, float top, float bottom, const std::string& name = "") {
  auto* il = new INTERLINING_TYPE;
  // Taken before the insertion, so the ids run 0, 1, 2 and match the positions. The new item is
  // handed to the zone and not deleted here.
  il->nId = zone.InterlineCount();
  il->fTop = top;
  il->fBottom = bottom;
  corvane::CopyToField(il->szName, sizeof il->szName, name);
  zone.InsertInterline(zone.InterlineCount(), il);
}

TEST(ResultRecordTest, TheRecordCarriesEffectiveAndCumulativeThickness) {
  // Four ints or floats of 4 bytes around an 8-byte name, three more after it, and 512 bytes of
  // text would not add up if padding crept in; records go to the file as raw bytes.
  static_assert(sizeof(RESULT_RECORD) == 544);
  RESULT_DATA earlier;
  earlier.fTop = 90;
  earlier.fBottom = 94;
  RESULT_DATA zone;
  zone.nOrder = 2;
  zone.fTop = 100;
  zone.fBottom = 110;
  zone.nResult = 6;
  zone.SetName("S1-2");
  AddInterline(zone, 102, 103, "泥岩");
  AddInterline(zone, 105, 106.5f);
  // Carried from call to call, so zones have to be passed in depth order. The first adds 94 - 90 =
  // 4; the second adds 10 - 1 - 1.5 = 7.5 and its record shows 11.5.
  double cumulative = 0;
  const RESULT_RECORD first = MakeRecord(earlier, cumulative);
  EXPECT_FLOAT_EQ(first.fEffThick, 4);
  const RESULT_RECORD record = MakeRecord(zone, cumulative);
  EXPECT_FLOAT_EQ(record.fEffThick, 7.5f);
  EXPECT_FLOAT_EQ(record.fSumThick, 11.5f);
  EXPECT_EQ(record.nOrder, 2);
  EXPECT_EQ(record.nResult, 6);
  EXPECT_EQ(std::string(record.szName, 4), "S1-2");
  // Depths take nine characters with four decimals, and "cr" stands between items but not after
  // the last. A nameless item keeps the blank that follows its bottom depth.
  EXPECT_STREQ(record.szInterline, " 102.0000  103.0000 泥岩cr 105.0000  106.5000 ");
  // Read back, the zone is the one written.
  const auto back = ZoneFromRecord(record);
  EXPECT_EQ(back->Name(), CString("S1-2"));
  EXPECT_EQ(Parse(record.szInterline),
            (std::vector<Parsed>{{0, 102, 103, "泥岩"}, {1, 105, 106.5f, ""}}));
}

TEST(ResultRecordTest, AnEightByteNameAndAFullTextNeedNoTerminator) {
  RESULT_RECORD record;
  std::memcpy(record.szName, "ABCDEFGH", 8);
  // Neither field holds a zero byte now, so reading has to stop at the field sizes.
  std::memset(record.szInterline, '1', sizeof record.szInterline);
  const auto zone = ZoneFromRecord(record);
  EXPECT_EQ(zone->Name(), CString("ABCDEFGH"));
  ASSERT_EQ(zone->InterlineCount(), 1);
  EXPECT_EQ(corvane::FromField(zone->Interline(0)->szName, 16), std::string(15, '1'));
}

TEST(ResultRecordTest, InterlineTextsReadAsTheirItems) {
  // Shared by the first four cases: whichever separator is used, the items have to come out the
  // same.
  const std::vector<Parsed> two = {{0, 101, 102.5f, "砂泥"}, {1, 105, 105.5f, ""}};
  const struct {
    const char* what;
    std::string text;
    std::vector<Parsed> expected;
  } cases[] = {
      {"joined by cr", " 101.0000  102.5000 砂泥cr 105.0000  105.5000 ", two},
      {"CR LF", " 101.0000  102.5000 砂泥\r\n 105.0000  105.5000 ", two},
      {"LF", " 101.0000  102.5000 砂泥\n 105.0000  105.5000 ", two},
      {"vertical tab", " 101.0000  102.5000 砂泥\v 105.0000  105.5000 ", two},
      {"a nameless item", "   7.0000    8.0000 ", {{0, 7, 8, ""}}},
      {"missing numbers read as 0", "abc", {{0, 0, 0, "abc"}}},
      {"one number", "12.5 ", {{0, 12.5f, 0, ""}}},
      {"not numbers", "nan inf x", {{0, 0, 0, "x"}}},
      {"a long name is cut to 15 bytes", "1 2 abcdefghijklmnopq", {{0, 1, 2, "abcdefghijklmno"}}},
      {"no text", "", {}},
  };
  // Words that are not numbers differ: "abc" is left over as the name, while "nan" and "inf" use
  // up the two depths as 0 and leave "x" as the name.
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.what;
}

TEST(ResultRecordTest, LongInterlineTextsAreWrittenInWholeItems) {
  // 14 items of 35 characters and "cr": the 14th would end past 511.
  RESULT_DATA zone;
  // Each item is 9 + 1 + 9 + 1 + 15 = 35 characters. Fourteen with thirteen separators make 516,
  // thirteen with twelve make 479.
  for (int i = 0; i < 14; ++i) AddInterline(zone, 1000.0f + i, 1000.5f + i, "abcdefghijklmno");
  bool fit = true;
  const std::string text = FormatInterlines(zone, &fit);
  EXPECT_FALSE(fit);
  EXPECT_LE(text.size(), corvane::result_record::kMaxInterlineText);
  const std::vector<Parsed> back = Parse(text);
  ASSERT_EQ(back.size(), 13u) << "only whole items";
  EXPECT_EQ(back.back(), (Parsed{12, 1012, 1012.5f, "abcdefghijklmno"}));
  // With one fewer, everything fits.
  zone.DeleteInterline(13);
  // The flag is still false from the first call, so this also shows that FormatInterlines sets it
  // to true and does not merely clear it.
  FormatInterlines(zone, &fit);
  EXPECT_TRUE(fit);
}

}  // namespace
