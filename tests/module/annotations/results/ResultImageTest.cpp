// Every built-in result pattern, a styled code, interlayers and labels on
// the Cairo backend, in a straight well and along a deviated hole, into one
// PNG in the build tree for people to look at.
#include <cstdio>
#include <string>

#include "ResultsTestSupport.h"
#include "render/ImageDC.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

constexpr double kDepC10 = 0.1;  // 1 m = 10 units
constexpr const char kStyle[] =
    "RESULT styled 40\nLTHICK 2 40\nFILL 0 0 0.5 0 0.5 1 0 1\nFCOLOR 255 190 0\n"
    "LINE 0.5 0 1 1 1 0 0.5 1\nLCOLOR 200 0 0\nSYMBOL 0.75 0.45 gas\nSCOLOR 0 0 255\nEND\n";

class ResultImageTest : public ResultTest {
 protected:
  // A result in the well over its body x range, 1 m = 10 units, from the
  // well's depth at y 100, with the style above.
  CResultObj* ResultIn(CWellObj* in, const std::string& path, int left, int right, double metres) {
    auto* result = new CResultObj;
    result->CreateObj(path.c_str(), "结论", CRect(left, 60, right, 100), in, doc);
    result->SetHeadRect(CRect(left, 60, right, 100));
    result->m_TopDepth = in->YCoorToDepth(100);
    result->m_BottomDepth = result->m_TopDepth + metres;
    result->OnChangeDepC(kDepC10, 0);
    in->GetObjList().AddTail(result);
    result->m_Styles.clear();
    std::string bytes = kStyle;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
    corvane::result_style::ReadStyles(file, result->m_Styles);
    std::fclose(file);
    result->m_nResultWidth = 70;
    return result;
  }
  // Zones of 8 m from the result's top, one a code.
  static void Zones(CResultObj* result, int firstCode, int lastCode) {
    float top = static_cast<float>(result->m_TopDepth) + 2;
    for (int code = firstCode; code <= lastCode; ++code, top += 8) {
      std::vector<InterlineSpec> interlines;
      if (code % 5 == 0) interlines.push_back({top + 2, top + 3.5f, "泥"});
      AddResultZone(result, top, top + 7, interlines, ("R" + std::to_string(code)).c_str(), code);
    }
  }
};

TEST_F(ResultImageTest, EveryPatternStraightAndAlongTheHole) {
  const std::string path = temp.File("Bent.vok");
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 0, 400, 0.125, [](double d) { return float(d); })
                  .Curve("XE", "M", 0, 400, 0.5, [](double d) { return float(0.15 * d); })
                  .Build());
  doc->m_nViewScale = 1000;
  auto* straight = new CWellObj;
  straight->OnChangeDepC(kDepC10, 0);
  straight->CreateObj(path.c_str(), CRect(0, 20, 500, 40), nullptr, doc);
  doc->AddObj(straight);
  auto* bent = new CWellObj;
  bent->OnChangeDepC(kDepC10, 0);
  bent->CreateObj(path.c_str(), CRect(520, 20, 900, 40), nullptr, doc);
  doc->AddObj(bent);
  bent->m_bShowTrace = 1;
  ASSERT_EQ(bent->InitWellTrace(), 1);

  // Types 1 to 16 and 17 to 31 side by side, then the styled code 39 (type 40).
  CResultObj* first = ResultIn(straight, path, 40, 200, 140);
  Zones(first, 0, 15);
  CResultObj* second = ResultIn(straight, path, 260, 420, 140);
  Zones(second, 16, 30);
  AddResultZone(second, static_cast<float>(second->m_TopDepth) + 122, static_cast<float>(second->m_TopDepth) + 136,
                {{static_cast<float>(second->m_TopDepth) + 130, static_cast<float>(second->m_TopDepth) + 131}},
                "STYLE", 39);
  second->m_nResultPos = 1;
  second->m_bShowOrder = 0;
  // Along the hole: a few patterns, the style and interlayers, labels by name.
  CResultObj* leaning = ResultIn(bent, path, 560, 680, 140);
  for (int code : {0, 3, 5, 9, 20, 25, 39}) {
    const float top = static_cast<float>(leaning->m_TopDepth) + 2 + static_cast<float>(leaning->m_Zones.size()) * 19;
    AddResultZone(leaning, top, top + 16, {{top + 4, top + 6}, {top + 10, top + 11}}, "斜井", code);
  }
  leaning->m_bShowOrder = 0;

  CImageDC image(920, 1600, 100);
  for (CResultObj* result : {first, second, leaning}) {
    result->Draw(nullptr, &image);
  }
  const std::string png = std::string(RESULTS_IMAGE_DIR) + "/result-patterns.png";
  ASSERT_TRUE(image.WritePng(png));

  // Type 1 (code 0) is filled in the fill's red; between zones the paper is white.
  EXPECT_EQ(image.GetPixel(100, first->DepthToYCoor(first->m_TopDepth + 7)), RGB(255, 0, 0));
  EXPECT_EQ(image.GetPixel(100, first->DepthToYCoor(first->m_TopDepth + 9.5)), 0xFFFFFFu);
  // Along the hole the first zone's fill has moved right with it at its bottom.
  const double depth = leaning->m_TopDepth + 17.5;
  const int shift = bent->GetOffsetX(depth) - bent->GetOffsetX(leaning->m_TopDepth + 2);
  ASSERT_GE(shift, 4);
  EXPECT_NE(image.GetPixel(560 + bent->GetOffsetX(depth) + 2, leaning->DepthToYCoor(depth) - 2), 0xFFFFFFu);
}

}  // namespace
