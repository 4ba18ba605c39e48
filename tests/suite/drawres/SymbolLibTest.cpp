/*
 * Checks the built-in symbol library: how many symbols each group has, how lookups answer for bad
 * groups and indices, and what the bitmaps look like. The parameterised test runs the same checks
 * over five groups, while the others look closely at single ones. Lithology tiles are compared in
 * a form that does not depend on where a tile starts, so shifted copies of one fill are found. The
 * remaining tests pin chosen pixels, cell counts and names, which ties a code to its picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "suite/drawres/SymbolLib.h"

namespace {

struct GroupCase {
  const char* group;
  int count;
};

class SymbolGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(SymbolGroups, HaveTheirCountAndNamedNonEmptySymbols) {
  const CSymbolLib* lib = GetSymbolLib();
  const int group = lib->GetGroupIndex(GetParam().group);
  // Stops here for an unknown group, since the loop below would otherwise run on index -1.
  ASSERT_GE(group, 0);
  ASSERT_EQ(lib->GetSymbolCount(group), GetParam().count);
  for (int i = 0; i < GetParam().count; ++i) {
    EXPECT_FALSE(lib->GetSymbolName(group, i).IsEmpty()) << i;
    const SymbolBitmap* bitmap = lib->GetSymbolBitmap(group, i);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_GT(bitmap->SetCount(), 0) << GetParam().group << " " << i;
  }
  // Valid indices end at count - 1. One past the end gives an empty name, and a negative index
  // gives a null bitmap.
  EXPECT_TRUE(lib->GetSymbolName(group, GetParam().count).IsEmpty());
  EXPECT_EQ(lib->GetSymbolBitmap(group, -1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(All, SymbolGroups,
                         ::testing::Values(GroupCase{"SYSTEM", 10}, GroupCase{"LITH", 64}, GroupCase{"RESULT", 32},
                                           GroupCase{"SWALL_CORE_LITH", 18}, GroupCase{"SWALL_CORE_OG", 8}));

TEST(SymbolLib, MissingGroupsAnswerEmpty) {
  const CSymbolLib* lib = GetSymbolLib();
  EXPECT_EQ(lib->GetGroupIndex("NOPE"), -1);
  EXPECT_EQ(lib->GetGroupIndex(nullptr), -1);
  // The -1 returned for an unknown group can be passed straight on: the count is 0 and the name
  // empty, just as for the index 99 beyond the last group.
  EXPECT_EQ(lib->GetSymbolCount(-1), 0);
  EXPECT_TRUE(lib->GetSymbolName(-1, 0).IsEmpty());
  EXPECT_TRUE(lib->GetSymbolName(99, 0).IsEmpty());
  EXPECT_EQ(lib->GetSymbolBitmap("NOPE", 0), nullptr);
  // Group names are matched without regard to case.
  EXPECT_EQ(lib->GetGroupIndex("lith"), lib->GetGroupIndex("LITH"));
}

// The tile's rows under the shift that makes them smallest: two fills that
// differ only by where the tile starts get the same form.
std::vector<std::uint32_t> CanonicalForm(const SymbolBitmap& b) {
  std::vector<std::uint32_t> best;
  for (int dy = 0; dy < b.Height(); ++dy) {
    for (int dx = 0; dx < b.Width(); ++dx) {
      std::vector<std::uint32_t> rows;
      for (int y = 0; y < b.Height(); ++y) {
        const std::uint32_t row = b.Row((y + dy) % b.Height());
        // Rotates the row left by dx, so bits pushed out at the top come back at the bottom. A
        // shift of 0 is handled apart because row >> 32 is undefined for a 32-bit value. The
        // rotation suits tiles exactly 32 wide, which the caller asserts first.
        rows.push_back(dx == 0 ? row : (row << dx) | (row >> (32 - dx)));
      }
      // Vectors compare row by row from the first, so the smallest of the 32 x 32 = 1024 shifted
      // versions is the same for any starting point.
      if (best.empty() || rows < best) best = rows;
    }
  }
  return best;
}

TEST(SymbolLib, LithologyPatternsAreTellableApart) {
  // Apart from the two solid ones (plain solid and coal) no two fills look
  // alike, wherever their tiles start.
  const CSymbolLib* lib = GetSymbolLib();
  std::set<std::vector<std::uint32_t>> seen;
  int solid = 0;
  for (int i = 0; i < lib->GetSymbolCount("LITH"); ++i) {
    const SymbolBitmap* b = lib->GetSymbolBitmap("LITH", i);
    ASSERT_EQ(b->Size(), CSize(32, 32));
    // Solid tiles are counted and left out of the set, as the second one would otherwise be
    // reported as a repeat of the first.
    if (b->SetCount() == 32 * 32) {
      ++solid;
      continue;
    }
    // The insertion fails when an equal form is already there, which means an earlier symbol shows
    // the same fill.
    EXPECT_TRUE(seen.insert(CanonicalForm(*b)).second) << "LITH " << i << " repeats another pattern";
  }
  EXPECT_EQ(solid, 2);
}

TEST(SymbolLib, LimestoneIsBricksAndSandstoneIsDots) {
  const CSymbolLib* lib = GetSymbolLib();
  const SymbolBitmap* limestone = lib->GetSymbolBitmap("LITH", 10);
  ASSERT_EQ(lib->GetSymbolName("LITH", 10), "石灰岩");
  // Row 8 is set across the full width and parts two courses. The joints tested below lie at x = 0
  // above it and at x = 8 beneath it.
  for (int x = 0; x < 32; ++x) EXPECT_TRUE(limestone->Test(x, 8)) << "bed line at " << x;
  EXPECT_TRUE(limestone->Test(0, 4));   // joint of the first course
  EXPECT_FALSE(limestone->Test(0, 12)); // the next course is staggered...
  EXPECT_TRUE(limestone->Test(8, 12));  // ...by half a brick
  EXPECT_FALSE(limestone->Test(4, 4));  // inside a brick

  const SymbolBitmap* sandstone = lib->GetSymbolBitmap("LITH", 4);
  ASSERT_EQ(lib->GetSymbolName("LITH", 4), "中砂岩");
  EXPECT_EQ(sandstone->SetCount(), 16 * 4);  // sixteen 2 x 2 grains
  // Both points belong to one grain covering columns and rows 3 to 4; column 5 is already outside.
  EXPECT_TRUE(sandstone->Test(3, 3));
  EXPECT_TRUE(sandstone->Test(4, 4));
  EXPECT_FALSE(sandstone->Test(5, 3));

  const SymbolBitmap* mudstone = lib->GetSymbolBitmap("LITH", 8);
  ASSERT_EQ(lib->GetSymbolName("LITH", 8), "泥岩");
  // A dash covers columns 0 to 9 of row 1, and column 12 falls in the gap after it.
  for (int x = 0; x < 10; ++x) EXPECT_TRUE(mudstone->Test(x, 1));
  EXPECT_FALSE(mudstone->Test(12, 1));
}

TEST(SymbolLib, CoreSymbolsShareTheSizeOfTheFirstShow) {
  const CSymbolLib* lib = GetSymbolLib();
  const CSize size = lib->GetSymbolBitmap("SWALL_CORE_OG", 0)->Size();
  for (const char* group : {"SWALL_CORE_OG", "SWALL_CORE_LITH"}) {
    for (int i = 0; i < lib->GetSymbolCount(group); ++i) EXPECT_EQ(lib->GetSymbolBitmap(group, i)->Size(), size);
  }
  // Shows get lighter down the list: full oil has the most cells, no oil the fewest.
  const int first = lib->GetSymbolBitmap("SWALL_CORE_OG", 0)->SetCount();
  const int last = lib->GetSymbolBitmap("SWALL_CORE_OG", 7)->SetCount();
  EXPECT_GT(first, 2 * last);
  // Just the first four shows must lose cells at each step; for the last one it is enough that the
  // first has more than twice as many.
  for (int i = 1; i < 4; ++i) {
    EXPECT_LT(lib->GetSymbolBitmap("SWALL_CORE_OG", i)->SetCount(), lib->GetSymbolBitmap("SWALL_CORE_OG", i - 1)->SetCount());
  }
  EXPECT_EQ(lib->GetSymbolName("SWALL_CORE_OG", 0), "饱含油");
}

TEST(SymbolLib, ResultCodesAreNamedInCodeOrder) {
  const CSymbolLib* lib = GetSymbolLib();
  EXPECT_EQ(lib->GetSymbolName("RESULT", 1), "油层");
  EXPECT_EQ(lib->GetSymbolName("RESULT", 4), "水层");
  EXPECT_EQ(lib->GetSymbolName("RESULT", 6), "气层");
  // The oil layer's icon is a filled column; the water layer's is not.
  EXPECT_EQ(lib->GetSymbolBitmap("RESULT", 1)->SetCount(), 16 * 16);
  // Less than half of the 256 cells, so the two icons differ plainly in weight and not just in a
  // few pixels.
  EXPECT_LT(lib->GetSymbolBitmap("RESULT", 4)->SetCount(), 16 * 8);
}

}  // namespace
