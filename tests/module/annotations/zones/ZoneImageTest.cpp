// A selected zone list with two selected zones in a well drawn along a
// deviated hole, on the Cairo backend, into one PNG in the build tree for
// people to look at: the zones are inverted and lean with the hole, and the
// current zone's dotted outline and the list's frame bend the same way.
#include <string>

#include "ZonesTestSupport.h"
#include "render/ImageDC.h"
#include "suite/datalib/fixture/VokFixture.h"

namespace {

using ZoneImageTest = ZoneListTest;

constexpr double kDepC10 = 0.1;  // 1 m = 10 units

TEST_F(ZoneImageTest, InvertedZonesLeanWithTheHole) {
  // The hole drifts 0.12 m east per metre; at 1:1000 across that is 1.2 units per metre.
  const std::string path = temp.File("Bent.vok");
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 0, 100, 0.125, [](double d) { return float(d); })
                  .Curve("XE", "M", 0, 100, 0.5, [](double d) { return float(0.12 * d); })
                  .Build());
  CWellObj* bent = AddBentWell(path, kDepC10);
  ASSERT_EQ(bent->m_bShowTrace, 1);

  auto* list = new CDepthZoneObj;
  list->CreateObj(path.c_str(), "层段", CRect(200, 60, 260, 100), bent, doc);
  list->SetHeadRect(CRect(200, 60, 320, 100));
  // The list keeps the well's depths: its body top at y 100 is the well's depth there.
  list->m_TopDepth = bent->YCoorToDepth(100);
  list->m_BottomDepth = list->m_TopDepth + 50;
  list->OnChangeDepC(kDepC10, 0);
  bent->GetObjList().AddTail(list);
  list->SetSelect(nullptr, TRUE);
  const float top = static_cast<float>(list->m_TopDepth);
  AddZone(list, top + 10, top + 20);
  AddZone(list, top + 30, top + 38);
  Select(list->m_SelZoneIndex, {0, 1});
  list->m_nCurZone = 1;

  CImageDC image(520, 680, 100);
  list->Draw(nullptr, &image);
  list->DrawTracker(nullptr, &image, CDrawObj::selected);
  const std::string png = std::string(ZONES_IMAGE_DIR) + "/zone-list-along-the-hole.png";
  ASSERT_TRUE(image.WritePng(png));

  // Zone 0 spans y 200 to 300; just above its bottom, its left side has moved
  // right with the hole, so a pixel just right of the straight left edge is
  // left white while one just right of the shifted edge is inverted to black.
  const int shiftAtBottom = bent->GetOffsetX(top + 20);
  const int shiftAtTop = bent->GetOffsetX(top + 10);
  ASSERT_GE(shiftAtBottom - shiftAtTop, 10);
  EXPECT_EQ(image.GetPixel(200 + shiftAtBottom + 4, 297), 0x000000u);
  EXPECT_EQ(image.GetPixel(200 + shiftAtTop + 4, 297), 0xFFFFFFu);
  // Between the zones nothing is inverted.
  EXPECT_EQ(image.GetPixel(260 + bent->GetOffsetX(top + 25), 350), 0xFFFFFFu);
  // Zone 1 (y 400 to 480) is inverted too.
  EXPECT_EQ(image.GetPixel(260 + bent->GetOffsetX(top + 34), 440), 0x000000u);
}

}  // namespace
