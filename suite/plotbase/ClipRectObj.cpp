/*
 * Draws a rectangle as a dashed blue frame over the plot and stores it as the base object's data
 * followed by a version tag of its own.
 */
#include "suite/plotbase/ClipRectObj.h"

#include "platform/core/Archive.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SelectGuard.h"

IMPLEMENT_SERIAL(CClipRectObj, CDrawObj, 0)

const char CClipRectObj::kVersion[] = "1.0   ";

CClipRectObj::CClipRectObj() : CClipRectObj(CRect()) {}

CClipRectObj::CClipRectObj(const CRect& rect) : CDrawObj(rect) {
  m_ClassName = "CClipRectObj";
  m_Version = kVersion;
  m_bDragsItself = TRUE;
}

void CClipRectObj::Draw(CDraxelView* view, CDC* dc) {
  CPen pen(PS_DASH, 1, RGB(0, 0, 255));
  CSelectGuard<CPen> penGuard(*dc, &pen);
  CSelectGuard<CBrush> brushGuard(*dc, static_cast<CBrush*>(GetStockObject(NULL_BRUSH)));
  // Normalized as a copy, so m_Rect keeps its own corner order.
  CRect r = m_Rect;
  r.NormalizeRect();
  dc->Rectangle(&r);
  CDrawObj::Draw(view, dc);
}

CRect CClipRectObj::GetMaxRect() {
  CRect r = CDrawObj::GetMaxRect();
  r.InflateRect(1, 1);  // the frame's pen
  return r;
}

void CClipRectObj::Serialize(CQndArchive& ar) {
  // The base part comes first both ways; changing the order breaks stored files.
  CDrawObj::Serialize(ar);
  SerializeVersion(ar, kVersion);
}
