/*
 * Fills a brush description for each supported style and marks the brush created. Contexts copy
 * that description on selection, so creating the brush anew reaches a context only after it is
 * selected again.
 */
#include "platform/gdi/Brush.h"

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  m_desc = BrushDesc{BS_SOLID, color, 0, nullptr};
  MarkCreated();
  return TRUE;
}

BOOL CBrush::CreateHatchBrush(int index, COLORREF color) {
  // The hatch styles form one continuous range, so two comparisons reject every unknown index.
  if (index < HS_HORIZONTAL || index > HS_DIAGCROSS) return FALSE;
  m_desc = BrushDesc{BS_HATCHED, color, index, nullptr};
  MarkCreated();
  return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  if (!bitmap || !bitmap->Pixels()) return FALSE;
  // The brush keeps its own copy, so the bitmap may be deleted afterwards.
  m_desc = BrushDesc{BS_PATTERN, 0, 0, std::make_shared<const BitmapPixels>(*bitmap->Pixels())};
  MarkCreated();
  return TRUE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
  if (!logBrush) return FALSE;
  switch (logBrush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(logBrush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(logBrush->lbHatch), logBrush->lbColor);
    case BS_NULL:
      m_desc = BrushDesc{BS_NULL, 0, 0, nullptr};
      MarkCreated();
      return TRUE;
    // Pattern brushes are not made through this route; they need a CBitmap and so go through
    // CreatePatternBrush.
    default: return FALSE;
  }
}

// Returns the bytes filled in, or 0 for a null target or a brush not yet created.
int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
  if (!logBrush || !IsCreated()) return 0;
  logBrush->lbStyle = m_desc.style;
  logBrush->lbColor = m_desc.color;
  logBrush->lbHatch = static_cast<UINT_PTR>(m_desc.hatch);
  return static_cast<int>(sizeof(LOGBRUSH));
}
