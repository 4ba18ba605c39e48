// The curve segment text byte for byte, and a text from the clipboard taken
// back only when it is one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/curves/SegmentText.h"
#include "suite/datalib/VokRecords.h"

namespace {

using namespace corvane::curves;

// The value -999.25 is written as -9999.0000, the same as VOK_NULL_VALUE, so the text does not
// keep the two apart. The last row has no line end.
TEST(SegmentTextTest, TheTextOfThreeValuesFrom1000_125) {
  const float values[] = {12.5f, VOK_NULL_VALUE, -999.25f};
  EXPECT_EQ(BuildSegmentText("GR", 1000.125, 1000.375, 0.125, values, 3),
            CString("CurveName\tGR\r\n"
                    "StartDepth\t1000.1250\r\n"
                    "EndDepth\t1000.3750\r\n"
                    "SpaceLevel\t   0.1250\r\n"
                    "PointNum\t3\r\n"
                    "Depth\tValue\r\n"
                    "1000.1250\t  12.5000\r\n"
                    "1000.2500\t-9999.0000\r\n"
                    "1000.3750\t-9999.0000"));
}

// Puts a fixed header around the two parts the cases vary: the count, which is the fifth line, and
// the rows. Each row brings the line end before it, so the text ends without one.
std::string Text(const std::string& count, const std::vector<std::string>& rows, const char* end = "\r\n") {
  std::string text = std::string("CurveName\tGR") + end + "StartDepth\t1000" + end + "EndDepth\t1001" + end +
                     "SpaceLevel\t0.125" + end + count + end + "Depth\tValue";
  for (const std::string& row : rows) text += end + row;
  return text;
}

// A row reading nan comes back as VOK_NULL_VALUE. The second half is a round trip through the
// builder; values still holds three results when it starts, so getting exactly five shows that old
// contents are replaced.
TEST(SegmentTextTest, TheValuesComeBackInOrder) {
  std::vector<float> values;
  ASSERT_TRUE(ParseSegmentText(Text("PointNum\t3", {"1000\t1.5", "1000.125\t-2", "1000.25\tnan"}), values));
  EXPECT_EQ(values, (std::vector<float>{1.5f, -2, VOK_NULL_VALUE}));
  const float built[] = {1, 2, 3, 4, 5};
  ASSERT_TRUE(ParseSegmentText(BuildSegmentText("SP", 1000, 1000.5, 0.125, built, 5).str(), values));
  EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4, 5}));
}

TEST(SegmentTextTest, ATextOfAnotherShapeIsRefused) {
  const std::vector<std::string> two = {"1000\t1", "1000.125\t2"};
  struct Case {
    const char* name;
    std::string text;
  };
  // Two rows are refused with a count of 1 as well as 3, so the count has to match exactly. The
  // huge count has twenty digits, more than 64 bits can hold, and must not wrap round to a usable
  // number.
  const Case cases[] = {
      {"empty", ""},
      {"another start", "curvename\tGR\r\nStartDepth\t1"},
      {"no count line", "CurveName\tGR\r\nStartDepth\t1000"},
      {"a count of 0", Text("PointNum\t0", {})},
      {"no count", Text("PointNum\t", two)},
      {"another line 5", Text("Points\t2", two)},
      {"a negative count", Text("PointNum\t-2", two)},
      {"not a whole count", Text("PointNum\t2x", two)},
      {"a huge count", Text("PointNum\t99999999999999999999", two)},
      {"more lines than counted", Text("PointNum\t1", two)},
      {"fewer lines than counted", Text("PointNum\t3", two)},
      {"bare LF", Text("PointNum\t2", two, "\n")},
      {"a bare LF among CR LF", Text("PointNum\t2", {"1000\t1\n1000.125\t2"})},
  };
  for (const Case& c : cases) {
    // Starts with one element, so that the check below shows a refused text clearing the result.
    std::vector<float> values = {7};
    EXPECT_FALSE(ParseSegmentText(c.text, values)) << c.name;
    EXPECT_TRUE(values.empty()) << c.name;
  }
}

}  // namespace
