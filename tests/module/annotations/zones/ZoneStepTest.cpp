// The step rules of mouse-set depths and the depth texts of both lists.
#include <gtest/gtest.h>

#include "module/annotations/zones/DepthPointObj.h"
#include "module/annotations/zones/DepthZoneObj.h"
#include "module/objects/base/DepthStep.h"

namespace {

using corvane::depth_step::RoundToStep;
using corvane::depth_step::SnapToStep;

TEST(ZoneStepTest, SnapRoundingAndBothDepthTexts) {
  struct Case {
    double depth;
    double snapped, rounded;
    const char* zoneText;   // four decimals at most
    const char* pointText;  // six decimals at most
  };
  const Case cases[] = {
      {1500.25, 1500.25, 1500.25, "1500.25", "1500.25"},
      {1500.0, 1500.0, 1500.0, "1500", "1500"},
      {24.06, 24.0, 24.0, "24.06", "24.06"},
      {1012.34, 1012.375, 1012.375, "1012.34", "1012.34"},
      // Halves go up; a negative depth rounds toward zero in whole ten-thousandths.
      {1500.0625, 1500.125, 1500.125, "1500.0625", "1500.0625"},
      {-12.56, -12.5, -12.375, "-12.56", "-12.56"},
      {0.1234567, 0.125, 0.125, "0.1235", "0.123457"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SnapToStep(c.depth, 0.125), c.snapped) << c.depth;
    EXPECT_NEAR(RoundToStep(c.depth, 0.125), c.rounded, 1e-9) << c.depth;
    EXPECT_EQ(CDepthZoneObj::dtos(c.depth), CString(c.zoneText)) << c.depth;
    EXPECT_EQ(CDepthPointObj::dtos(c.depth), CString(c.pointText)) << c.depth;
  }
  // A step that gives no whole ten-thousandth, or none at all, leaves the depth.
  EXPECT_EQ(RoundToStep(12.3456, 0.00001), 12.3456);
  EXPECT_EQ(SnapToStep(12.3456, 0), 12.3456);
  EXPECT_EQ(CDepthZoneObj::dtos(-0.00001), CString("0"));
}

}  // namespace
