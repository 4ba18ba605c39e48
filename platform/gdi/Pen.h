#pragma once
#include <memory>

#include "platform/core/GdiRecords.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

class CBrush;

// What a context needs of a pen; copied into the context when selected.
struct PenDesc {
  bool geometric = false;  // ExtCreatePen with PS_GEOMETRIC
  bool extended = false;   // made by ExtCreatePen (a cosmetic one is one pixel wide)
  UINT style = PS_SOLID;   // PS_SOLID .. PS_INSIDEFRAME
  UINT endCap = PS_ENDCAP_ROUND;
  UINT join = PS_JOIN_ROUND;
  int width = 1;           // logical units; 0 is one device pixel
  COLORREF color = 0;
  LOGBRUSH brush;          // brush of a geometric pen
  // The pattern of a geometric pen made from a pattern brush; a geometric
  // pen with a hatched or pattern brush paints its strokes with that brush.
  std::shared_ptr<const BitmapPixels> pattern;
  bool operator==(const PenDesc&) const = default;
  bool IsNull() const { return style == PS_NULL; }
};

class CPen : public CGdiObject {
 public:
  CPen() : CGdiObject(GdiObjectType::Pen) {}
  CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }

  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* logPen);
  // Geometric or cosmetic pen with end cap and join in the style bits.
  // A BS_PATTERN LOGBRUSH carries no bitmap here: pass the pattern brush itself.
  BOOL ExtCreatePen(DWORD penStyle, DWORD width, const LOGBRUSH* brush);
  BOOL ExtCreatePen(DWORD penStyle, DWORD width, const CBrush* brush);
  BOOL CreatePen(int penStyle, int width, const LOGBRUSH* brush) {
    return ExtCreatePen(static_cast<DWORD>(penStyle), static_cast<DWORD>(width), brush);
  }
  int GetLogPen(LOGPEN* logPen) const;

  const PenDesc& Desc() const { return m_desc; }
  void SetDesc(const PenDesc& desc) { m_desc = desc; }

 private:
  PenDesc m_desc;
};
