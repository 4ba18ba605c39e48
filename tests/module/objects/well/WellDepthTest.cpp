// The depth range and zone step that a well takes from its data file.
#include "WellTestSupport.h"
#include "module/objects/base/VokDrawObj.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {
// Builds small files whose channels differ in range and step, so that each expected value can come
// from one channel alone. The sample values are zero because only the depths matter.
class WellDepthTest : public WellTest {
 protected:
  static float Zero(double) { return 0; }
  static float WaveZero(double, int) { return 0; }
  // The zone step a file step gives: the step in units of 0.0001, in single precision.
  static double Step(float step) { return static_cast<double>(static_cast<float>(CDrawObj::Round(step * 10000.0)) * 0.0001f); }
};

TEST_F(WellDepthTest, RangeFromTheFirstCurveAndStepFromEveryChannel) {
  struct Case {
    const char* name;
    double secondStep;
    double waveStep;
    double zoneStep;
  };
  // In the second case each channel has a step of 0.5, coarser than the 0.2 a new well starts
  // with, so 0.2 stays. In the third the wave alone is finer, which shows that waves count as well
  // as curves.
  for (const Case& c : {Case{"smallest 0.125", 0.5, 0.5, 0.125}, Case{"0.5 leaves 0.2", 0.5, 0.5, 0.2},
                        Case{"a wave's 0.1", 0.5, 0.1, 0.1}}) {
    // The step in the name gives each case a file of its own, such as D0.125000.vok.
    const std::string path = temp.File(std::string("D") + std::to_string(c.zoneStep) + ".vok");
    // The first curve has the finest step in the first case alone; elsewhere it must not decide
    // the result.
    const double firstStep = c.zoneStep == 0.125 ? 0.125 : 0.5;
    ASSERT_TRUE(CVokFixture(path)
                    .Curve("GR", "API", 1000, 1100, firstStep, Zero)
                    .Curve("SP", "MV", 900, 1200, c.secondStep, Zero)
                    .Wave("WV", 950, 1150, c.waveStep, 4, 0, 1, WaveZero)
                    .Build());
    CWellObj* well = NewWell(path);
    // SP and WV reach further in both directions, but a well without shown channels takes the
    // range of GR, the first curve.
    EXPECT_EQ(well->m_TopDepth, 1000) << c.name;
    EXPECT_EQ(well->m_BottomDepth, 1100) << c.name;
    // An untouched step is 0.2 in single precision. A step taken from the file is rounded first:
    // 0.1 becomes 1000 units, then 1000 times 0.0001f, so comparing with a plain 0.1 could fail.
    EXPECT_EQ(well->m_ZoneStep, c.zoneStep == 0.2 ? static_cast<double>(0.2f) : Step(float(c.zoneStep))) << c.name;
  }
}

TEST_F(WellDepthTest, ChannelsShownByTheWellWidenTheRange) {
  const std::string path = temp.File("S.vok");
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 1000, 1100, 0.125, Zero)
                  .Curve("SP", "MV", 900, 1200, 0.125, Zero)
                  .Wave("WV", 950, 1300, 0.125, 4, 0, 1, WaveZero)
                  .Build());
  CWellObj* well = NewWell(path);
  for (const char* name : {"SP", "WV"}) {
    auto* shown = new CVokDrawObj;
    shown->CreateObj(path.c_str(), name, CRect(10, 100, 60, 140), well, &doc);
    shown->m_VokObjName = name;
    well->GetObjList().AddTail(shown);
    shown->SetParentObj(well, PARENT_TYPE_PROPORTIONAL);
  }
  // The range was first worked out when the well had no children, so it must be worked out again.
  // SP brings the top to 900 and WV the bottom to 1300.
  well->InitDepth();
  EXPECT_EQ(well->m_TopDepth, 900);
  EXPECT_EQ(well->m_BottomDepth, 1300);
}

TEST_F(WellDepthTest, FileThatDoesNotOpenLeavesTheUnsetRangeAndTheStep) {
  CWellObj* well = NewWell(GrFile());
  const double step = well->m_ZoneStep;
  // The name is set directly, so nothing is reread until InitDepth runs.
  well->m_WellName = temp.File("missing.vok");
  well->InitDepth();
  // The old 1000 to 1100 is not kept: the range goes back to the unset pair even though the file
  // fails to open.
  EXPECT_EQ(well->m_TopDepth, 90000);
  EXPECT_EQ(well->m_BottomDepth, 91000);
  EXPECT_EQ(well->m_ZoneStep, step);
}

// The step is never raised: a second file with coarser steps keeps the first's.
TEST_F(WellDepthTest, ZoneStepOnlyGoesDown) {
  CWellObj* well = NewWell(GrFile());
  const double fine = well->m_ZoneStep;
  const std::string coarse = temp.File("C.vok");
  ASSERT_TRUE(CVokFixture(coarse).Curve("GR", "API", 500, 600, 0.5, Zero).Build());
  well->SetWellName(coarse.c_str());
  EXPECT_EQ(well->m_ZoneStep, fine);
  // The range and title do follow the second file; the step alone is held back.
  EXPECT_EQ(well->m_TopDepth, 500);
  EXPECT_EQ(well->m_Title, CString("C"));
}
}  // namespace
