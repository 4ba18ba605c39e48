// A track with its depth column, a depth bar and sidewall cores (one of them
// selected), laid out by the track as a user's would be and drawn on the
// Cairo backend into one PNG in the build tree for people to look at.
#include <cmath>
#include <string>
#include <vector>

#include "module/annotations/depthbar/DepthBarObj.h"
#include "module/annotations/zones/SwallCoreObj.h"
#include "render/ImageDC.h"
#include "suite/datalib/fixture/VokFixture.h"
#include "tests/module/annotations/zones/ZonesTestSupport.h"

namespace {

using DepthBarImageTest = ZoneListTest;

constexpr double kDepC200 = 200 * 0.000254;  // 1:200 in metres

// A depth-indexed object added to the track as the view adds one.
template <typename T>
T* AddToTrack(CTrackObj* track, CDraxelDoc* doc) {
  auto* obj = new T;
  CRect head = track->GetHeadRect();
  head.bottom = head.top + 20;
  obj->CreateObj(track->m_WellName, "", head, nullptr, doc);
  obj->OnChangeDepC(track->GetDepC(), 0);
  obj->SetDepth(track->m_TopDepth, track->m_BottomDepth);
  EXPECT_TRUE(track->AddObj(obj, PARENT_TYPE_LAYOUT));
  return obj;
}

// Whether some pixel of the plot area has the colour; origin is the plot point of pixel (0, 0).
bool HasColour(const CImageDC& image, const CPoint& origin, const CRect& area, COLORREF colour) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (image.GetPixel(x - origin.x, y - origin.y) == colour) return true;
  return false;
}

TEST_F(DepthBarImageTest, ATrackWithItsDepthColumnADepthBarAndCores) {
  const std::string path = temp.File("Image.vok");
  const std::vector<SWALL_CORE_POINT> records = {
      CoreRecord(1, 1003.0f, 0, 3), CoreRecord(2, 1008.5f, 2, 4), CoreRecord(3, 1009.0f, 3, 1),
      CoreRecord(4, 1015.5f, 7, 0), CoreRecord(5, 1021.0f, 5, 12), CoreRecord(6, 1026.0f, 1, 8)};
  ASSERT_TRUE(CVokFixture(path)
                  .Curve("GR", "API", 1000, 1030, 0.125, [](double d) { return float(60 + 40 * std::sin(d)); })
                  .Table("Swall_Core", "", CoreBytes(records))
                  .Build());
  auto* owner = new CWellObj;
  owner->OnChangeDepC(kDepC200, 0);
  owner->CreateObj(path.c_str(), CRect(20, 20, 280, 700), nullptr, doc);
  doc->AddObj(owner);
  auto* track = new CTrackObj;
  track->OnChangeDepC(owner->GetDepC(), 0);
  const CRect client = owner->GetClientRect();
  track->CreateObj(CRect(client.left, client.top, client.right, client.bottom), nullptr, doc, owner->m_TopDepth,
                   owner->m_BottomDepth);
  track->SetWellName(path.c_str());
  track->m_Title = "取心";
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  ASSERT_TRUE(owner->AddObj(track, PARENT_TYPE_LAYOUT));
  track->OnShowDepth(1);
  auto* bar = AddToTrack<CDepthBarObj>(track, doc);
  auto* cores = AddToTrack<CSwallCoreObj>(track, doc);
  ASSERT_EQ(cores->m_Points.size(), records.size()) << "the cores come from the table";
  cores->SetSelect(nullptr, TRUE);
  Select(cores->m_SelPointIndex, {2});

  const CRect all = owner->GetMaxRect();
  // 100 dots per inch: one plot unit a pixel; the well's title and the
  // track with a margin of 20 (the document places the well at its depth
  // beside the fixture's well, and as wide as the page leaves it).
  CImageDC image(track->GetMaxRect().right - all.left + 40, all.Height() + 40, 100);
  const CPoint origin(all.left - 20, all.top - 20);
  image.SetWindowOrg(origin);
  owner->Draw(nullptr, &image);
  const std::string png = std::string(DEPTHBAR_IMAGE_DIR) + "/track-depth-bar-cores.png";
  ASSERT_TRUE(image.WritePng(png));

  // The selected core is red, the others black, each beside its depth.
  const int selectedY = cores->DepthToYCoor(1009.0);
  const CRect& selected = cores->m_CoreRects[2];
  EXPECT_TRUE(HasColour(image, origin, selected, 0x0000FF));
  EXPECT_FALSE(HasColour(image, origin, cores->m_CoreRects[0], 0x0000FF));
  EXPECT_TRUE(HasColour(image, origin, cores->m_CoreRects[0], 0x000000));
  EXPECT_GT(selected.left, cores->m_CoreRects[1].left) << "the core half a metre below stands aside";
  EXPECT_LE(std::abs(selected.top + selected.Height() / 2 - selectedY), 2);
  // The bar's thick tick of 1010 m at both its edges.
  const CRect body = bar->GetRect();
  const int tickY = bar->DepthToYCoor(1010);
  EXPECT_TRUE(HasColour(image, origin, CRect(body.left + 1, tickY - 1, body.left + 10, tickY + 2), 0x000000));
  EXPECT_TRUE(HasColour(image, origin, CRect(body.right - 10, tickY - 1, body.right, tickY + 2), 0x000000));
}

}  // namespace
