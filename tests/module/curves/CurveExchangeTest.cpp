// A curve's samples handed on: data-table rows at any interval, interval
// rows and statistics for result tables (zones beyond the curve, interlayer
// edges), the segment text copied and pasted back, the command enablers,
// data-change matching and the channel editor.
#include <cmath>
#include <string>
#include <vector>

#include "CurveEditTestSupport.h"
#include "module/annotations/results/InterliningType.h"
#include "module/curves/CurveIds.h"
#include "module/curves/SegmentText.h"
#include "module/res/ResourceIds.h"
#include "platform/core/PtrArray.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"
#include "suite/plotbase/TextClipboard.h"

namespace {

class CurveExchangeTest : public SelectedCurveTest {
 protected:
  // step goes in as the wanted interval and comes back as the one used. The call must return 1
  // even when it yields no rows, as for a range outside the curve or a file that does not open.
  std::vector<std::string> Rows(double top, double bottom, double& step) {
    CStringArray rows;
    EXPECT_EQ(curve->GetDataArray(rows, top, bottom, step), 1);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) out.push_back(rows[i].str());
    return out;
  }
  // Chooses the segment 1010 .. 1011 (ten values) and leaves the shared handle on it.
  void SegmentOfTen() {
    // The segment takes in one sample past the release depth: 1010 to 1011.125 in steps of 0.125
    // makes ten values, not nine.
    ChooseSegment(curve, 1010, 1011);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(curve->m_nSegValues, 10);
    CDrawObj::nDragHandle = CURVE_HIT_SEGMENT;
  }
};

TEST_F(CurveExchangeTest, DataRowsTakeTheSampleAtEachRowsDepth) {
  struct Case {
    const char* name;
    double top, bottom, step;
    // The interval expected back in step; it differs from step where 0 or a negative value was
    // asked for.
    double stepBack;
    std::vector<std::string> rows;
  };
  // The first text is the header. The depth column is missing only when the curve's own step is
  // asked for by value; step 0 gives the same samples with depths. At 0.3 the third row is 1000.6,
  // which lies 0.025 from the sample 0.625 and 0.1 from 0.5, so 0.625 is listed. A top between
  // samples moves to the nearest one, as 1099.8 to 1099.75.
  const Case cases[] = {
      {"own step", 1000, 1000.25, 0.125, 0.125, {"GR", "   0.000", "   0.125", "   0.250"}},
      {"step 0", 1000, 1000.125, 0, 0.125, {"深度\tGR", "1000.0000\t   0.000", "1000.1250\t   0.125"}},
      {"every fourth", 1000, 1002, 0.5, 0.5,
       {"深度\tGR", "1000.0000\t   0.000", "1000.5000\t   0.500", "1001.0000\t   1.000", "1001.5000\t   1.500",
        "1002.0000\t   2.000"}},
      // Not whole multiples: each row the sample nearest its own depth, no drift.
      {"0.3", 1000, 1001, 0.3, 0.3,
       {"深度\tGR", "1000.0000\t   0.000", "1000.3000\t   0.250", "1000.6000\t   0.625", "1000.9000\t   0.875"}},
      {"0.1", 1000, 1000.5, 0.1, 0.1,
       {"深度\tGR", "1000.0000\t   0.000", "1000.1000\t   0.125", "1000.2000\t   0.250", "1000.3000\t   0.250",
        "1000.4000\t   0.375", "1000.5000\t   0.500"}},
      // A typed negative interval is taken as 0: the curve's own, with depths.
      {"-0.5", 1000, 1000.125, -0.5, 0.125, {"深度\tGR", "1000.0000\t   0.000", "1000.1250\t   0.125"}},
      // On the curve's own grid.
      {"clipped to the curve", 1099.8, 1200, 0.125, 0.125, {"GR", "  99.750", "  99.875", " 100.000"}},
      {"a top between samples", 1000.05, 1000.3, 0.25, 0.25,
       {"深度\tGR", "1000.0000\t   0.000", "1000.2500\t   0.250"}},
      {"a range outside", 1200, 1300, 0.5, 0.5, {}},
  };
  for (const Case& c : cases) {
    // A copy, because the call writes to it and the cases are const.
    double step = c.step;
    EXPECT_EQ(Rows(c.top, c.bottom, step), c.rows) << c.name;
    EXPECT_DOUBLE_EQ(step, c.stepBack) << c.name;
  }
  // Comes last, since the curve has no readable file from here on.
  curve->m_WellName = temp.File("none.vok").c_str();
  double step = 0.5;
  EXPECT_TRUE(Rows(1000, 1001, step).empty()) << "a file that does not open";
}

