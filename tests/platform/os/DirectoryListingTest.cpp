/*
 * Checks which names ListDirectory returns and in what order, for real folders and for a scripted
 * one, and how MatchWildcard compares a name with a pattern. Folder and pattern may come apart or
 * joined in one path, with either kind of slash. The scripted folder replaces the real ones only
 * while its object is in scope.
 */
#include "platform/os/DirectoryListing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestTempDir.h"

namespace {

TEST(DirectoryListing, SortedMatchesWithoutFoldersOrDotNames) {
  TestTempDir folder{"corvane-os"};
  for (const char* name : {"B.sbt", "a.SBT", "C.sbt", ".hidden.sbt", "notes.txt", "x.sbtx"}) folder.Write(name, "");
  std::filesystem::create_directory(folder.File("dir.sbt"));
  // Matching ignores case, so a.SBT passes, but sorting goes by character code: B (66) and C (67)
  // come before a (97).
  EXPECT_EQ(ListDirectory(folder.Path() + "/", "*.sbt"), (std::vector<std::string>{"B.sbt", "C.sbt", "a.SBT"}));
  EXPECT_EQ(ListDirectory(folder.Path() + "\\*.txt"), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(ListDirectory(folder.Path() + "/missing/", "*").empty());
}

// A scripted folder keeps the order it was given (B, A, C) and is filtered
// like a real one; other folders are empty while it is installed.
TEST(DirectoryListing, ScriptedFolderKeepsItsOrder) {
  TestTempDir real{"corvane-os"};
  real.Write("a.sbt", "");
  {
    CScriptedDirectory scripted;
    scripted.SetFiles("/t/cross\\", {"B.sbt", "A.sbt", ".x.sbt", "C.sbt", "notes.txt"});
    const std::vector<std::string> expected = {"B.sbt", "A.sbt", "C.sbt"};
    EXPECT_EQ(ListDirectory("/t/cross/", "*.sbt"), expected);
    EXPECT_EQ(ListDirectory("/t/cross", "*.sbt"), expected);
    EXPECT_EQ(ListDirectory("\\t\\cross\\*.sbt"), expected);
    EXPECT_TRUE(ListDirectory(real.Path(), "*.sbt").empty());
  }
  EXPECT_EQ(ListDirectory(real.Path(), "*.sbt"), std::vector<std::string>{"a.sbt"});
}

TEST(DirectoryListing, Wildcards) {
  struct Case { const char* pattern; const char* name; bool match; } cases[] = {
      {"*.cvb", "calc.CVB", true}, {"*.cvb", "calc.cvbx", false}, {"a?c", "abc", true},
      {"a?c", "ac", false}, {"*", "", true}, {"*a*b", "xxaYYb", true}, {"*a*b", "xxaYYbc", false},
  };
  // A star may stand for nothing while a question mark needs one character, so "a?c" refuses "ac".
  // The pattern must also use up the whole name: "*a*b" fails on the trailing c of "xxaYYbc".
  for (const auto& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
