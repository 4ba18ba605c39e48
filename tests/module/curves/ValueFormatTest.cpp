// The number format of a curve's table values: only %[width][.precision]f
// is a format; any other text (from a plot file) formats as "%8.3f".
#include <gtest/gtest.h>

#include "module/curves/ValueFormat.h"

namespace {

using namespace corvane::curves;

TEST(ValueFormatTest, OnlyFixedPointFormatsAreTaken) {
  struct Case {
    const char* text;
    int width, precision;
    const char* formatted;  // 12.5
  };
  const Case cases[] = {
      {"%8.3f", 8, 3, "  12.500"},
      {"%10.4f", 10, 4, "   12.5000"},
      {"%.2f", 0, 2, "12.50"},
      {"%5f", 5, 6, "12.500000"},
      {"%f", 0, 6, "12.500000"},
      {"%6.f", 6, 0, "    12"},
      // Not a fixed-point format: the default.
      {"%s", 8, 3, "  12.500"},
      {"%n", 8, 3, "  12.500"},
      {"%d", 8, 3, "  12.500"},
      {"", 8, 3, "  12.500"},
      {"%8.3f%s", 8, 3, "  12.500"},
      {"x%8.3f", 8, 3, "  12.500"},
      {"%-8.3f", 8, 3, "  12.500"},
      {"%1000000.3f", 8, 3, "  12.500"},
      {"%8.99f", 8, 3, "  12.500"},
  };
  for (const Case& c : cases) {
    const ValueFormat format = ValueFormatOf(c.text);
    EXPECT_EQ(format.width, c.width) << c.text;
    EXPECT_EQ(format.precision, c.precision) << c.text;
    EXPECT_EQ(FormatValue(c.text, 12.5), CString(c.formatted)) << c.text;
  }
}

TEST(ValueFormatTest, AMalformedTextIsNoFormat) {
  ValueFormat format{1, 1};
  EXPECT_FALSE(ParseValueFormat("%s", format));
  EXPECT_EQ(format.width, 1) << "left as it was";
  EXPECT_TRUE(ParseValueFormat("%12.5f", format));
  EXPECT_EQ(format.width, 12);
  EXPECT_EQ(format.precision, 5);
}

}  // namespace