// The statistics of the samples 98 .. 100 m counted at 1098 .. 1100 (the zone runs to 1102).
struct Expected {
  std::vector<std::string> rows;
  std::vector<std::string> stats;
};

// Texts are compared with their padding, so this uses the format the tests pass: F(98) is "
// 98.000".
std::string F(double v) { return corvane::Format("%8.3f", v); }

// Computes the nine statistics independently, in the order of the result: maximum, minimum, mean,
// area over thickness, a third of the range, its middle, two thirds, geometric mean, and the ninth
// as given. The first areaSkip values are left out of the area but still count in n: 1, 2, 3 with
// areaSkip 1 give 5 / 3 = 1.667 there, against a mean of 2. Values must be positive for the
// logarithm, below 9999, and at least one.
std::vector<std::string> StatsOf(const std::vector<double>& values, double step, int areaSkip, const std::string& ninth) {
  double mn = 9999, mx = -9999, sum = 0, logs = 0, area = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    mn = std::min(mn, values[i]);
    mx = std::max(mx, values[i]);
    sum += values[i];
    logs += std::log(values[i]);
    if (static_cast<int>(i) >= areaSkip) area += values[i] * step;
  }
  const double n = static_cast<double>(values.size());
  return {F(mx), F(mn), F(sum / n), F(area / (n * step)), F(mn + (mx - mn) / 3), F((mx + mn) / 2),
          F(mn + (mx - mn) * 2 / 3), F(std::exp(logs / n)), ninth};
}

