// Dashed lines far longer than the image: only their visible part is
// dashed, and the dashes stand where the whole line puts them.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/gdi/SelectGuard.h"

namespace {

using rendertest::Pixels;

// Every cosmetic pattern's period divides 24 pixels: a line starting this
// many periods left of the image shows the phase of one starting at 0.
constexpr int kFarLeft = -24 * 1000000;

std::vector<COLORREF> Drawn(UINT style, const std::vector<CPoint>& path) {
  CImageDC image(120, 40);
  CPen pen(static_cast<int>(style), 1, RGB(0, 0, 0));
  CSelectGuard<CPen> guard(image, &pen);
  image.SetBkMode(OPAQUE);
  image.SetBkColor(RGB(255, 255, 0));
  image.Polyline(path.data(), static_cast<int>(path.size()));
  return Pixels(image);
}

TEST(DashedLines, AFarLongerLineShowsTheDashesOfItsVisiblePartInPlace) {
  for (UINT style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
    SCOPED_TRACE(style);
    const std::vector<COLORREF> near = Drawn(style, {CPoint(0, 10), CPoint(120, 10), CPoint(120, 30)});
    EXPECT_EQ(Drawn(style, {CPoint(kFarLeft, 10), CPoint(120, 10), CPoint(120, 30)}), near);
    // Past the image, too: the end beyond it changes nothing shown.
    EXPECT_EQ(Drawn(style, {CPoint(0, 10), CPoint(120, 10), CPoint(120, 30), CPoint(120, -kFarLeft)}),
              Drawn(style, {CPoint(0, 10), CPoint(120, 10), CPoint(120, 40)}));
  }
}

}  // namespace
