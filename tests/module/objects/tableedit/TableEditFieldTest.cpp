/*
 * Checks how CTableDataEditField turns the text of a grid cell into the bytes of a record field
 * and back. The parameterized test calls Store on a field built from a type, a length and options,
 * then compares the whole buffer with the expected bytes. The last test goes the other way first,
 * passing the output of CellText back to Store.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "module/objects/tableedit/TableDataEditField.h"
#include "suite/datalib/DefaultTableManager.h"

namespace {

using Bytes = std::vector<BYTE>;

struct StoreCase {
  const char* name;
  const char* type;
  int length;
  std::vector<std::string> options;
  Bytes original;  // empty: a new record
  const char* text;
  Bytes stored;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class TableEditFieldStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(TableEditFieldStore, ACellTextIsStoredInTheFieldsBytes) {
  const StoreCase& c = GetParam();
  const tagVOK_TABLE_FIELD definition = CDefaultTableManager::MakeField("F", "f", c.type, c.length, c.options);
  const CTableDataEditField field(definition);
  // The 0xEE filler exposes bytes that Store leaves unwritten: LongInALongerField expects zeros in
  // its last two bytes.
  Bytes out(static_cast<size_t>(c.length), 0xEE);
  field.Store(c.text, c.original.empty() ? nullptr : c.original.data(), out.data());
  EXPECT_EQ(out, c.stored);
}

// Numbers are little-endian and cut to the field: 321 is 0x141, so CHAR keeps 0x41. An option is
// stored as its zero-based index, so WATER gives 1. In a four-byte STRING the second three-byte
// UTF-8 character no longer fits and is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Types, TableEditFieldStore,
    ::testing::Values(
        StoreCase{"CharLowByte", "CHAR", 1, {}, {}, "  321", {0x41}},
        StoreCase{"ShortNegative", "SHORT", 2, {}, {}, "-2", {0xFE, 0xFF}},
        StoreCase{"LongInALongerField", "LONG", 6, {}, {}, "258", {0x02, 0x01, 0, 0, 0, 0}},
        StoreCase{"OptionWithoutRegardToCase", "INT", 4, {"Oil", "Water"}, {}, "WATER", {1, 0, 0, 0}},
        StoreCase{"NoOptionKeepsTheValue", "INT", 4, {"Oil", "Water"}, {9, 0, 0, 0}, "Gas", {9, 0, 0, 0}},
        StoreCase{"NoOptionInANewRecord", "INT", 4, {"Oil", "Water"}, {}, "Gas", {0, 0, 0, 0}},
        StoreCase{"ShownOptionKeepsAHiddenValue", "INT", 4, {"Oil", "Water"}, {9, 0, 0, 0}, "Oil", {9, 0, 0, 0}},
        StoreCase{"ChangedRealReplacesTheOld", "DOUBLE", 8, {}, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, "2.5",
                  {0, 0, 0, 0, 0, 0, 0x04, 0x40}},
        StoreCase{"StringEndsWithZeros", "STRING", 6, {}, {'a', 'b', 'c', 'd', 'e', 'f'}, "xy", {'x', 'y', 0, 0, 0, 0}},
        StoreCase{"StringKeepsWholeCharacters", "STRING", 4, {}, {}, "\xE6\x95\xB0\xE6\x8D\xAE",
                  {0xE6, 0x95, 0xB0, 0}},
        StoreCase{"TooShortForItsTypeKeepsItsBytes", "INT", 2, {}, {7, 8}, "99", {7, 8}}));

TEST(TableEditField, AnUntouchedRealKeepsEveryDigit) {
  const tagVOK_TABLE_FIELD definition = CDefaultTableManager::MakeField("TOP", "顶", "FLOAT", 4);
  const CTableDataEditField field(definition);
  // Parsing the shown 1234.568 would give the neighbouring float, about 1234.56799 instead of
  // 1234.56787, so the final comparison holds only if Store keeps the original bytes for unchanged
  // text.
  const float value = 1234.56789f;
  BYTE original[4];
  std::memcpy(original, &value, 4);
  const CString shown = field.CellText(original);
  EXPECT_EQ(shown, "1234.568");
  BYTE out[4] = {};
  field.Store(shown, original, out);
  float stored = 0;
  std::memcpy(&stored, out, 4);
  EXPECT_EQ(stored, value);
}

}  // namespace