TEST_F(CurveExchangeTest, StatisticsCountOnlySamplesInsideTheCurveAndOutsideInterlayers) {
  std::vector<double> inside;
  // 0.125 is exact in binary, so d reaches 1100 without error and the loop yields 17 samples.
  for (double d = 1098; d <= 1100; d += 0.125) inside.push_back(d - 1000);
  CPtrArray none;
  CStringArray rows, stats;
  // Averaged intervals of 1 m, the last one beyond the curve.
  curve->m_ValueMethod = 2;
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1102, 1, none, rows, stats, 1, 0, "%8.3f", 0, 9999), 1);
  std::vector<std::string> got;
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) got.push_back(rows[i].str());
  // An interval's bottom sample belongs to the next one: 98 .. 98.875 are eight samples with mean
  // 98.4375. The third interval holds only the sample at 1100, and the fourth none, hence the
  // dash.
  EXPECT_EQ(got, (std::vector<std::string>{F(98.4375), F(99.4375), F(100), "-"}));
  std::vector<std::string> statistics;
  for (INT_PTR i = 0; i < stats.GetSize(); ++i) statistics.push_back(stats[i].str());
  // The first sample adds no area, so 16 steps are divided by 17. The ninth is the mean of all
  // samples under method 2.
  EXPECT_EQ(statistics, StatsOf(inside, 0.125, 1, F(99)));

  // The listed values, as their texts read, as the statistics' samples.
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1102, 1, none, rows, stats, 1, 0, "%8.3f", 1, 9999), 1);
  statistics.clear();
  for (INT_PTR i = 0; i < stats.GetSize(); ++i) statistics.push_back(stats[i].str());
  // The rounded texts count here, 98.438 and not 98.4375, and the dash is passed over, which
  // leaves three values. The area now takes in the first value too.
  EXPECT_EQ(statistics, StatsOf({98.438, 99.438, 100}, 0.125, 0, F((98.438 + 99.438 + 100) / 3)));

  // An interlayer's edges are not inside it: 1099.125 .. 1099.375 drop out.
  INTERLINING_TYPE layer;
  layer.fTop = 1099;
  layer.fBottom = 1099.5f;
  CPtrArray interlayers;
  // The array holds only the pointer, so layer has to outlive it.
  interlayers.Add(&layer);
  EXPECT_EQ(curve->DepthIsInInterlining(1099, interlayers), 0);
  EXPECT_EQ(curve->DepthIsInInterlining(1099.5, interlayers), 0);
  EXPECT_EQ(curve->DepthIsInInterlining(1099.25, interlayers), 1);
  EXPECT_EQ(curve->DepthIsInInterlining(1099.25, none), 0);
  curve->m_ValueMethod = 1;
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1102, 0, interlayers, rows, stats, 1, 0, "%8.3f", 0, 9999), 1);
  EXPECT_EQ(rows.GetSize(), 0) << "no interval, no rows";
  std::vector<double> kept;
  // Strict on both sides, like the interlayer test above: 99 and 99.5 stay, three samples go and
  // 14 remain.
  for (double v : inside)
    if (!(v > 99 && v < 99.5)) kept.push_back(v);
  statistics.clear();
  for (INT_PTR i = 0; i < stats.GetSize(); ++i) statistics.push_back(stats[i].str());
  // Under method 1 the ninth is 98, the sample at the top of the zone and also the smallest.
  EXPECT_EQ(statistics, StatsOf(kept, 0.125, 1, F(98)));
}

TEST_F(CurveExchangeTest, DepthRowsSampleRowsAndTheClosingRow) {
  CPtrArray none;
  CStringArray rows, stats;
  // Captures rows by reference, so each call reads what the latest GetCurveData left there.
  auto texts = [&] {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) out.push_back(rows[i].str());
    return out;
  };
  // Depth intervals; a format from the plot file that is none formats as "%8.3f".
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1100, 1, none, rows, stats, 1, 1, "%s", 0, 9999), 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"1098.000 - 1099.000", "1099.000 - 1100.000"}));
  EXPECT_EQ(stats.GetSize(), 0) << "no statistics with depth rows";
  // Samples at each row's top; the bottom's row closes with the sample there (none beyond the curve).
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1102, 1.5, none, rows, stats, 0, 0, "%8.3f", 0, 9999), 1);
  // Row tops are 1098, 1099.5 and 1101, then the bottom 1102 closes the list. The last two lie
  // beyond the curve and read 0 here, where an averaged interval gives a dash.
  EXPECT_EQ(texts(), (std::vector<std::string>{F(98), F(99.5), F(0), F(0)}));
  ASSERT_EQ(curve->GetCurveData(0, 1098, 1099.5, 1, none, rows, stats, 0, 0, "%8.3f", 0, 9999), 1);
  // The next regular top, 1100, would pass the bottom, so the closing row stands at 1099.5, half
  // an interval after 1099.
  EXPECT_EQ(texts(), (std::vector<std::string>{F(98), F(99), F(99.5)}));
}

