// Two tracks with depth columns, at 1:200 and at 1:1000, drawn on the Cairo
// backend into one PNG in the build tree for people to look at.
#include <string>

#include "TrackTestSupport.h"
#include "module/objects/grid/GridObj.h"
#include "render/ImageDC.h"

namespace {

using TrackImage = TrackTest;

// Depth per plot unit in metres at 1:N.
double DepCAt(int n) { return n * 0.000254; }

CTrackObj* DepthTrack(TrackTest& test, CTrackObj* track, int scale, const char* title) {
  static_cast<void>(test);
  track->m_Title = title;
  track->m_nDepthTrackPos = DEPTH_TRACK_LEFT;
  track->OnShowDepth(1);
  track->m_DepthFill = MakeLogSymbol("SYSTEM", -1, 0xF4F4F4, 0xF4F4F4, 2);
  track->m_TitleFill = MakeLogSymbol("SYSTEM", -1, 0xE8F0FF, 0xE8F0FF, 2);
  track->GetGridObj()->m_nPartCount = 4;
  track->GetGridObj()->CreateVerLine();
  static_cast<void>(scale);
  return track;
}

bool HasInk(const CImageDC& image, int x1, int x2, int y) {
  for (int x = x1; x < x2; ++x)
    if (image.GetPixel(x, y) == 0x000000) return true;
  return false;
}

TEST_F(TrackImage, DepthColumnsAt200And1000AreWrittenToOnePng) {
  CTrackObj fine, coarse;
  fine.OnChangeDepC(DepCAt(200), 0);
  fine.CreateObj(CRect(20, 90, 220, 90), nullptr, &doc, 1000, 1020);
  coarse.OnChangeDepC(DepCAt(1000), 0);
  coarse.CreateObj(CRect(240, 90, 440, 90), nullptr, &doc, 1000, 1100);
  DepthTrack(*this, &fine, 200, "1:200");
  DepthTrack(*this, &coarse, 1000, "1:1000");
  ASSERT_EQ(fine.GetClientRect().bottom, 90 + 394);
  ASSERT_EQ(coarse.GetClientRect().bottom, 90 + 394);

  // 100 dots per inch: one plot unit per pixel.
  CImageDC image(460, 500, 100);
  fine.Draw(nullptr, &image);
  coarse.Draw(nullptr, &image);
  const std::string path = std::string(TRACK_IMAGE_DIR) + "/track-depth-columns.png";
  ASSERT_TRUE(image.WritePng(path));

  // Thick ticks every 10 m: at 1:200 the tick of 1010 lies 197 units down,
  // at 1:1000 the tick of 1050 also 197 units down; ticks start at both edges.
  const int y = 90 + 197;
  EXPECT_TRUE(HasInk(image, 21, 32, y));
  EXPECT_TRUE(HasInk(image, 48, 60, y));
  EXPECT_TRUE(HasInk(image, 241, 252, y));
  // Between ticks the middle of the column is only its fill.
  EXPECT_EQ(image.GetPixel(55, 90 + 187), 0xF4F4F4u);
}

}  // namespace
