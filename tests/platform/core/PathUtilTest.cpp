/*
 * Pins down how stored paths, which may mix slashes and backslashes, are split, joined, compared
 * and found on disk. The first tests are pure string work on tables and single calls. The two
 * PathExistence tests create real files in a TestTempDir and look them up with the wrong
 * separators or the wrong letter case. Two splitting rules exist side by side, SplitPath and
 * SplitDocumentExtension, and they differ on names that begin with a dot.
 */
#include "platform/core/PathUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TestTempDir.h"

namespace {

using namespace corvane;

// The extension keeps its dot and starts at the last dot of the file name; dots in folders do not
// count. So "data/mixed\\a.b.cvf" gives "a.b" and ".cvf", "/my.dir/W" has no extension, and
// ".hidden" is all extension with an empty name.
TEST(PathSplit, AcceptsBothSeparators) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/data/wells/W1.vok", "/data/wells/", "W1", ".vok"},
      {"\\data\\wells\\W1.vok", "\\data\\wells\\", "W1", ".vok"},
      {"data/mixed\\a.b.cvf", "data/mixed\\", "a.b", ".cvf"},
      {"/my.dir/W", "/my.dir/", "W", ""},
      {"W.", "", "W", "."},
      {"noext", "", "noext", ""},
      {"/folder/", "/folder/", "", ""},
      {".hidden", "", "", ".hidden"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.extension, c.ext) << c.path;
    // Nothing may be lost or normalised in splitting: the three parts put together must give the
    // input back byte for byte.
    EXPECT_EQ(parts.folder + parts.name + parts.extension, c.path);
  }
  EXPECT_EQ(FileTitle("\\d\\w\\A.VOK"), "A");
  EXPECT_EQ(FileName("\\d\\w\\A.VOK"), "A.VOK");
  EXPECT_EQ(FolderOf("/d/w/A.VOK"), "/d/w/");
  EXPECT_EQ(ParentFolderName("/d/#well/A.cvf"), "#well");
  // A doubled separator does not count as an empty folder name, so the result is "w".
  EXPECT_EQ(ParentFolderName("d\\w\\\\A.cvf"), "w");
  EXPECT_EQ(ParentFolderName("A.cvf"), "");
}

TEST(PathJoin, SeparatorsAndExtensions) {
  EXPECT_EQ(JoinPath("/templates/logplot", "method.cvt"), "/templates/logplot/method.cvt");
  EXPECT_EQ(JoinPath("/templates/", "method.cvt"), "/templates/method.cvt");
  // When both sides bring a separator, one is dropped and the remaining one keeps its kind.
  EXPECT_EQ(JoinPath("/templates\\", "\\method.cvt"), "/templates\\method.cvt");
  EXPECT_EQ(JoinPath("", "a"), "a");
  EXPECT_EQ(WithTrailingSeparator("/bin"), "/bin/");
  EXPECT_EQ(WithTrailingSeparator("c:\\bin\\"), "c:\\bin\\");
  // An empty folder stays empty; adding a slash would turn a relative path into one from the root.
  EXPECT_EQ(WithTrailingSeparator(""), "");
  EXPECT_TRUE(EndsWithSeparator("/a/"));
  EXPECT_TRUE(EndsWithSeparator("\\a\\"));
  EXPECT_FALSE(EndsWithSeparator("/a"));
  EXPECT_EQ(ReplaceExtension("/d/W.cvf", ".vok"), "/d/W.vok");
  // An extension given without its dot gets one, and the dot in the folder "d.x" is left alone.
  EXPECT_EQ(ReplaceExtension("/d.x/W", "vok"), "/d.x/W.vok");
  EXPECT_EQ(ReplaceExtension("/d/W.cvf", ""), "/d/W");
  EXPECT_EQ(ToNativePath("#\\a\\b.vok"), "#/a/b.vok");
}

TEST(PathCompare, IgnoresAsciiCaseAndSeparatorKind) {
  EXPECT_TRUE(PathEqualsNoCase("d:\\W\\a.VOK", "D:/w/A.vok"));
  EXPECT_FALSE(PathEqualsNoCase("d:\\W\\a.VOK", "D:\\w\\A.cvf"));
  EXPECT_FALSE(PathEqualsNoCase("/a/b", "/a/bc"));
  // The multi-byte folder name must match byte for byte, while the ASCII letters after it are
  // folded.
  EXPECT_FALSE(PathEqualsNoCase("/井/a", "/井/b"));
  EXPECT_TRUE(PathEqualsNoCase("/井/A", "/井/a"));
}