TEST_F(CurveExchangeTest, TheNinthStatisticFollowsTheValueMethodAndThePick) {
  CPtrArray none;
  CStringArray rows, stats;
  struct Case {
    int method;
    double top;
    double pick;
    const char* ninth;
    int result;
  };
  // A pick of 9999 means none. With samples only method 8 takes the pick; method 0 ignores it, and
  // the unknown method 42 gives the same 100 as method 0. Without samples the pick is used
  // whatever the method.
  const Case cases[] = {
      {8, 1098, 12.5, "  12.500", 1},  {8, 1098, 9999, " 100.000", 1}, {0, 1098, 12.5, " 100.000", 1},
      // Without a sample: eight dashes, then the pick or a dash.
      {0, 1200, 9999, "-", 0},         {0, 1200, 12.5, "  12.500", 0}, {8, 1200, 12.5, "  12.500", 0},
      {8, 1200, 9999, "-", 0},         {42, 1098, 9999, " 100.000", 1},
  };
  for (const Case& c : cases) {
    curve->m_ValueMethod = c.method;
    // Interval 0 asks for statistics alone, and the empty format still gives texts in the form of
    // "%8.3f". The result is 0 when the zone holds no sample, yet all nine texts are filled in.
    EXPECT_EQ(curve->GetCurveData(0, c.top, c.top + 2, 0, none, rows, stats, 0, 0, "", 0, c.pick), c.result)
        << c.method << " " << c.top;
    ASSERT_EQ(stats.GetSize(), 9);
    EXPECT_EQ(stats[8], CString(c.ninth)) << c.method << " " << c.top << " " << c.pick;
    EXPECT_EQ(stats[0] == CString("-"), c.result == 0) << "the maximum is a dash without samples";
  }
}

TEST_F(CurveExchangeTest, APatternCurvesChangeConcernsTheCurve) {
  auto* fill = new CCurveFill;
  fill->m_Target = "LEDG";
  fill->m_PatternCurve = "LITH";
  curve->AddFillCurve(fill);
  const CString path = curve->m_WellName;
  // Names match without regard to case, against the curve itself and the pattern curve of its
  // fill. File and object type must agree as well, as the last two checks show.
  EXPECT_EQ(curve->MatchVokObject(path, "gr", 1), 1);
  EXPECT_EQ(curve->MatchVokObject(path, "lith", 1), 1);
  EXPECT_EQ(curve->MatchVokObject(path, "SP", 1), 0);
  EXPECT_EQ(curve->MatchVokObject(path, "GR", 2), 0);
  EXPECT_EQ(curve->MatchVokObject(temp.File("other.vok").c_str(), "GR", 1), 0);
}

TEST_F(CurveExchangeTest, TheSegmentTextIsCopiedAndPastedBackOverTheSegment) {
  SegmentOfTen();
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_OBJECT_DATA_COPY));
  const std::string copied = CTextClipboard::GetText().str();
  // 56 is the exact length of the first three lines with their tabs and line ends: 14 + 22 + 20.
  EXPECT_EQ(copied.substr(0, 56), "CurveName\tGR\r\nStartDepth\t1010.0000\r\nEndDepth\t1011.1250\r\n");
  EXPECT_NE(copied.find("PointNum\t10\r\nDepth\tValue\r\n1010.0000\t  10.0000\r\n"), std::string::npos);
  // PointNum 5 onto ten values stretches them, onto three it thins them.
  const float five[] = {0, 10, 20, 30, 40};
  // Name and depths differ from the segment on purpose: a paste takes only the values and lays
  // them over the segment chosen in GR.
  CTextClipboard::SetText(corvane::curves::BuildSegmentText("SP", 900, 901, 0.25, five, 5));
  // Drops earlier notices, so the count below is that of the paste alone.
  updates.clear();
  ASSERT_TRUE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled);
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_OBJECT_DATA_PASTE));
  const std::vector<float> stretched = Working(curve);
  ASSERT_EQ(stretched.size(), 10u);
  // The ends are kept and the rest is interpolated: value j sits at position j * 4 / 9 among the
  // five, so j = 1 gives 4.444 and j = 9 gives 40.
  for (size_t j = 0; j < 10; ++j) EXPECT_NEAR(stretched[j], j * 40.0 / 9, 1e-4) << j;
  EXPECT_EQ(curve->m_bCorrected, 1);
  EXPECT_EQ(curve->m_nOrgValues, 10);
  // The original values are replaced along with the working ones, so the last of them is the
  // pasted 40.
  EXPECT_FLOAT_EQ(curve->m_pOrgValues[9], 40);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].object, "GR");
  // Again one sample past the release, so three values. The clipboard still holds the same five.
  ChooseSegment(curve, 1020, 1020.125);
  ASSERT_EQ(curve->m_nSegValues, 3);
  // Set anew because choosing the segment ran a whole gesture over the shared handle.
  CDrawObj::nDragHandle = CURVE_HIT_SEGMENT;
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_OBJECT_DATA_PASTE));
  // Three values fall on positions 0, 2 and 4 of the five, so nothing is interpolated.
  EXPECT_EQ(Working(curve), (std::vector<float>{0, 20, 40}));
}

