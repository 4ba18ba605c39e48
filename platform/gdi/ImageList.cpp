/*
 * Cuts bitmaps and icons into equally sized images with per-pixel opacity, and runs the single
 * image drag of the process. Each Add builds one opaque flag per source pixel and leaves the
 * cutting and appending to AddImages, which needs a created list. BeginDrag copies an image out of
 * a list into g_drag; from then on the static drag functions work on that state alone and report
 * each change to the host, if one is set.
 */
#include "platform/gdi/ImageList.h"

#include <algorithm>

#include "platform/core/ResourceRegistry.h"

namespace {

ImageDragState g_drag;
IImageDragHost* g_dragHost = nullptr;

void DragChanged() {
  if (g_dragHost) g_dragHost->DragChanged(g_drag);
}

bool Usable(const CBitmap* bitmap) { return bitmap && bitmap->IsCreated() && bitmap->Pixels(); }

}  // namespace

void AfxSetImageDragHost(IImageDragHost* host) { g_dragHost = host; }

// A drag keeps its own copy of the image, so it outlives the list.
CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // A positive width matters later: AddImages divides by it.
  if (cx <= 0 || cy <= 0 || initial < 0 || grow < 0) return FALSE;
  DeleteImageList();
  m_created = true;
  m_flags = flags;
  m_size = CSize(cx, cy);
  // The count is only a hint, so a huge one is capped at 1024 rather than reserving memory for it.
  m_images.reserve(static_cast<size_t>(std::min(initial, 1024)));
  return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
  const UINT flags = ILC_COLOR24 | (mask == CLR_NONE ? 0 : ILC_MASK);
  if (!Create(cx, bitmap.GetBitmapDimension().cy, flags, 0, grow)) return FALSE;
  // Add gives -1 when the bitmap is narrower than one image; the list just created is then taken
  // down so that a failed Create leaves none behind.
  if (Add(&bitmap, mask) < 0) {
    DeleteImageList();
    return FALSE;
  }
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_created) return FALSE;
  m_created = false;
  m_images.clear();
  m_size = CSize();
  m_flags = 0;
  return TRUE;
}

int CImageList::AddImages(const BitmapPixels& pixels, const std::vector<std::uint8_t>& opaque) {
  if (!m_created) return -1;
  // A bitmap 50 wide cut into images 16 wide gives 3; the last 2 columns are dropped.
  const int count = pixels.width / m_size.cx;
  if (count <= 0) return -1;
  const int first = GetImageCount();
  for (int i = 0; i < count; ++i) {
    MaskedImage image;
    image.pixels.width = m_size.cx;
    image.pixels.height = m_size.cy;
    // A bitmap lower than the list's images leaves the remaining rows at zero and, through the
    // flags below, transparent. A higher one is cut off at the bottom.
    image.pixels.pixels.assign(static_cast<size_t>(m_size.cx) * m_size.cy, 0u);
    image.opaque.assign(image.pixels.pixels.size(), 0);
    for (int y = 0; y < std::min(m_size.cy, pixels.height); ++y) {
      for (int x = 0; x < m_size.cx; ++x) {
        // Column 2 of image 1 at width 16 is read from bitmap column 18.
        const size_t from = static_cast<size_t>(y) * pixels.width + static_cast<size_t>(i * m_size.cx + x);
        const size_t to = static_cast<size_t>(y) * m_size.cx + x;
        image.pixels.pixels[to] = pixels.pixels[from] & 0xFFFFFFu;
        image.opaque[to] = opaque[from];
      }
    }
    m_images.push_back(std::move(image));
  }
  return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  if (!Usable(bitmap)) return -1;
  const BitmapPixels& px = *bitmap->Pixels();
  const bool masked = (m_flags & ILC_MASK) != 0 && mask != CLR_NONE;
  const std::uint32_t key = PixelOf(mask);
  std::vector<std::uint8_t> opaque(px.pixels.size(), 1);
  if (masked) {
    // Only the low 24 bits are compared, so the top byte of a stored pixel cannot hide a match.
    for (size_t i = 0; i < px.pixels.size(); ++i) opaque[i] = (px.pixels[i] & 0xFFFFFFu) == key ? 0 : 1;
  }
  return AddImages(px, opaque);
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
  if (!Usable(bitmap)) return -1;
  const BitmapPixels& px = *bitmap->Pixels();
  std::vector<std::uint8_t> opaque(px.pixels.size(), 1);
  if ((m_flags & ILC_MASK) && Usable(mask)) {
    const BitmapPixels& m = *mask->Pixels();
    // Only the area both bitmaps cover is read; pixels beyond a smaller mask stay opaque.
    for (int y = 0; y < std::min(px.height, m.height); ++y) {
      for (int x = 0; x < std::min(px.width, m.width); ++x) {
        opaque[static_cast<size_t>(y) * px.width + x] = m.At(x, y) == 0 ? 1 : 0;
      }
    }
  }
  return AddImages(px, opaque);
}

