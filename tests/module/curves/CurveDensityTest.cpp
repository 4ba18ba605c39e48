// A curve far denser than the page: a million samples on one page, with
// gaps, drawn by the curve (which keeps per row only what the line needs)
// and drawn whole, point by point, into the image context. Without
// antialiasing the two pictures are the same pixel for pixel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CurveTestSupport.h"
#include "platform/gdi/SelectGuard.h"
#include "render/ImageDC.h"

namespace {

constexpr int kSamples = 1000000;
constexpr double kStep = 0.002;
constexpr double kTop = 0;
constexpr double kBottom = kTop + (kSamples - 1) * kStep;
// The whole curve on 1000 plot units of the page.
constexpr double kPageDepC = (kBottom - kTop) / 1000;

std::vector<float> DenseSamples() {
  std::vector<float> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = i * 1e-4;
    // A slow swing, a fast wiggle and a fixed scatter, so that every row holds a spread of values.
    samples[static_cast<size_t>(i)] = static_cast<float>(50 + 30 * std::sin(t * 3) + 8 * std::sin(i * 0.37) +
                                                         ((static_cast<long long>(i) * 7919) % 13) - 6);
  }
  // Gaps: a long one, a few short ones and single missing samples.
  std::fill(samples.begin() + 300000, samples.begin() + 330000, VOK_NULL_VALUE);
  for (int start : {100003, 512345, 777777}) std::fill_n(samples.begin() + start, 700, -999.25f);
  for (int i = 600000; i < 610000; i += 997) samples[static_cast<size_t>(i)] = VOK_NULL_VALUE;
  return samples;
}

class CurveDensity : public CurveTest {
 protected:
  CCurveObj* DenseCurve() {
    const std::string path = File("dense.vok");
    EXPECT_TRUE(CVokFixture(path).Curve("DENSE", "-", kTop, kBottom, kStep, DenseSamples()).Build());
    auto* track = new CTrackObj;
    track->OnChangeDepC(kPageDepC, 0);
    track->CreateObj(CRect(100, 20, 600, kBodyTop), nullptr, &doc, kTop, kBottom);
    owned.push_back(track);
    auto* curve = new CCurveObj;
    curve->CreateObj(path.c_str(), "DENSE", CRect(100, 60, 160, kBodyTop), nullptr, &doc);
    curve->m_VokObjName = "DENSE";
    curve->m_TopDepth = kTop;
    curve->m_BottomDepth = kBottom;
    curve->OnChangeDepC(kPageDepC, 0);
    curve->SetHeadRect(CRect(100, 60, 600, kBodyTop));
    track->GetObjList().AddTail(curve);
    curve->SetParentObj(track, PARENT_TYPE_LAYOUT);
    curve->SetWellName(path.c_str());
    curve->m_LineColor = 0x804000;
    return curve;
  }
  // An A4 page at 96 dots per inch, in plot units.
  static std::unique_ptr<CImageDC> Page(bool antialias) {
    auto image = std::make_unique<CImageDC>(794, 1123, 96);
    image->SetAntialias(antialias);
    image->SetMapMode(MM_ANISOTROPIC);
    image->SetWindowExt(100, 100);
    image->SetViewportExt(96, 96);
    return image;
  }
  // Every sample's point, each unbroken run one polyline.
  static void DrawWhole(CCurveObj* curve, CDC* dc) {
    CRect clip;
    dc->GetClipBox(&clip);
    clip.IntersectRect(clip, curve->GetRect());
    double top = curve->YCoorToDepth(clip.top);
    double bottom = curve->YCoorToDepth(clip.bottom);
    CPoint* points = nullptr;
    const int count = curve->GetPoint(top, bottom, points);
    CPen pen(PS_SOLID, curve->m_LineWidth, curve->m_LineColor);
    CSelectGuard<CPen> guard(*dc, &pen);
    corvane::curves::ForEachRun(points, count, [&](int first, int n) {
      dc->MoveTo(points[first]);
      dc->Polyline(points + first, n);
    });
  }
  struct Difference {
    int pixels = 0;
    int largest = 0;
  };
  static Difference Compare(const CImageDC& a, const CImageDC& b) {
    Difference d;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const COLORREF p = a.GetPixel(x, y), q = b.GetPixel(x, y);
        if (p == q) continue;
        ++d.pixels;
        for (int shift : {0, 8, 16})
          d.largest = std::max(d.largest, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      }
    return d;
  }
};

