#pragma once
// CImageList: equally sized images with transparency, cut from bitmaps, for
// toolbar-like buttons and drag images. Only one image drags at a time, as
// on the framework's screen, so the drag functions are static.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageDragHost.h"

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILC_COLORDDB = 0x00FE;
constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;

class CImageList {
 public:
  CImageList() = default;
  ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // An empty list of cx x cy images; the initial and grow counts only size storage.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // The images of a bitmap resource, cx wide each; pixels of the mask colour
  // are transparent (CLR_NONE: none is).
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  BOOL DeleteImageList();
  bool IsCreated() const { return m_created; }
  UINT GetFlags() const { return m_flags; }

  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  CSize GetImageSize() const { return m_size; }
  // Cuts the bitmap into images as wide as the list's, left to right (a part
  // narrower than an image is left out), and appends them. With ILC_MASK the
  // pixels of the mask colour are transparent; in the mask bitmap, white
  // marks transparent pixels. Gives the index of the first image, or -1.
  int Add(CBitmap* bitmap, COLORREF mask);
  int Add(CBitmap* bitmap, CBitmap* mask);
  int Add(HICON icon);
  // One image, or every image for -1.
  BOOL Remove(int image);
  const MaskedImage* Image(int image) const;
  // A new icon of the image (the caller destroys it), nullptr for no such image.
  HICON ExtractIcon(int image) const;

  // Dragging one of the images, with the hot spot at the drag position.
  BOOL BeginDrag(int image, CPoint hotSpot);
  // Shows the drag image at point, relative to the lock window's top-left
  // corner (the screen when lock is nullptr).
  static BOOL DragEnter(CWnd* lock, CPoint point);
  static BOOL DragMove(CPoint point);
  static BOOL DragLeave(CWnd* lock);
  static BOOL DragShowNolock(BOOL show);
  static void EndDrag();
  static const ImageDragState& DragState();

 private:
  int AddImages(const BitmapPixels& pixels, const std::vector<std::uint8_t>& opaque);

  bool m_created = false;
  UINT m_flags = 0;
  CSize m_size;
  std::vector<MaskedImage> m_images;
};
