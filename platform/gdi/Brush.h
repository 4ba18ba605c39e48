#pragma once
#include <memory>

#include "platform/core/GdiRecords.h"
#include "platform/gdi/Bitmap.h"

// What a context needs of a brush; copied into the context when selected.
struct BrushDesc {
  UINT style = BS_SOLID;  // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
  COLORREF color = 0xFFFFFF;
  int hatch = 0;          // HS_*
  std::shared_ptr<const BitmapPixels> pattern;  // a copy taken at creation
  bool operator==(const BrushDesc& o) const {
    return style == o.style && color == o.color && hatch == o.hatch && pattern == o.pattern;
  }
  bool IsNull() const { return style == BS_NULL; }
};

class CBrush : public CGdiObject {
 public:
  CBrush() : CGdiObject(GdiObjectType::Brush) {}
  explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }

  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int index, COLORREF color);
  BOOL CreatePatternBrush(CBitmap* bitmap);
  BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
  int GetLogBrush(LOGBRUSH* logBrush) const;

  const BrushDesc& Desc() const { return m_desc; }
  void SetDesc(const BrushDesc& desc) { m_desc = desc; }

 protected:
  void ReleaseContents() override { m_desc.pattern.reset(); }

 private:
  BrushDesc m_desc;
};
