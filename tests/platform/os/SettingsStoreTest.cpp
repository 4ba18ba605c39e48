/*
 * Checks a settings store kept in a file, both directly and through registry calls that read the
 * same keys. Keys are paths joined by backslashes, and each holds named values. The store is a
 * single shared instance, so the fixture gives it a file in a fresh folder before each test. Where
 * a test calls Reload between writing and reading, it checks what reached the file and not just
 * what was in memory.
 */
#include "platform/os/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestTempDir.h"
#include "platform/os/Registry.h"

namespace {

const char* const kPlugIns = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivo\\Quendar\\Vantor\\Chinese\\PlugIn\\WellObj";

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { CSettingsStore::Instance().SetFilePath(m_folder.File("config/settings.ini")); }
  // The store outlives the fixture, so it is pointed away from this test's settings while
  // m_folder, destroyed after TearDown, still exists.
  void TearDown() override { CSettingsStore::Instance().SetFilePath(m_folder.File("unused.ini")); }
  TestTempDir m_folder{"corvane-os"};
};

TEST_F(SettingsStoreTest, SubkeysEnumerateInWrittenOrderAndSurviveReload) {
  auto& store = CSettingsStore::Instance();
  for (const char* name : {"Zeta", "Alpha", "Mid"}) {
    ASSERT_TRUE(store.WriteString(std::string(kPlugIns) + "\\" + name, "ObjName", name));
  }
  store.WriteInt(std::string(kPlugIns) + "\\Alpha", "ToolID", 19);
  store.WriteString(std::string(kPlugIns) + "\\Alpha\\Deeper", "x", "1");  // a grandchild is no subkey
  store.Reload();

  std::vector<std::string> names;
  std::string name;
  // There is no count to ask for: the index rises from 0 until the call returns false. Deeper lies
  // two levels down and must neither appear nor list Alpha twice.
  for (int i = 0; store.EnumSubKey(kPlugIns, i, name); ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
  EXPECT_EQ(store.ReadInt(std::string(kPlugIns) + "\\alpha", "toolid"), 19);  // case ignored
  EXPECT_EQ(store.ReadString(std::string(kPlugIns) + "\\Mid", "ObjName"), "Mid");
  EXPECT_FALSE(store.ReadString(std::string(kPlugIns) + "\\Mid", "Missing"));
}

TEST_F(SettingsStoreTest, ValuesWithLineBreaksAndBackslashesRoundTrip) {
  auto& store = CSettingsStore::Instance();
  // Written raw to a file of lines, the break would cut this value in two, and the "=" would make
  // its second half look like an entry of its own. The "\t" and "\a" inside the path must not be
  // read back as escapes.
  const std::string text = "C:\\tools\\a.so\nsecond line=still value";
  store.WriteString("HKEY_CURRENT_USER\\Software\\Corvane", "Path", text);
  store.Reload();
  EXPECT_EQ(store.ReadString("HKEY_CURRENT_USER\\Software\\Corvane", "Path"), text);
}

TEST_F(SettingsStoreTest, DeleteKeyRemovesSubtree) {
  auto& store = CSettingsStore::Instance();
  store.WriteString("HKEY_CURRENT_USER\\A\\B", "v", "1");
  store.WriteString("HKEY_CURRENT_USER\\A\\B\\C", "v", "2");
  // AB differs from A\B only by the separator, so it must survive the deletion.
  store.WriteString("HKEY_CURRENT_USER\\AB", "v", "3");
  EXPECT_TRUE(store.DeleteKey("HKEY_CURRENT_USER\\A\\B"));
  EXPECT_FALSE(store.KeyExists("HKEY_CURRENT_USER\\A\\B\\C"));
  EXPECT_TRUE(store.KeyExists("HKEY_CURRENT_USER\\AB"));
}

TEST_F(SettingsStoreTest, RegistryCallsEnumerateUntilTheyFail) {
  auto& store = CSettingsStore::Instance();
  store.WriteString(std::string(kPlugIns) + "\\Tool2", "ObjName", "曲线");
  store.WriteInt(std::string(kPlugIns) + "\\Tool2", "ToolID", 18);
  store.WriteString(std::string(kPlugIns) + "\\Tool1", "ObjName", "x");

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brivo\\Quendar\\Vantor\\Chinese\\PlugIn\\WellObj", 0,
                         KEY_READ, &key),
            ERROR_SUCCESS);
  std::vector<std::string> names;
  char name[256];
  // The first call past the last subkey returns an error, which ends the loop.
  for (DWORD i = 0; RegEnumKey(key, i, name, sizeof name) == ERROR_SUCCESS; ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tool2", "Tool1"}));

  HKEY tool = nullptr;
  // The name is relative to the key opened above, so an open key can serve as a root.
  ASSERT_EQ(RegOpenKeyEx(key, "Tool2", 0, KEY_READ, &tool), ERROR_SUCCESS);
  // The size goes in as the room in the buffer and comes back as the length of the data, so it is
  // set again before the next query.
  DWORD type = 0, value = 0, size = sizeof value;
  ASSERT_EQ(RegQueryValueEx(tool, "ToolID", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, 18u);
  // Deliberately too small for the text: the query must fail yet report the size needed, so that a
  // caller can retry with enough room.
  char text[4];
  size = sizeof text;
  EXPECT_EQ(RegQueryValueEx(tool, "ObjName", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);  // two 3-byte characters and the NUL
  RegCloseKey(tool);
  RegCloseKey(key);

  HKEY missing = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
}

}  // namespace
