/*
 * Builds the pen description that a context copies on selection. CreatePen makes simple pens,
 * ExtCreatePen cosmetic or geometric ones whose strokes take a brush. Each path starts from a
 * fresh PenDesc, so nothing of an earlier pen survives, and marks the object created last.
 */
#include "platform/gdi/Pen.h"

#include "platform/gdi/Brush.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  m_desc = PenDesc{};
  // Cap and join bits are cut off here; such a pen keeps the round defaults of PenDesc.
  m_desc.style = static_cast<UINT>(style) & PS_STYLE_MASK;
  m_desc.width = width < 0 ? 0 : width;
  m_desc.color = color;
  m_desc.brush = LOGBRUSH{BS_SOLID, color, 0};
  MarkCreated();
  return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
  if (!logPen) return FALSE;
  return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

BOOL CPen::ExtCreatePen(DWORD penStyle, DWORD width, const LOGBRUSH* brush) {
  if (!brush || brush->lbStyle == BS_PATTERN) return FALSE;
  m_desc = PenDesc{};
  m_desc.extended = true;
  m_desc.geometric = (penStyle & PS_TYPE_MASK) == PS_GEOMETRIC;
  m_desc.style = penStyle & PS_STYLE_MASK;
  m_desc.endCap = penStyle & PS_ENDCAP_MASK;
  m_desc.join = penStyle & PS_JOIN_MASK;
  // A cosmetic pen is always one pixel wide.
  m_desc.width = m_desc.geometric ? static_cast<int>(width) : 1;
  m_desc.brush = *brush;
  m_desc.color = brush->lbStyle == BS_NULL ? 0 : brush->lbColor;
  // A null brush paints nothing, so the whole pen becomes a null pen whatever its style bits said.
  if (brush->lbStyle == BS_NULL) m_desc.style = PS_NULL;
  MarkCreated();
  return TRUE;
}

BOOL CPen::ExtCreatePen(DWORD penStyle, DWORD width, const CBrush* brush) {
  if (!brush || !brush->IsCreated()) return FALSE;
  LOGBRUSH log;
  brush->GetLogBrush(&log);
  if (log.lbStyle != BS_PATTERN) return ExtCreatePen(penStyle, width, &log);
  // Checked before anything is changed, so a failure leaves the old pen intact.
  if (!brush->Desc().pattern) return FALSE;
  // Made as a solid pen, then given the pattern: the colour stays that of the log brush.
  log.lbStyle = BS_SOLID;
  if (!ExtCreatePen(penStyle, width, &log)) return FALSE;
  m_desc.brush.lbStyle = BS_PATTERN;
  // The pixels are shared, so the pen can outlive the brush.
  m_desc.pattern = brush->Desc().pattern;
  return TRUE;
}

int CPen::GetLogPen(LOGPEN* logPen) const {
  if (!logPen || !IsCreated()) return 0;
  logPen->lopnStyle = m_desc.style;
  // LOGPEN keeps the width in x; y is unused.
  logPen->lopnWidth = CPoint(m_desc.width, 0);
  logPen->lopnColor = m_desc.color;
  return static_cast<int>(sizeof(LOGPEN));
}
