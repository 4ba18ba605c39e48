// The style file reader over file texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "module/annotations/results/ResultStyle.h"

namespace {

// Feeds style texts to the reader through an in-memory file and checks the blocks that come back.
// ReadText returns the reader's answer together with the styles it filled. A RESULT line opens a
// block and the keyword lines after it fill that block until the next RESULT, END or the end of
// the text. The cases cover keywords, separators, defaults, unreadable words and the limits on
// lines and values.
struct Read {
  int answer = 0;
  ResultStyles styles;
};

Read ReadText(const std::string& text) {
  Read read;
  // fmemopen wants a writable buffer, and the copy has to stay alive until fclose because the
  // stream reads from it directly.
  std::string bytes = text;
  FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
  if (!file) {
    // A function that returns a value cannot use ASSERT macros, so the failure is recorded here
    // and an empty Read goes back.
    ADD_FAILURE() << "fmemopen";
    return read;
  }
  read.answer = corvane::result_style::ReadStyles(file, read.styles);
  std::fclose(file);
  return read;
}

TEST(ResultStyleTest, EndStopsTheWholeFile) {
  const Read stopped = ReadText("RESULT oil 3\nLINE 0 0 1 1\nEND\nRESULT 5\nLINE 0 1 1 0\n");
  ASSERT_EQ(stopped.styles.size(), 1u);
  EXPECT_EQ(stopped.answer, 1);
  // The code is the last word of the RESULT line, so the word before it is passed over.
  EXPECT_EQ(stopped.styles[0]->nCode, 3);
  EXPECT_EQ(stopped.styles[0]->nLinePoints, 2);
  // Without END every block is kept, and the answer is 0.
  const Read all = ReadText("RESULT 3\nLINE 0 0 1 1\nresult 3\nRESULT\n");
  // The lower-case "result" opens a block as well, which makes three.
  ASSERT_EQ(all.styles.size(), 3u);
  EXPECT_EQ(all.answer, 0);
  EXPECT_EQ(all.styles[1]->nCode, 3) << "a repeated code is a block of its own";
  EXPECT_EQ(all.styles[2]->nCode, 0) << "no last word";
  // A missing file is no file: ReadLine answers 0 at once.
  char buffer[1024];
  EXPECT_EQ(corvane::result_style::ReadLine(nullptr, buffer), 0);
}

TEST(ResultStyleTest, KeywordsAndSeparators) {
  const Read read = ReadText(
      "LINE 0 0 1 1\n"                      // before the first RESULT: ignored
      "Result gas zone 7\r\n"               // CR LF line ends
      "line=0.25,0.5 (0.75 1)\r\n"
      "Line 0.1\t0.2 0.3\r\n"               // several LINE lines add up; an unpaired number is left out
      "LTHICK 3 40 5 50 6\r\n"              // the last whole pair counts
      "LCOLOR 1 2 3 10 20 30 7\r\n"         // the last whole triple counts
      "FILL 0 0 1 0 1 1\r\n"
      "FILL 0 0 0.5 1\r\n"
      "FCOLOR 255 0 0\r\nFCOLOR 0 255 0 9 9\r\n"  // one triple a polygon, over several lines
      "SYMBOL 0.5 0.5 Gas 0.2 0.8 WATER 0.1 0.1 油\r\n"
      "SCOLOR 0 0 255\r\nSSIZE -12 20\r\n"
      "COMMENT 1 2 3\r\n"
      "end\r\n");
  ASSERT_EQ(read.styles.size(), 1u);
  const RESULT_STYLE& s = *read.styles[0];
  EXPECT_EQ(s.nCode, 7);
  // The second LINE brings two points and the third one, its 0.3 being left without a partner. The
  // line before RESULT adds nothing.
  ASSERT_EQ(s.nLinePoints, 3);
  EXPECT_DOUBLE_EQ(s.dLineX[1], 0.75);
  EXPECT_DOUBLE_EQ(s.dLineY[1], 1);
  EXPECT_DOUBLE_EQ(s.dLineX[2], 0.1);
  EXPECT_DOUBLE_EQ(s.dLineY[2], 0.2);
  // The pairs are (3, 40) and (5, 50), and the 6 stays alone, so width and repeat height come from
  // the second pair.
  EXPECT_EQ(s.nLineWidth, 5);
  EXPECT_EQ(s.nRepeatHeight, 50);
  EXPECT_EQ(s.Color(RESULT_STYLE::kLineColor), RGB(10, 20, 30));
  // Unlike LINE, a second FILL does not extend the first but starts a polygon of its own, here
  // with 3 and 2 points.
  EXPECT_EQ(s.nPolygonPoints[0], 3);
  EXPECT_EQ(s.nPolygonPoints[1], 2);
  EXPECT_EQ(s.Color(RESULT_STYLE::kFirstPolygonColor), RGB(255, 0, 0));
  EXPECT_EQ(s.Color(RESULT_STYLE::kFirstPolygonColor + 1), RGB(0, 255, 0));
  // Symbols come as two numbers and a word, several to a line, and the word keeps its case.
  ASSERT_EQ(s.nSymbols, 3);
  EXPECT_EQ(s.strSymbol[0], "Gas");
  EXPECT_EQ(s.strSymbol[1], "WATER");
  EXPECT_EQ(s.strSymbol[2], "油");
  EXPECT_EQ(s.Color(RESULT_STYLE::kSymbolColor), RGB(0, 0, 255));
  // With two sizes given, the later one stands.
  EXPECT_EQ(s.nSymbolSize, 20);
}

TEST(ResultStyleTest, ADefaultStyleAndWordsThatAreNoNumbers) {
  const Read read = ReadText("RESULT 2\nRESULT 4\nLINE x nan inf 0.5\nLTHICK big 1e9\nSSIZE\n");
  ASSERT_EQ(read.styles.size(), 2u);
  const RESULT_STYLE& fresh = *read.styles[0];
  EXPECT_EQ(fresh.nLineWidth, 2);
  EXPECT_EQ(fresh.nRepeatHeight, 0);
  EXPECT_EQ(fresh.nSymbolSize, 14);
  EXPECT_EQ(fresh.Color(RESULT_STYLE::kLineColor), 0u);
  // An unreadable word still takes its place as 0, so the four words stay two points, (0, 0) and
  // (0, 0.5), and the 0.5 does not slip into an x.
  const RESULT_STYLE& s = *read.styles[1];
  ASSERT_EQ(s.nLinePoints, 2);
  EXPECT_EQ(s.dLineX[0], 0);
  EXPECT_EQ(s.dLineY[0], 0);
  EXPECT_EQ(s.dLineX[1], 0) << "infinity is no drawable number";
  EXPECT_EQ(s.dLineY[1], 0.5);
  EXPECT_EQ(s.nLineWidth, 0);
  // Read as a whole number, "1e9" stops at the "e" and gives 1, not a billion.
  EXPECT_EQ(s.nRepeatHeight, 1);
  // SSIZE without a value leaves the default as it is.
  EXPECT_EQ(s.nSymbolSize, 14);
}

TEST(ResultStyleTest, ValuesPastTheLimitsAreLeftOut) {
  std::string text = "RESULT 1\n";
  for (int i = 0; i < 50; ++i) text += "LINE 0.1 0.2 0.3 0.4\n";  // 100 points
  text += "FILL 0 0 1 1 0 1\nFILL";
  for (int i = 0; i < 35; ++i) text += " 0.5 0.5";  // 35 points
  text += "\n";
  for (int i = 0; i < 11; ++i) text += "FILL 0 0 1 1 0 1\n";  // polygons 3 to 13
  for (int i = 0; i < 12; ++i) text += "FCOLOR 1 1 1\n";
  for (int i = 0; i < 11; ++i) text += "SYMBOL 0 0 a 0 0 b 0 0 c\n";  // 33 symbols
  text += "END\n";
  const Read read = ReadText(text);
  ASSERT_EQ(read.styles.size(), 1u);
  const RESULT_STYLE& s = *read.styles[0];
  EXPECT_EQ(s.nLinePoints, RESULT_STYLE::kMaxLinePoints);
  // Thirteen FILL lines were given; those past the limit are dropped and leave the polygons
  // already stored untouched.
  EXPECT_EQ(s.nPolygons, RESULT_STYLE::kMaxPolygons);
  EXPECT_EQ(s.nPolygonPoints[0], 3);
  // The polygon with 35 points is cut short but still counts as one, so later polygons keep their
  // indexes.
  EXPECT_EQ(s.nPolygonPoints[1], RESULT_STYLE::kMaxPolygonPoints);
  EXPECT_EQ(s.nPolygonPoints[9], 3);
  EXPECT_EQ(s.nFillColors, RESULT_STYLE::kMaxPolygons);
  EXPECT_EQ(s.nSymbols, RESULT_STYLE::kMaxSymbols);
  // Index 29 is the third symbol of the tenth line, hence "c": the symbols kept are the first
  // ones, in order.
  EXPECT_EQ(s.strSymbol[29], "c");
}

TEST(ResultStyleTest, ALineLongerThanTheLimitGoesOnAsTheNextLine) {
  // 1023 bytes fill one line; what follows on the same line is read as a line of its own.
  std::string text = "RESULT 1\nLINE";
  // "LINE" and 1019 blanks make exactly 1023 bytes, so the second "LINE" begins the next piece.
  // The first piece has no numbers and adds no points.
  text += std::string(1023 - 4, ' ');
  text += "LINE 0.5 0.5 1 1\nEND\n";
  const Read read = ReadText(text);
  ASSERT_EQ(read.styles.size(), 1u);
  EXPECT_EQ(read.styles[0]->nLinePoints, 2);
}

}  // namespace
