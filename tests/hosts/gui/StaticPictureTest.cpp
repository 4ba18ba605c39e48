// A picture static (SS_BITMAP) shows its bitmap's pixels on the screen,
// centred and unscaled, and follows a bitmap set at run time.
#include <wx/dialog.h>
#include <wx/image.h>

#include <cstdint>
#include <functional>
#include <string>

#include "HostTestSupport.h"
#include "hosts/gui/host/GuiDialogRunner.h"
#include "hosts/gui/host/ScreenCapture.h"
#include "module/objects/track/TrackResourceIds.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"

namespace hosttest {
namespace {

constexpr UINT IDD_PICTURES = 420;
constexpr UINT IDB_HALVES = 421;    // 24 x 16: red left half, blue right half
constexpr UINT IDB_QUARTERS = 422;  // 400 x 300: red, blue / green, yellow quarters
enum : UINT { IDC_SMALL = 1201, IDC_LARGE };

// Packed as red, green, blue from the high byte down, the form in which the tests compare them
// with PixelAt.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00;

// Fills the pixels row by row from the top, left to right within a row, so the pixel at x, y lands
// at index y * width + x.
BitmapPixels Pixels(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
  BitmapPixels px;
  px.width = width;
  px.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) px.pixels.push_back(colour(x, y));
  return px;
}

DialogControlTemplate Control(const char* cls, const char* text, UINT id, DWORD style, CRect rect) {
  return DialogControlTemplate{cls, text, id, style | WS_VISIBLE, rect, 0};
}

// Must run before a test opens IDD_PICTURES, since the dialog and both bitmaps are found by their
// numbers.
void RegisterPictures() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  registry.Add(0, ResourceType::Bitmap, IDB_HALVES, Pixels(24, 16, [](int x, int) { return x < 12 ? kRed : kBlue; }));
  registry.Add(0, ResourceType::Bitmap, IDB_QUARTERS, Pixels(400, 300, [](int x, int y) {
                 return y < 150 ? (x < 200 ? kRed : kBlue) : (x < 200 ? kGreen : kYellow);
               }));
  DialogTemplate dialog;
  dialog.caption = "Pictures";
  dialog.rect = CRect(0, 0, 200, 80);
  // The texts "#421" and "#422" name IDB_HALVES and IDB_QUARTERS by number, so text and constant
  // must change together. The first control is meant to be larger than its picture and the second
  // smaller, which gives one case for centring and one for cutting.
  dialog.controls = {
      Control("Static", "#421", IDC_SMALL, SS_BITMAP, CRect(8, 8, 68, 48)),
      Control("Static", "#422", IDC_LARGE, SS_BITMAP, CRect(80, 8, 120, 38)),
      Control("Button", "OK", IDOK, BS_DEFPUSHBUTTON, CRect(140, 60, 190, 74)),
  };
  registry.Add(0, ResourceType::Dialog, IDD_PICTURES, dialog);
}

class StaticPictureTest : public HostTest {
 protected:
  // Runs the dialog, hands the open dialog to the script, then closes it.
  void Run(CDialog& dialog, const std::function<void()>& script) {
    // DoModal holds the dialog open while the script runs, so pictures have to be taken inside the
    // script; the tests check them after Run returns.
    const bool scripted = RunScripted([&] { dialog.DoModal(); },
                                      [&] {
                                        Pump(100);
                                        script();
                                      });
    EXPECT_TRUE(scripted) << "the dialog never showed";
  }

  // Lets pending paints reach the screen before the capture. A control without a widget gives an
  // empty image, which the tests catch with IsOk.
  wxImage Shot(CWnd* control) {
    Pump(100);
    SyncDisplay();
    wxWindow* widget = WidgetOf(control);
    return widget ? CaptureWindow(widget) : wxImage();
  }
};