TEST_F(CurveExchangeTest, ATextThatIsNoSegmentTextIsLeftAlone) {
  SegmentOfTen();
  const std::vector<float> before = Working(curve);
  // A count of 0, lines ending in a bare line feed, and a different first line. The command is
  // still handled each time, but neither the values nor the corrected flag may change.
  for (const char* text : {"CurveName\tGR\r\nStartDepth\t1\r\nEndDepth\t2\r\nSpaceLevel\t1\r\nPointNum\t0\r\nDepth\tValue",
                           "CurveName\tGR\nStartDepth\t1\nEndDepth\t2\nSpaceLevel\t1\nPointNum\t1\nDepth\tValue\n1\t2",
                           "QuendarGrid\r\nName\tGR"}) {
    CTextClipboard::SetText(text);
    ASSERT_TRUE(AfxDispatchCommand(curve, ID_OBJECT_DATA_PASTE));
    EXPECT_EQ(Working(curve), before) << text;
    EXPECT_EQ(curve->m_bCorrected, 0) << text;
  }
}

TEST_F(CurveExchangeTest, CopyAndPasteAreEnabledForTheSegmentOrTheObject) {
  CTextClipboard::SetText("CurveName\tGR");
  // With neither a handle nor a found object both commands are off, although the clipboard text
  // would do for a paste.
  CDrawObj::nDragHandle = -1;
  curve->m_bObjFound = 0;
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_OBJECT_DATA_COPY).enabled);
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled);
  curve->m_bObjFound = 1;
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_OBJECT_DATA_COPY).enabled);
  // The other way round: the handle alone, without a found object, is enough.
  CDrawObj::nDragHandle = CURVE_HIT_SEGMENT;
  curve->m_bObjFound = 0;
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_OBJECT_DATA_COPY).enabled);
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled);
  CTextClipboard::SetText("CurveName");
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled) << "fewer than 10 characters";
  // Long enough, but a space stands where the tab after CurveName belongs.
  CTextClipboard::SetText("CurveName GR and more");
  EXPECT_FALSE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled);
  curve->m_bCanPaste = 1;
  // m_bCanPaste enables the paste by itself; the clipboard still holds the text refused just
  // before.
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_OBJECT_DATA_PASTE).enabled);
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_CURVE_PASTE).enabled);
  EXPECT_TRUE(AfxQueryCommandState(curve, ID_CURVE_WHOLE).enabled);
}

TEST_F(CurveExchangeTest, TheWholeCurveBecomesTheSegment) {
  ASSERT_TRUE(AfxDispatchCommand(curve, ID_CURVE_WHOLE));
  EXPECT_EQ(curve->m_SelectRect, curve->GetRect());
  // 100 m at 0.125 m make 800 steps, and both ends count, so 801 values.
  EXPECT_EQ(curve->m_nSegValues, 801);
  EXPECT_EQ(curve->m_pSegSource, curve);
}

TEST_F(CurveExchangeTest, TheDataEditorOpensOnTheCurve) {
  curve->ObjectDataEdit();
  const ShownDialog* shown = AfxScriptedDialogRunner().LastShown(IDD_CURVE_EDIT);
  // Looked up by dialog id; the pointer is null when no such dialog was shown, so this must stop
  // the test before caption is read.
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, "曲线编辑");
}

}  // namespace
