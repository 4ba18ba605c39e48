// The view paints through the Cairo image context onto its window: what the
// screen shows matches the PNG backend's image of the same scene.
#include <cstdlib>

#include <wx/window.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/ui/WindowDC.h"
#include "render/ImageDC.h"

namespace hosttest {
namespace {

class ViewPaintTest : public HostTest {
 protected:
  // The view's window once it shows its first paint; nullptr when it does not.
  CWindowCanvas* ShownCanvas(CSceneView* view) {
    auto* canvas = dynamic_cast<CWindowCanvas*>(WidgetOf(view));
    if (!canvas || !PumpUntil([&] { return canvas->IsShownOnScreen() && canvas->BackBuffer() != nullptr; }))
      return nullptr;
    Pump(300);
    return canvas;
  }
};

wxImage ToImage(const CImageDC& dc) {
  wxImage image(dc.Width(), dc.Height(), false);
  for (int y = 0; y < dc.Height(); ++y) {
    for (int x = 0; x < dc.Width(); ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      image.SetRGB(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  return image;
}

// The scene as the PNG backend draws it for a view window of this size.
wxImage PngBackendImage(CSceneView* view, wxSize size) {
  CImageDC dc(size.x, size.y, AfxScreenLogPixels());
  view->OnPrepareDC(&dc);
  view->OnDraw(&dc);
  return ToImage(dc);
}

TEST_F(ViewPaintTest, ScreenShowsWhatThePngBackendDraws) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  CWindowCanvas* canvas = ShownCanvas(view);
  ASSERT_NE(canvas, nullptr);

  const wxImage screen = CaptureWindow(canvas);
  ASSERT_TRUE(screen.IsOk());
  const wxImage expected = PngBackendImage(view, canvas->GetClientSize());
  screen.SaveFile(ScreenshotPath("hosts-view-screen.png"), wxBITMAP_TYPE_PNG);
  expected.SaveFile(ScreenshotPath("hosts-view-png-backend.png"), wxBITMAP_TYPE_PNG);
  EXPECT_LT(DifferingShare(screen, expected, 24), 0.01);
  // The scene is on the screen at all: the blue of the rectangle's inside.
  EXPECT_EQ(screen.GetRed(100, 70), 40);
  EXPECT_EQ(screen.GetBlue(100, 70), 200);
}

// GTK lays its overlay scroll bars over the window past the client size the
// view is told; that strip shows paper, never what the window held before.
TEST_F(ViewPaintTest, TheStripUnderTheOverlayScrollBarsShowsPaper) {
  // The other tests keep GTK's classic scroll bars; people get the overlay ones.
  unsetenv("GTK_OVERLAY_SCROLLING");
  CSceneView* view = OpenScene();
  setenv("GTK_OVERLAY_SCROLLING", "0", 1);
  ASSERT_NE(view, nullptr);
  CWindowCanvas* canvas = ShownCanvas(view);
  ASSERT_NE(canvas, nullptr);
  const wxSize client = canvas->GetClientSize();
  const wxImage whole = CaptureWindow(canvas, false);
  ASSERT_TRUE(whole.IsOk());
  if (whole.GetWidth() <= client.x) GTEST_SKIP() << "scroll bars take their own room here";
  int dark = 0;
  int seen = 0;
  for (int y = 0; y < client.y; y += 4) {
    for (int x = client.x; x < whole.GetWidth(); ++x) {
      ++seen;
      if (DarkerThan(PixelAt(whole, x, y), 128)) ++dark;
    }
  }
  // The scroll bar's thin slider may be drawn there; the rest is paper.
  EXPECT_LT(dark * 4, seen) << dark << " of " << seen << " pixels dark";
}

TEST_F(ViewPaintTest, AnInvalidatedAreaAloneIsRepaintedClippedToIt) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  CWindowCanvas* canvas = ShownCanvas(view);
  ASSERT_NE(canvas, nullptr);
  const COLORREF before = canvas->BackBuffer()->GetPixel(100, 70);
  ASSERT_EQ(GetBValue(before), 200) << "the scene's blue";

  // The scene changes everywhere, but only a small part of the window is invalidated.
  view->m_wash = RGB(250, 20, 20);
  const int draws = view->m_draws;
  const CRect area(80, 60, 140, 100);
  view->InvalidateRect(&area, TRUE);
  ASSERT_TRUE(PumpUntil([&] { return view->m_draws > draws; }));
  Pump(150);
  EXPECT_EQ(view->m_draws, draws + 1);
  // The view was told its clip box: the area in plot units (100 a 96-pixel inch).
  EXPECT_NEAR(view->m_lastClip.left, 80 * 100 / 96, 2);
  EXPECT_NEAR(view->m_lastClip.top, 60 * 100 / 96, 2);
  EXPECT_NEAR(view->m_lastClip.right, 140 * 100 / 96, 2);
  EXPECT_NEAR(view->m_lastClip.bottom, 100 * 100 / 96, 2);
  const CImageDC* back = canvas->BackBuffer();
  EXPECT_EQ(back->GetPixel(100, 70), RGB(250, 20, 20)) << "inside, repainted";
  EXPECT_NE(back->GetPixel(150, 70), RGB(250, 20, 20)) << "outside, as it was";
  EXPECT_NE(back->GetPixel(100, 110), RGB(250, 20, 20)) << "outside, as it was";
  const wxImage screen = CaptureWindow(canvas);
  ASSERT_TRUE(screen.IsOk());
  EXPECT_EQ(screen.GetRed(100, 70), 250);
  EXPECT_EQ(screen.GetBlue(150, 70), 200) << "the scene's blue, still shown";

  // The whole window, when all of it is invalidated.
  view->Invalidate(TRUE);
  ASSERT_TRUE(PumpUntil([&] { return view->m_draws > draws + 1; }));
  EXPECT_EQ(canvas->BackBuffer()->GetPixel(150, 70), RGB(250, 20, 20));
}

TEST_F(ViewPaintTest, ModelKeepsTheWindowsClientSize) {
  CSceneView* view = OpenScene();
  ASSERT_NE(view, nullptr);
  wxWindow* canvas = WidgetOf(view);
  ASSERT_NE(canvas, nullptr);
  Pump(200);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(client.Width(), canvas->GetClientSize().x);
  EXPECT_EQ(client.Height(), canvas->GetClientSize().y);
}

}  // namespace
}  // namespace hosttest
