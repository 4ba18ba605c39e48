// The desktop program as a user starts it: "corvane-gui demo.vok" opens the
// plot of the demo well, built from the shipped templates, and its view
// paints the plot the command draws: the well's title, its tracks with their
// heads and grids and the depth column, pixel for pixel.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>

#include "HostTestSupport.h"
#include "ProcessWindow.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TestTempDir.h"

namespace hosttest {
namespace {

bool Near(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by, int tolerance) {
  return std::abs(a.GetRed(ax, ay) - b.GetRed(bx, by)) <= tolerance &&
         std::abs(a.GetGreen(ax, ay) - b.GetGreen(bx, by)) <= tolerance &&
         std::abs(a.GetBlue(ax, ay) - b.GetBlue(bx, by)) <= tolerance;
}

bool Dark(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

// Where the picture's top-left area shows on the screen image, if it does:
// the first offset at which its dark pixels (lines and text) match; the
// whole area is compared afterwards.
std::optional<wxPoint> Find(const wxImage& screen, const wxImage& picture, const wxSize& area) {
  std::vector<wxPoint> probes;
  for (int y = 0; y < area.y && probes.size() < 400; y += 3)
    for (int x = 0; x < area.x && probes.size() < 400; x += 3)
      if (Dark(picture, x, y)) probes.push_back({x, y});
  if (probes.size() < 50) return std::nullopt;
  for (int dy = 0; dy + area.y <= screen.GetHeight(); ++dy) {
    for (int dx = 0; dx + area.x <= screen.GetWidth(); ++dx) {
      bool all = true;
      for (const wxPoint& p : probes) {
        if (!Near(screen, dx + p.x, dy + p.y, picture, p.x, p.y, 48)) {
          all = false;
          break;
        }
      }
      if (all) return wxPoint(dx, dy);
    }
  }
  return std::nullopt;
}

// Share of the area's pixels that differ by more than the tolerance.
double Differing(const wxImage& screen, wxPoint at, const wxImage& picture, const wxSize& area) {
  long differing = 0;
  for (int y = 0; y < area.y; ++y)
    for (int x = 0; x < area.x; ++x) differing += !Near(screen, at.x + x, at.y + y, picture, x, y, 24);
  return static_cast<double>(differing) / (static_cast<double>(area.x) * area.y);
}

// Runs "corvane-gui FILE" until its window shows the picture's top-left
// area (or the time is up) and answers the share of that area that differs;
// the screen is kept for a person to look at.
double ShownDifference(const std::string& file, const wxImage& picture, const wxSize& area,
                       const std::string& config, const std::string& screenshot) {
  TestProcess desktop({CORVANE_GUI_PROGRAM, file}, config);
  EXPECT_TRUE(desktop.Started());
  wxImage screen;
  std::optional<wxPoint> at;
  WaitFor(
      [&] {
        if (desktop.WaitForExit(std::chrono::milliseconds(0))) return true;  // it ended: nothing more to see
        const std::optional<wxRect> window = ShownWindowOf(desktop.Pid());
        if (!window) return false;
        screen = CaptureScreen(*window);
        at = screen.IsOk() ? Find(screen, picture, area) : std::nullopt;
        return at.has_value();
      },
      std::chrono::seconds(60));
  if (screen.IsOk()) screen.SaveFile(std::string(CORVANE_SCREENSHOT_DIR) + "/" + screenshot, wxBITMAP_TYPE_PNG);
  if (!at) {
    ADD_FAILURE() << file << ": the window never showed the plot"
                  << (desktop.WaitForExit(std::chrono::milliseconds(0)) ? " (the program ended)" : "");
    return 1.0;
  }
  return Differing(screen, *at, picture, area);
}

TEST(DesktopProgramTest, OpensTheDemoFromTheCommandLineAndPaintsItsTracks) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(DisplayReady()) << "Xvfb or the toolkit did not start";
  TestTempDir temp{"corvane-desktop"};
  const std::string config = temp.Folder("config");
  // The demo well and the picture the command draws of its plot (96 dpi, as the screen).
  TestProcess demo({CORVANE_CLI_PROGRAM, "demo", temp.Path()}, config);
  ASSERT_TRUE(demo.Started());
  ASSERT_TRUE(demo.WaitForExit(std::chrono::seconds(60)));
  ASSERT_EQ(demo.ExitCode(), 0);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  wxImage picture;
  {
    wxLogNull quiet;  // a failed load is this test's failure, not a dialog
    ASSERT_TRUE(picture.LoadFile(temp.File("demo.png"), wxBITMAP_TYPE_PNG));
  }
  // The well's title, the track heads and the first metres of the tracks.
  const wxSize area(std::min(picture.GetWidth(), 500), std::min(picture.GetHeight(), 300));

  // The data file's plot, built from the shipped templates.
  EXPECT_LT(ShownDifference(temp.File("demo.vok"), picture, area, config, "hosts-desktop-demo.png"), 0.01);
  // The same plot saved as a plot document.
  TestProcess save({CORVANE_CLI_PROGRAM, "save", temp.File("demo.vok")}, config);
  ASSERT_TRUE(save.WaitForExit(std::chrono::seconds(60)));
  ASSERT_EQ(save.ExitCode(), 0);
  EXPECT_LT(ShownDifference(temp.File("demo.cvf"), picture, area, config, "hosts-desktop-demo-cvf.png"), 0.01);
}

}  // namespace
}  // namespace hosttest
