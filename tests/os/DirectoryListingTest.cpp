/*
 * Checks that a listing gives the sorted bare names of matching files, and that a wildcard pattern
 * ignores case and must cover the whole name.
 */
#include "platform/os/DirectoryListing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"

namespace {

TEST(DirectoryListing, SortedMatchesWithoutFoldersOrDotNames) {
  TempFolder folder;
  for (const char* name : {"B.sbt", "a.SBT", "C.sbt", ".hidden.sbt", "notes.txt", "x.sbtx"}) folder.Write(name, "");
  std::filesystem::create_directory(folder.File("dir.sbt"));
  // Byte order puts capitals first, so C.sbt comes before a.SBT although the match ignores case.
  EXPECT_EQ(ListDirectory(folder.Path() + "/", "*.sbt"), (std::vector<std::string>{"B.sbt", "C.sbt", "a.SBT"}));
  // The pattern may also end the path itself, here after a backslash.
  EXPECT_EQ(ListDirectory(folder.Path() + "\\*.txt"), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(ListDirectory(folder.Path() + "/missing/", "*").empty());
}

TEST(DirectoryListing, Wildcards) {
  struct Case { const char* pattern; const char* name; bool match; } cases[] = {
      {"*.cvb", "calc.CVB", true}, {"*.cvb", "calc.cvbx", false}, {"a?c", "abc", true},
      {"a?c", "ac", false}, {"*", "", true}, {"*a*b", "xxaYYb", true}, {"*a*b", "xxaYYbc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
