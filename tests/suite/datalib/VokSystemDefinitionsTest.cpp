// The system definitions shipped with the library: the tables the module
// writes have their record layouts, and a new data file carries them.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/String.h"
#include "suite/datalib/DefaultTableManager.h"
#include "suite/datalib/LogIO.h"
#include "tests/support/TestTempDir.h"

namespace {

using Manager = CDefaultTableManager;

class SystemDefinitions : public ::testing::Test {
 protected:
  void SetUp() override { Manager::SetSystemDir(DATALIB_SYSTEM_DIR); }
  void TearDown() override { Manager::SetSystemDir(""); }
  TestTempDir m_folder{"datalib"};
};

TEST_F(SystemDefinitions, TheModulesTablesHaveTheirRecordLayouts) {
  Manager manager("rt");
  ASSERT_TRUE(manager.Read());
  struct Case {
    const char* lookUp;  // as the callers look them up
    int recordLength;
    int fieldCount;
    int enumeratedField;  // a field whose options the callers read, -1 none
    const char* firstOption;
  };
  const Case cases[] = {
      {"OG_Result", 544, 8, 4, "未定"},  // the table's name finds its kind, ignoring case
      {"OG_result", 544, 8, 4, "未定"},
      {"Swall_Core", 20, 5, 3, "泥岩"},
      {"GEOSTRATUM", 2124, 5, 1, "第四系"},
      {"ATTRIBUTE", 68 + 4 * 8, 10, -1, nullptr},
  };
  for (const Case& c : cases) {
    const tagVOK_DEFAULT_TABLE* table = manager.GetTablePointer(c.lookUp);
    ASSERT_NE(table, nullptr) << c.lookUp;
    EXPECT_EQ(table->GetRecordLength(), c.recordLength) << c.lookUp;
    EXPECT_EQ(static_cast<int>(table->fields.size()), c.fieldCount) << c.lookUp;
    if (c.enumeratedField < 0) continue;
    const tagVOK_TABLE_FIELD& field = table->fields[static_cast<std::size_t>(c.enumeratedField)];
    EXPECT_GE(field.optionCount, 2) << c.lookUp;
    EXPECT_EQ(corvane::FromField(field.options[0], sizeof field.options[0]), c.firstOption) << c.lookUp;
  }
  // The curve-value fields of "ATTRIBUTE" follow its first two.
  const tagVOK_DEFAULT_TABLE* attribute = manager.GetTablePointer("ATTRIBUTE");
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(corvane::FromField(attribute->fields[2].name, sizeof attribute->fields[2].name), "GR");
}

TEST_F(SystemDefinitions, ANewDataFileCarriesThemAndAResultTableTakesItsLayout) {
  const std::string path = m_folder.File("new.vok");
  CLogIO file(path.c_str());
  ASSERT_TRUE(file.Open(VOK_OPEN_READWRITE | VOK_OPEN_CREATE));
  EXPECT_NE(file.GetDefaultTableManager().GetTablePointer("GEOSTRATUM"), nullptr);
  // A result table under another name takes the kind, and with it the layout.
  const int handle = file.CreateTable(0, "Result2", 8192, 1);
  ASSERT_GE(handle, 1);
  tagVOK_OBJECT_ENTRY entry{};
  ASSERT_TRUE(file.GetObjectEntry(handle, entry));
  corvane::CopyToField(entry.kindName, sizeof entry.kindName, "OG_result");
  ASSERT_TRUE(file.SetObjectEntry(handle, entry));
  EXPECT_EQ(file.GetTableRecordLength(handle), 544);
}

}  // namespace
