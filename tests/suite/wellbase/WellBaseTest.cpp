/*
 * Checks the suite's folder lookups, its reading of stored values and its file test against a
 * settings file in a temporary directory. The settings store is one object for the whole process,
 * so the fixture points it at a fresh file for each test and away again at the end. Tests write
 * values through the store and read them back through the suite's functions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/SettingsStore.h"
#include "suite/wellbase/WellBase.h"
#include "tests/support/TestTempDir.h"

namespace {

class WellBaseTest : public ::testing::Test {
 protected:
  // The temporary directory is a member and so already exists when this body runs, which is why
  // File can be used here.
  WellBaseTest() { CSettingsStore::Instance().SetFilePath(File("settings.ini")); }
  ~WellBaseTest() override {
    // The environment outlives a test, so the variable is removed here, or later folder lookups
    // would still find it.
    unsetenv("CORVANE_SYSTEM_DIR");
    // Runs before the temporary directory goes away and leaves the store on a name that no test
    // here writes.
    CSettingsStore::Instance().SetFilePath(File("gone.ini"));
  }
  std::string File(const std::string& name) const { return m_temp.File(name); }
  static std::string DirectoriesKey() { return std::string(kOstranProductKey) + "\\" + kOstranDirectoriesSubKey; }

  TestTempDir m_temp{"corvane-wellbase"};
};

TEST_F(WellBaseTest, FoldersComeFromTheSettingsStoreAndEndWithASlash) {
  struct Case {
    const char* value;
    BOOL (*get)(CString&);
  };
  for (const Case& c : {Case{"BinDir", GetOstranBinDir}, Case{"TemplateDir", GetOstranTemplateDir},
                        Case{"SystemDir", GetOstranSystemDir}, Case{"WorkspaceDir", GetWorkspaceDir}}) {
    const std::string folder = File(c.value);
    std::filesystem::create_directories(folder);
    // Stored without a closing slash, so the slash expected below has to be added by the lookup.
    CSettingsStore::Instance().WriteString(DirectoriesKey(), c.value, folder);
    CString dir;
    ASSERT_TRUE(c.get(dir)) << c.value;
    EXPECT_EQ(dir, folder + "/") << c.value;
    // A folder that is not there cannot be had.
    CSettingsStore::Instance().WriteString(DirectoriesKey(), c.value, File("missing"));
    EXPECT_FALSE(c.get(dir)) << c.value;
  }
}

TEST_F(WellBaseTest, StoredBackslashPathsAndTheEnvironmentFallBack) {
  std::filesystem::create_directories(File("sys"));
  setenv("CORVANE_SYSTEM_DIR", File("sys").c_str(), 1);
  CString dir;
  // This test stores no SystemDir value, so the folder can only come from the environment
  // variable.
  ASSERT_TRUE(GetOstranSystemDir(dir));
  EXPECT_EQ(dir, File("sys") + "/");
  std::filesystem::create_directories(File("tpl/logplot"));
  // The stored path ends in a single backslash, which has to come back as a single forward slash
  // with none added after it.
  CSettingsStore::Instance().WriteString(DirectoriesKey(), "TemplateDir", File("tpl\\"));
  ASSERT_TRUE(GetOstranTemplateDir(dir));
  EXPECT_EQ(dir, File("tpl/"));
  // The program folder is always there.
  CSettingsStore::Instance().DeleteValue(DirectoriesKey(), "BinDir");
  ASSERT_TRUE(GetOstranBinDir(dir));
  // Only the ending is checked, since the folder itself depends on where the tests run.
  EXPECT_EQ(dir[dir.GetLength() - 1], '/');
}

TEST_F(WellBaseTest, ValuesUnderTheProductKeyFilesAndTheDrawingFlag) {
  CSettingsStore::Instance().WriteInt(std::string(kOstranProductKey) + "\\Frame", "Rows", 12);
  CSettingsStore::Instance().WriteString(std::string(kOstranProductKey) + "\\Frame", "Title", "井");
  EXPECT_EQ(GetOstranRegInt("Frame", "Rows", 42), 12);
  EXPECT_EQ(GetOstranRegInt("Frame", "Missing", 42), 42);
  EXPECT_EQ(GetOstranRegString("Frame", "Title", ""), "井");
  EXPECT_EQ(GetOstranRegString("Frame", "Missing", "none"), "none");
  // The values written above have put the settings file on disk, so it serves as the file that
  // exists.
  EXPECT_TRUE(FileExist(File("settings.ini").c_str()));
  EXPECT_FALSE(FileExist(m_temp.Path().c_str())) << "a folder is no file";
  EXPECT_FALSE(FileExist(""));
  EXPECT_FALSE(FileExist(nullptr));
  EXPECT_EQ(WNT, 1);
}

}  // namespace