int CImageList::Add(HICON icon) {
  const MaskedImage* image = IconImage(icon);
  // Equal width makes AddImages cut exactly one image from the icon.
  if (!image || image->pixels.width != m_size.cx) return -1;
  std::vector<std::uint8_t> opaque = image->opaque;
  // A list without a mask has no transparency, so the icon's own is dropped.
  if (!(m_flags & ILC_MASK)) std::fill(opaque.begin(), opaque.end(), 1);
  return AddImages(image->pixels, opaque);
}

BOOL CImageList::Remove(int image) {
  if (!m_created) return FALSE;
  if (image == -1) {
    m_images.clear();
    return TRUE;
  }
  if (image < 0 || image >= GetImageCount()) return FALSE;
  // Images after the removed one move down by one index.
  m_images.erase(m_images.begin() + image);
  return TRUE;
}

const MaskedImage* CImageList::Image(int image) const {
  if (image < 0 || image >= GetImageCount()) return nullptr;
  // Points into the vector, so it holds only until images are added or removed.
  return &m_images[static_cast<size_t>(image)];
}

HICON CImageList::ExtractIcon(int image) const {
  const MaskedImage* found = Image(image);
  return found ? CreateIconFromImage(*found) : nullptr;
}

BOOL CImageList::BeginDrag(int image, CPoint hotSpot) {
  const MaskedImage* found = Image(image);
  // A running drag is not replaced; EndDrag has to come first.
  if (!found || g_drag.active) return FALSE;
  // Starting from a fresh state leaves the image hidden, with no lock window, until DragEnter.
  g_drag = ImageDragState{};
  g_drag.active = true;
  g_drag.image = *found;
  g_drag.hotSpot = hotSpot;
  DragChanged();
  return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point) {
  if (!g_drag.active) return FALSE;
  g_drag.lockWindow = lock;
  g_drag.position = point;
  g_drag.shown = true;
  DragChanged();
  return TRUE;
}

BOOL CImageList::DragMove(CPoint point) {
  if (!g_drag.active) return FALSE;
  g_drag.position = point;
  DragChanged();
  return TRUE;
}

BOOL CImageList::DragLeave(CWnd* lock) {
  // Only the window given to DragEnter can hide the image this way. The drag stays active and can
  // be shown again.
  if (!g_drag.active || lock != g_drag.lockWindow) return FALSE;
  g_drag.shown = false;
  DragChanged();
  return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
  if (!g_drag.active) return FALSE;
  g_drag.shown = show != FALSE;
  DragChanged();
  return TRUE;
}

void CImageList::EndDrag() {
  if (!g_drag.active) return;
  // Reset before reporting, so the host sees an inactive drag and no window pointer stays behind.
  g_drag = ImageDragState{};
  DragChanged();
}

const ImageDragState& CImageList::DragState() { return g_drag; }
