/*
 * Checks cutting bitmaps into images, masking them, extracting icons and dragging an image. The
 * tests build strips of known colours, put them into a list from a resource or a bitmap, and read
 * single pixels back to see where the cuts and the transparent pixels fall. The drag runs through
 * static calls once it has begun, and it reports its changes to a host that the test installs
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/ResourceRegistry.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/Button.h"

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FFu;

// A strip of width x height pixels: image i is filled with colour i + 1,
// its top-left pixel in the mask colour.
BitmapPixels Strip(int imageWidth, int images, int height) {
  BitmapPixels px;
  px.width = imageWidth * images;
  px.height = height;
  px.pixels.resize(static_cast<size_t>(px.width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      const bool corner = x % imageWidth == 0 && y == 0;
      // Colours start at 1, so a filled pixel never reads as 0. With images 14 wide, x = 15 gives
      // 15 / 14 + 1 = 2, the colour of the second image.
      px.pixels[static_cast<size_t>(y) * px.width + x] = corner ? kMagenta : static_cast<std::uint32_t>(x / imageWidth + 1);
    }
  }
  return px;
}

// The drag, its host and the resource registry are shared by the whole process, so they are
// cleared after each test, also when a failed ASSERT ended the body early.
class ImageListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CImageList::EndDrag();
    AfxSetImageDragHost(nullptr);
    ResourceRegistry::Instance().Reset();
  }
};

// Button icons come from a bitmap resource of images 14 wide with magenta as the mask colour.
TEST_F(ImageListTest, ImagesCutFromABitmapResourceWithAMaskColour) {
  ResourceRegistry::Instance().Add(0, ResourceType::Bitmap, 5608, Strip(14, 3, 14));
  CImageList list;
  // The strip is 3 * 14 = 42 pixels wide, so cutting at 14 gives 3 images.
  ASSERT_TRUE(list.Create(5608, 14, 1, RGB(255, 0, 255)));
  EXPECT_EQ(list.GetImageCount(), 3);
  EXPECT_EQ(list.GetImageSize(), CSize(14, 14));
  for (int i = 0; i < 3; ++i) {
    const MaskedImage* image = list.Image(i);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->IsOpaque(0, 0)) << i;
    EXPECT_TRUE(image->IsOpaque(1, 0)) << i;
    EXPECT_EQ(image->pixels.At(5, 5), static_cast<std::uint32_t>(i + 1)) << i;
  }
  HICON icon = list.ExtractIcon(2);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(*IconImage(icon), *list.Image(2));
  CButton button;  // icon push buttons take the extracted icons
  button.SetIcon(icon);
  // Compares addresses, not pixels: the button must hand back the very same icon.
  EXPECT_EQ(IconImage(button.GetIcon()), IconImage(icon));
  // The button lets go of the icon before its handle is destroyed.
  button.SetIcon(nullptr);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_EQ(list.ExtractIcon(3), nullptr);

  CImageList missing;
  EXPECT_FALSE(missing.Create(5999, 14, 1, RGB(255, 0, 255)));
  EXPECT_FALSE(missing.IsCreated());
}

TEST_F(ImageListTest, AddCutsWholeImagesAndMasksOnlyWithIlcMask) {
  struct Case {
    const char* what;
    UINT flags;
    int bitmapWidth;
    int expectedFirst;
    int expectedCount;
    bool cornerOpaque;
  };
  const std::vector<Case> cases = {
      {"masked, two images", ILC_MASK | ILC_COLOR24, 20, 0, 2, false},
      {"unmasked", ILC_COLOR24, 20, 0, 2, true},
      {"a part left over", ILC_MASK | ILC_COLOR24, 25, 0, 2, false},
      {"narrower than an image", ILC_MASK | ILC_COLOR24, 9, -1, 0, false},
  };
  for (const Case& c : cases) {
    CImageList list;
    ASSERT_TRUE(list.Create(10, 4, c.flags, 1, 1));
    BitmapPixels px = Strip(1, c.bitmapWidth, 4);
    // A strip of one-pixel images has its whole top row in magenta. Column 0 is overwritten and
    // its first pixel then set back, so (0, 0) holds the mask colour and the pixels below it do
    // not.
    for (int y = 0; y < 4; ++y) px.pixels[static_cast<size_t>(y) * px.width] = 0x123456u;
    px.pixels[0] = kMagenta;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(px.width, px.height, 1, 32, nullptr));
    *bitmap.Pixels() = px;
    // Add returns the index of the first new image, or -1 if none was cut: 25 / 10 gives 2 whole
    // images and drops 5 columns, while 9 / 10 gives none.
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 0, 255)), c.expectedFirst) << c.what;
    EXPECT_EQ(list.GetImageCount(), c.expectedCount) << c.what;
    if (c.expectedCount > 0) {
      EXPECT_EQ(list.Image(0)->IsOpaque(0, 0), c.cornerOpaque) << c.what;
    }
  }
  CImageList uncreated;
  CBitmap any;
  any.CreateBitmap(10, 4, 1, 32, nullptr);
  EXPECT_EQ(uncreated.Add(&any, RGB(255, 255, 255)), -1);
  EXPECT_FALSE(uncreated.Create(0, 4, ILC_MASK, 1, 1));
}

TEST_F(ImageListTest, MaskBitmapMarksTransparentPixelsInWhite) {
  CImageList list;
  ASSERT_TRUE(list.Create(2, 1, ILC_MASK | ILC_COLOR32, 1, 1));
  // The bytes run blue, green, red, unused, so 1, 2, 3 reads back as 0x030201.
  const unsigned char colour[8] = {1, 2, 3, 0, 4, 5, 6, 0};
  CBitmap image;
  ASSERT_TRUE(image.CreateBitmap(2, 1, 1, 32, colour));
  const unsigned char maskBits[2] = {0x40, 0x00};  // black, white
  CBitmap mask;
  ASSERT_TRUE(mask.CreateBitmap(2, 1, 1, 1, maskBits));
  EXPECT_EQ(list.Add(&image, &mask), 0);
  EXPECT_TRUE(list.Image(0)->IsOpaque(0, 0));
  EXPECT_FALSE(list.Image(0)->IsOpaque(1, 0));
  EXPECT_EQ(list.Image(0)->pixels.At(0, 0), 0x030201u);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_FALSE(list.Remove(0));
}

// The text drag: begin with the hot spot, enter at a screen point (shown at
// once), move, end; the list may be deleted while the drag goes on.
TEST_F(ImageListTest, DragShowsMovesAndEndsThroughTheHost) {
  struct RecordingHost : IImageDragHost {
    std::vector<ImageDragState> changes;
    // Keeps a copy per call, so the steps can still be compared after the drag has ended.
    void DragChanged(const ImageDragState& state) override { changes.push_back(state); }
  } host;
  AfxSetImageDragHost(&host);
  auto list = std::make_unique<CImageList>();
  ASSERT_TRUE(list->Create(30, 12, ILC_MASK | ILC_COLOR24, 1, 1));
  CBitmap text;
  ASSERT_TRUE(text.CreateBitmap(30, 12, 1, 32, nullptr));
  ASSERT_EQ(list->Add(&text, RGB(255, 255, 255)), 0);

  EXPECT_FALSE(CImageList::DragEnter(nullptr, CPoint(1, 1)));  // nothing begun
  EXPECT_FALSE(list->BeginDrag(1, CPoint(0, 20)));
  ASSERT_TRUE(list->BeginDrag(0, CPoint(0, 20)));
  EXPECT_FALSE(list->BeginDrag(0, CPoint(0, 20)));  // one drag at a time
  EXPECT_TRUE(CImageList::DragEnter(nullptr, CPoint(300, 200)));
  list.reset();
  EXPECT_TRUE(CImageList::DragMove(CPoint(310, 240)));
  const ImageDragState& state = CImageList::DragState();
  EXPECT_TRUE(state.active);
  EXPECT_TRUE(state.shown);
  // Position minus hot spot: (310 - 0, 240 - 20).
  EXPECT_EQ(state.ImageTopLeft(), CPoint(310, 220));
  // Still readable after the list was deleted, so the drag holds the image itself.
  EXPECT_EQ(state.image.pixels.width, 30);
  CImageList::EndDrag();
  EXPECT_FALSE(CImageList::DragState().active);
  EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));

  // Refused calls are not reported: the early DragEnter, the two failed BeginDrag calls and the
  // last DragMove add nothing to the four.
  ASSERT_EQ(host.changes.size(), 4u);  // begun, entered, moved, ended
  EXPECT_FALSE(host.changes[0].shown);
  EXPECT_TRUE(host.changes[1].shown);
  EXPECT_EQ(host.changes[1].position, CPoint(300, 200));
  EXPECT_EQ(host.changes[2].position, CPoint(310, 240));
  EXPECT_FALSE(host.changes[3].active);
}

}  // namespace