TEST_F(StaticPictureTest, TemplatePicturesShowCentredAndUnscaled) {
  RegisterPictures();
  CDialog dialog(IDD_PICTURES);
  wxImage small, large;
  Run(dialog, [&] {
    small = Shot(dialog.GetDlgItem(IDC_SMALL));
    large = Shot(dialog.GetDlgItem(IDC_LARGE));
  });
  ASSERT_TRUE(small.IsOk() && large.IsOk());

  // The small picture sits in the middle of a larger control, on the dialog's background.
  const int w = small.GetWidth(), h = small.GetHeight();
  // At least five spare pixels each way keep the probes just outside the picture within the
  // control: a width of 29 gives left = 2, so left - 1 is 1 and left + 24 is 26.
  ASSERT_GT(w, 24 + 4);
  ASSERT_GT(h, 16 + 4);
  // For a control 60 wide, left is 18: red covers columns 18 to 29 and blue 30 to 41. An odd spare
  // pixel goes to the right or the bottom.
  const int left = (w - 24) / 2, top = (h - 16) / 2;
  EXPECT_EQ(PixelAt(small, left, top), kRed);
  EXPECT_EQ(PixelAt(small, left + 11, top + 15), kRed);
  EXPECT_EQ(PixelAt(small, left + 12, top), kBlue);
  EXPECT_EQ(PixelAt(small, left + 23, top + 15), kBlue);
  // One pixel beyond each of the four edges, then two corners of the control; a stretched or
  // shifted picture would colour one of them.
  for (const auto& [x, y] : {std::pair{left - 1, top}, {left + 24, top + 15}, {left, top - 1}, {left + 23, top + 16},
                             {0, 0}, {w - 1, h - 1}}) {
    EXPECT_NE(PixelAt(small, x, y), kRed) << x << "," << y;
    EXPECT_NE(PixelAt(small, x, y), kBlue) << x << "," << y;
  }

  // The large one is cut at the control's edges around its middle, not shrunk.
  const int cx = large.GetWidth() / 2, cy = large.GetHeight() / 2;
  EXPECT_EQ(PixelAt(large, cx - 4, cy - 4), kRed);
  EXPECT_EQ(PixelAt(large, cx + 4, cy - 4), kBlue);
  EXPECT_EQ(PixelAt(large, cx - 4, cy + 4), kGreen);
  EXPECT_EQ(PixelAt(large, cx + 4, cy + 4), kYellow);
  EXPECT_EQ(PixelAt(large, 0, 0), kRed);
  EXPECT_EQ(PixelAt(large, large.GetWidth() - 1, large.GetHeight() - 1), kYellow);
}

TEST_F(StaticPictureTest, ABitmapSetAtRunTimeReplacesThePicture) {
  RegisterPictures();
  CDialog dialog(IDD_PICTURES);
  const std::uint32_t green[4] = {kGreen, kGreen, kGreen, kGreen};  // little-endian: blue, green, red, unused
  CBitmap replacement;
  // Two by two pixels in one plane of 32 bits, so each value of the array is one pixel.
  ASSERT_TRUE(replacement.CreateBitmap(2, 2, 1, 32, green));
  wxImage before, after, cleared;
  Run(dialog, [&] {
    auto* picture = static_cast<CStatic*>(dialog.GetDlgItem(IDC_SMALL));
    before = Shot(picture);
    // The bitmap is declared outside the script, so its handle stays valid while the control shows
    // it.
    picture->SetBitmap(replacement.GetSafeHandle());
    after = Shot(picture);
    picture->SetBitmap(nullptr);
    cleared = Shot(picture);
  });
  ASSERT_TRUE(before.IsOk() && after.IsOk() && cleared.IsOk());
  // The left edge of the centred 2 x 2 picture. It equals the old picture's left edge plus 11, so
  // cx - 6 is column 5 of the old red half and lies outside the new picture.
  const int cx = (after.GetWidth() - 2) / 2, cy = (after.GetHeight() - 2) / 2;
  EXPECT_EQ(PixelAt(before, cx - 6, cy), kRed);
  EXPECT_EQ(PixelAt(after, cx, cy), kGreen);
  EXPECT_EQ(PixelAt(after, cx + 1, cy + 1), kGreen);
  EXPECT_NE(PixelAt(after, cx - 6, cy), kRed) << "the old picture is gone";
  // The first column right of the new picture; green here would mean it was stretched.
  EXPECT_NE(PixelAt(after, cx + 2, cy), kGreen);
  // Without a bitmap the control shows its background only.
  EXPECT_EQ(PixelAt(cleared, cx, cy), PixelAt(cleared, 0, 0));
}

// The module's width dialog shows its track picture.
TEST_F(StaticPictureTest, TheWidthDialogShowsItsTrackPicture) {
  RegisterModuleResources();
  CDialog dialog(IDD_WIDTH_SET);
  wxImage shot, whole;
  Run(dialog, [&] {
    // The low five bits of a static's style hold its kind, so the mask drops the other style bits
    // before the comparison. With several matches the last one is kept; with none, shot stays
    // empty and the assertion below stops the test.
    for (CWnd* child : dialog.Children())
      if ((child->GetStyle() & 0x1F) == SS_BITMAP) shot = Shot(child);
    whole = CaptureWindow(CGuiDialogRunner::Instance()->Running(), false);
  });
  ASSERT_TRUE(shot.IsOk());
  // For a person to look at.
  if (whole.IsOk()) whole.SaveFile(ScreenshotPath("hosts-width-dialog.png"), wxBITMAP_TYPE_PNG);
  // The colours are compared exactly, so a blended pixel counts for none of them. The lower bounds
  // below ask for enough of each colour without fixing the drawing's shape.
  const std::uint32_t ink = 0x000000, band = 0xC0C0C0, arrow = 0x0000FF;
  int inks = 0, bands = 0, arrows = 0;
  for (int y = 0; y < shot.GetHeight(); ++y) {
    for (int x = 0; x < shot.GetWidth(); ++x) {
      const std::uint32_t c = PixelAt(shot, x, y);
      inks += c == ink;
      bands += c == band;
      arrows += c == arrow;
    }
  }
  EXPECT_GT(inks, 100);
  EXPECT_GT(bands, 100);
  EXPECT_GT(arrows, 20);
}

}  // namespace
}  // namespace hosttest
