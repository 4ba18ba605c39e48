// The view paints through the Cairo image context onto its window: what the
// screen shows matches the PNG backend's image of the same scene.
#include <wx/window.h>

#include "HostTestSupport.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "hosts/gui/host/WindowCanvas.h"
#include "platform/ui/WindowDC.h"
#include "render/ImageDC.h"

namespace hosttest {
namespace {

using ViewPaintTest = HostTest;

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
  auto* canvas = dynamic_cast<CWindowCanvas*>(WidgetOf(view));
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return canvas->IsShownOnScreen() && canvas->BackBuffer() != nullptr; }));
  Pump(300);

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
