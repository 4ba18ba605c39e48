#pragma once
#include <memory>
#include <string>

#include "render/CairoDC.h"

// A raster context on an image in memory (device pixels at a chosen
// resolution), written out as PNG. As a memory context it draws into the
// bitmap selected into it.
class CImageDC : public CCairoDC {
 public:
  // A white image of width x height pixels at dpi dots per inch.
  CImageDC(int width, int height, int dpi = 96, DcKind kind = DcKind::Screen);
  // An antialiased image looks smoother; an aliased one lights whole pixels as GDI does.
  void SetAntialias(bool on) { CCairoDC::SetAntialias(on); }
  std::unique_ptr<CDC> CreateCompatibleDC() override;

  // False when the image could not be made (a size beyond what Cairo takes).
  bool IsOk() const;
  // Every byte checked, the file flushed to the disk and closed; false
  // (the system's reason in error, when given) when any of it failed.
  bool WritePng(const std::string& path, std::string* error = nullptr) const;
  COLORREF GetPixel(int x, int y) const;
  int Width() const { return DeviceSize().cx; }
  int Height() const { return DeviceSize().cy; }

 protected:
  // A memory context: 1 x 1 black until a bitmap is selected.
  struct MemoryTag {};
  CImageDC(MemoryTag, int dpi);
  void BitmapSelected(CBitmap* bitmap) override;

 private:
  std::shared_ptr<BitmapPixels> m_bound;
};
