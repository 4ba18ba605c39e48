/*
 * Sets out the behaviour of CString and the free text helpers in corvane, mostly through tables of
 * input and expected result. Text is UTF-8 held as bytes, so lengths and positions count bytes,
 * case folding touches ASCII letters alone, and truncation has to respect character boundaries.
 * Formatting and number parsing follow the C library's notation, with the exceptions shown in the
 * tables.
 */
#include "platform/core/String.h"

#include <gtest/gtest.h>

#include "platform/core/ResourceRegistry.h"

namespace {

TEST(StringFormat, EveryFormatTheRecordsAndMessagesUse) {
  struct Case {
    CString got;
    const char* expected;
  };
  // The arguments pass through C-style varargs rules, so each must fit its conversion, as
  // 2147483647L does for %ld.
  auto f = [](const char* fmt, auto... args) {
    CString s;
    s.Format(fmt, args...);
    return s;
  };
  const Case cases[] = {
      {f("%d", -42), "-42"},
      {f("%6d", 42), "    42"},
      {f("%ld", 2147483647L), "2147483647"},
      {f("%5i", 7), "    7"},
      {f("%f", 1.5), "1.500000"},
      {f("%6.2f", 3.14159), "  3.14"},
      {f("%7.2f", -3.14159), "  -3.14"},
      {f("%8.3f", 1234.56789), "1234.568"},
      {f("%9.4f", 2.5), "   2.5000"},
      {f(" %9.4f %9.4f", 1000.0, 1010.25), " 1000.0000 1010.2500"},
      {f("%10.4f", -0.00005), "   -0.0001"},
      {f("%11.6f", 1.0 / 3), "   0.333333"},
      {f("%9.4f\t%8.3f", 1.0, 2.0), "   1.0000\t   2.000"},
      {f("%s\n参数名: %s", "a", "b"), "a\n参数名: b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  // Formats built at run time from a width and a number of decimals.
  CString fmt;
  // "%%" yields a literal percent sign, then 8 and 2 fill the two %d, giving "%8.2f".
  fmt.Format("%%%d.%df", 8, 2);
  EXPECT_EQ(fmt, "%8.2f");
  EXPECT_EQ(corvane::Format(fmt, 3.14159), "    3.14");
  // Longer than any small buffer.
  EXPECT_EQ(f("%s", std::string(1000, 'x').c_str()).GetLength(), 1000);
}

TEST(StringFormat, Percent1IsReplacedEverywhere) {
  EXPECT_EQ(FormatPercent1("%1特性设置", "井1"), "井1特性设置");
  EXPECT_EQ(FormatPercent1("%1 and %1", "x"), "x and x");
  EXPECT_EQ(FormatPercent1("no mark", "x"), "no mark");
  auto& registry = ResourceRegistry::Instance();
  registry.AddString(0, 7225, "Cannot open %1.");
  CString out;
  // The pattern is looked up by its id in the registry, so the string has to be added first.
  AfxFormatString1(out, 7225, "/a/b.vok");
  EXPECT_EQ(out, "Cannot open /a/b.vok.");
}

TEST(StringCase, FoldsAsciiOnlyAndLeavesMultiByteTextAlone) {
  CString s("Abc 井Ä z");
  CString upper = s;
  upper.MakeUpper();
  EXPECT_EQ(upper, "ABC 井Ä Z");
  CString lower = s;
  lower.MakeLower();
  EXPECT_EQ(lower, "abc 井Ä z");  // Ä is not ASCII
  EXPECT_EQ(CString("GR").CompareNoCase("gr"), 0);
  EXPECT_LT(CString("ab").CompareNoCase("AC"), 0);
  EXPECT_NE(CString("Ä").CompareNoCase("ä"), 0);
  EXPECT_TRUE(corvane::StartsWithNoCase("ENUMN name", "enum"));
  // A prefix longer than the text cannot match; the missing tab makes this false.
  EXPECT_FALSE(corvane::StartsWith("CurveName", "CurveName\t"));
  EXPECT_LT(CString("a").Compare("b"), 0);
  EXPECT_NE(CString("Gr").Compare("GR"), 0);
}

// A limit inside a character backs up to its start. With 4 bytes, "ab" fits and 井 would need bytes
// 3 to 5, so the result is "ab"; with 7, 深 is dropped and 5 bytes remain.
TEST(StringTruncate, NeverSplitsAUtf8Sequence) {
  const std::string text = "ab井深";  // 2 + 3 + 3 bytes
  struct Case {
    size_t max;
    const char* expected;
  } cases[] = {{0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab"}, {5, "ab井"}, {7, "ab井"}, {8, "ab井深"}, {20, "ab井深"}};
  for (const auto& c : cases) EXPECT_EQ(corvane::TruncateUtf8(text, c.max), c.expected) << c.max;

  char field[6];
  // One of the six bytes goes to the terminator; the five left hold "ab井" exactly.
  corvane::CopyToField(field, sizeof field, text);
  EXPECT_STREQ(field, "ab井");
  EXPECT_EQ(corvane::FromField(field, sizeof field), "ab井");
  const char full[4] = {'a', 'b', 'c', 'd'};
  // A field filled to the brim has no terminator, so reading must stop at the given size.
  EXPECT_EQ(corvane::FromField(full, sizeof full), "abcd");
}

// Parsing stops at the first character that does not fit, and text without a number gives 0. "
// -3e2 " is -300 as a double but -3 as an int, because the integer form ends at the 'e'. An
// integer out of range, such as 99999999999, gives 0 and not the nearest limit.
TEST(StringParse, LeadingNumberAsTheCLibraryReadsIt) {
  struct Case {
    const char* text;
    double d;
    int i;
  } cases[] = {
      {"12.5abc", 12.5, 12}, {"  -3e2 ", -300.0, -3}, {"abc", 0, 0}, {"", 0, 0},
      {"+7", 7, 7},          {".5", 0.5, 0},          {"1,5", 1, 1}, {"99999999999", 99999999999.0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(corvane::ParseDouble(c.text), c.d) << c.text;
    EXPECT_EQ(corvane::ParseInt(c.text), c.i) << c.text;
  }
  EXPECT_EQ(static_cast<float>(corvane::ParseDouble("0.1")), 0.1f);
}

TEST(StringEdit, FindsSlicesTrimsAndReplaces) {
  const CString path("d:\\w.dir\\a.b.cvf");
  EXPECT_EQ(path.ReverseFind('.'), 12);
  EXPECT_EQ(path.ReverseFind('\\'), 8);
  EXPECT_EQ(path.ReverseFind(':'), 1);
  EXPECT_EQ(path.ReverseFind('#'), -1);
  EXPECT_EQ(path.Find('.'), 4);
  // The result counts from the start of the string, not from the search offset 5.
  EXPECT_EQ(path.Find('.', 5), 10);
  EXPECT_EQ(path.Find("cvf"), 13);
  EXPECT_EQ(path.Find('.', 100), -1);
  EXPECT_EQ(path.Left(2), "d:");
  EXPECT_EQ(path.Mid(9), "a.b.cvf");
  EXPECT_EQ(path.Mid(9, 3), "a.b");
  EXPECT_EQ(path.Right(3), "cvf");
  // Counts and positions beyond the end are clamped, and a negative count gives an empty string.
  EXPECT_EQ(path.Left(100), path);
  EXPECT_EQ(path.Mid(100), "");
  EXPECT_EQ(path.Right(-1), "");

  CString card(" \t\"GR\",  \"SP\" \r\n");
  card.Trim();
  EXPECT_EQ(card, "\"GR\",  \"SP\"");
  EXPECT_EQ(card.Remove('"'), 4);
  EXPECT_EQ(card.Replace(' ', ','), 2);
  EXPECT_EQ(card, "GR,,,SP");
  CString f("1.f5f");
  EXPECT_EQ(f.Replace("f", "0"), 2);
  EXPECT_EQ(f, "1.050");
  CString label("1000");
  label.SetAt(0, 'X');
  EXPECT_EQ(label, "X000");
  // Index 4 is the length of "X000", one past its last character, and writing there throws.
  EXPECT_THROW(label.SetAt(4, 'X'), std::out_of_range);
  CString padded("xxabcxx");
  // Trimming changes the string itself and returns it, so the next call starts from "abcxx".
  EXPECT_EQ(padded.TrimLeft('x'), "abcxx");
  EXPECT_EQ(padded.TrimRight("x"), "abc");
}

TEST(StringBuffer, WritableBufferTakesItsLengthBack) {
  CString s("abc");
  char* buffer = s.GetBuffer(1024);
  std::snprintf(buffer, 1024, "%s", "/data/W.vok");
  // With no argument the new length is found from the terminator, so the text written must end in
  // one.
  s.ReleaseBuffer();
  EXPECT_EQ(s, "/data/W.vok");
  EXPECT_EQ(s.GetLength(), 11);
  buffer = s.GetBufferSetLength(3);
  buffer[0] = 'x';
  // The buffer holds "xda", the first three bytes kept and one overwritten; the explicit length 2
  // cuts it to "xd".
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, "xd");
}

}  // namespace