// Here the prefix keeps the dot and the extension comes back without it in lower case, so
// "D:\\data\\W.VOK" gives "D:\\data\\W." and "vok". A trailing dot counts as found with an empty
// extension. A path that is nothing but ".cvf" counts as having none, unlike in SplitPath.
TEST(PathRules, DocumentExtensionScan) {
  struct Case {
    const char* path;
    bool found;
    const char* prefix;
    const char* ext;
  } cases[] = {
      {"D:\\data\\W.VOK", true, "D:\\data\\W.", "vok"},
      {"/data/W.Cvf", true, "/data/W.", "cvf"},
      {"/data/W", false, "/data/W", ""},
      {"/my.dir/W", false, "/my.dir/W", ""},
      {"D:\\my.dir\\W", false, "D:\\my.dir\\W", ""},
      {".cvf", false, ".cvf", ""},
      {"a.", true, "a.", ""},
      {"W.MBK", true, "W.", "mbk"},
  };
  for (const auto& c : cases) {
    const DocumentExtension e = SplitDocumentExtension(c.path);
    EXPECT_EQ(e.found, c.found) << c.path;
    EXPECT_EQ(e.prefix, c.prefix) << c.path;
    EXPECT_EQ(e.extension, c.ext) << c.path;
  }
}

TEST(PathRules, DataSiblingAndProgramFolderPaths) {
  EXPECT_EQ(DataPathFromPlotPath("/d/W.cvf"), "/d/W.vok");
  EXPECT_EQ(DataPathFromPlotPath("/d/W.x.cvf"), "/d/W.x.vok");
  EXPECT_EQ(DataPathFromPlotPath("/my.dir/W"), "/my.dir/W.vok");  // a dotted folder keeps the file's name
  EXPECT_EQ(DataPathFromPlotPath("C:\\my.dir\\W"), "C:\\my.dir\\W.vok");
  EXPECT_EQ(DataPathFromPlotPath("/d/W"), "/d/W.vok");
  // With no extension found, the new one is appended to the whole path instead of replacing a part
  // of it.
  EXPECT_EQ(DataPathFromPlotPath(".cvf"), ".cvf.vok");

  EXPECT_EQ(SiblingFilePath("D:\\W\\A.vok", "PARA"), "D:\\W\\A.PARA");
  // Without a dot to cut at, the result is the bare suffix; the folder is not carried over.
  EXPECT_EQ(SiblingFilePath("/w/A", "PARA"), "PARA");

  // The separator after the placeholder merges with the folder's own, so there is one slash
  // whether or not the folder ends in one. Later backslashes stay as they are, and a placeholder
  // that is not at the very start is left unexpanded.
  EXPECT_EQ(ExpandProgramDir("%QUENDARBIN%\\Tools\\calc.exe", "/opt/quendar/bin"), "/opt/quendar/bin/Tools\\calc.exe");
  EXPECT_EQ(ExpandProgramDir("%QUENDARBIN%/calc", "/opt/bin/"), "/opt/bin/calc");
  EXPECT_EQ(ExpandProgramDir("%QUENDARBIN%", "/opt/bin/"), "/opt/bin/");
  EXPECT_EQ(ExpandProgramDir("/usr/bin/calc", "/opt/bin/"), "/usr/bin/calc");
  EXPECT_EQ(ExpandProgramDir("x%QUENDARBIN%\\calc", "/opt/bin/"), "x%QUENDARBIN%\\calc");
}

TEST(PathExistence, FilesAndFoldersOnDisk) {
  TestTempDir temp{"corvane-platform"};
  const std::string file = temp.File("W.vok");
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_TRUE(DirectoryExists(temp.Path()));
  // FileExists and DirectoryExists exclude each other, whereas PathExists accepts a folder too.
  EXPECT_FALSE(FileExists(temp.Path()));
  EXPECT_TRUE(PathExists(temp.Path()));
  EXPECT_FALSE(PathExists(temp.File("missing")));
  EXPECT_FALSE(FileExists(""));
  // Stored paths with backslashes find the same file.
  std::string stored = file;
  for (char& c : stored) {
    if (c == '/') c = '\\';
  }
  EXPECT_TRUE(FileExists(stored));
}

TEST(PathExistence, CaseBlindPathsFindTheFileOnDisk) {
  TestTempDir temp{"corvane-platform"};
  std::filesystem::create_directories(temp.File("LogPlot/Wells"));
  std::ofstream(temp.File("LogPlot/Wells/Method.cvt")) << "x";
  EXPECT_EQ(ResolvePathNoCase(temp.File("logplot\\WELLS\\method.CVT")), temp.File("LogPlot/Wells/Method.cvt"));
  EXPECT_EQ(ResolvePathNoCase(temp.File("LogPlot/Wells/Method.cvt")), temp.File("LogPlot/Wells/Method.cvt"));
  EXPECT_EQ(ResolvePathNoCase(temp.File("logplot/wells/")), temp.File("LogPlot/Wells/"));
  // If a part cannot be found, the requested path comes back with native separators but its own
  // spelling: "logplot" is kept although LogPlot exists.
  EXPECT_EQ(ResolvePathNoCase(temp.File("logplot\\none.cvt")), temp.File("logplot/none.cvt"));
  std::ofstream(temp.File("LogPlot/Wells/METHOD.cvt")) << "y";  // two candidates: name order decides
  // The request matches neither file exactly. METHOD.cvt sorts first because 'E' (69) comes before
  // 'e' (101) in byte order, so the result does not depend on the order in which the folder is
  // listed.
  EXPECT_EQ(ResolvePathNoCase(temp.File("LogPlot/Wells/method.cvt")), temp.File("LogPlot/Wells/METHOD.cvt"));
}

}  // namespace