TEST_F(CurveDensity, TheReducedLineIsTheWholeLine) {
  CCurveObj* curve = DenseCurve();
  ASSERT_EQ(curve->m_bNoData, 0);
  for (bool antialias : {false, true}) {
    SCOPED_TRACE(antialias ? "antialiased" : "aliased");
    auto reduced = Page(antialias);
    auto whole = Page(antialias);
    curve->DrawClient(reduced.get());
    DrawWhole(curve, whole.get());
    ASSERT_GT(curve->m_nPoints, kSamples - 100) << "the whole curve is in the window";
    const Difference d = Compare(*reduced, *whole);
    if (!antialias) {
      EXPECT_EQ(d.pixels, 0);
    } else {
      EXPECT_LE(d.pixels, 794 * 1123 / 1000);
      EXPECT_LE(d.largest, 32);
    }
    // The picture shows the line and its gaps: ink beside the long gap, none in it.
    int inkInGap = 0, inkBeside = 0;
    const int gapRow = static_cast<int>((curve->DepthToYCoor(kTop + 315000 * kStep)) * 0.96);
    const int lineRow = static_cast<int>((curve->DepthToYCoor(kTop + 200000 * kStep)) * 0.96);
    for (int x = 96; x < 580; ++x) {
      if (reduced->GetPixel(x, gapRow) != 0xFFFFFF) ++inkInGap;
      if (reduced->GetPixel(x, lineRow) != 0xFFFFFF) ++inkBeside;
    }
    EXPECT_EQ(inkInGap, 0);
    EXPECT_GT(inkBeside, 20);
  }
  // Four points a row at most: a few thousand instead of a million.
  CRecordingDC recording(DcKind::Screen, CSize(794, 1123));
  curve->DrawClient(&recording);
  size_t drawn = 0;
  for (const RecordedOp* op : recording.OpsOfKind(DrawKind::Polyline)) drawn += op->points.size();
  EXPECT_LT(drawn, 4u * 1000 + 100);
  EXPECT_GT(drawn, 1000u);
}

TEST_F(CurveDensity, ReducingKeepsTheFirstLowestHighestAndLastOfEachRow) {
  const std::vector<CPoint> run = {{5, 1}, {3, 1}, {9, 1}, {4, 1}, {6, 1}, {6, 2}, {1, 2}, {8, 2}, {2, 3}};
  std::vector<CPoint> kept;
  corvane::curves::ReduceRun(run.data(), static_cast<int>(run.size()), kept);
  EXPECT_EQ(kept, (std::vector<CPoint>{{5, 1}, {3, 1}, {9, 1}, {6, 1}, {6, 2}, {1, 2}, {8, 2}, {2, 3}}));
  EXPECT_FALSE(corvane::curves::IsDenseRun(run.data(), static_cast<int>(run.size())));
  std::vector<CPoint> dense;
  for (int i = 0; i < 100; ++i) dense.emplace_back(i % 7, i / 20);
  EXPECT_TRUE(corvane::curves::IsDenseRun(dense.data(), static_cast<int>(dense.size())));
  corvane::curves::ReduceRun(dense.data(), static_cast<int>(dense.size()), kept);
  EXPECT_LE(kept.size(), 5u * 4) << "at most four a row";
  EXPECT_EQ(std::vector<CPoint>(kept.begin(), kept.begin() + 3), (std::vector<CPoint>{{0, 0}, {6, 0}, {5, 0}}));
}

}  // namespace
