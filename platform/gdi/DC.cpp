/*
 * Keeps a drawing context's state: selected objects, colours, modes and a stack of saved copies.
 * Selecting an object stores both its description and its pointer, the latter so that callers can
 * put the previous object back. Setters return the old value for the same purpose.
 */
#include "platform/gdi/DC.h"

#include <cmath>

// Selecting stock objects at once gives the context a pen, a brush and a font before any caller
// selects one.
CDC::CDC(DcKind kind) : m_kind(kind) {
  SelectStockObject(BLACK_PEN);
  SelectStockObject(WHITE_BRUSH);
  SelectStockObject(DEFAULT_GUI_FONT);
}

int CDC::GetDeviceCaps(int index) const {
  const CSize size = DeviceSize();
  const int dpi = DeviceResolution();
  switch (index) {
    case HORZRES: case PHYSICALWIDTH: return size.cx;
    case VERTRES: case PHYSICALHEIGHT: return size.cy;
    case LOGPIXELSX: case LOGPIXELSY: return dpi;
    // Pixels become millimetres through 25.4 mm per inch: 1920 pixels at 96 dpi give 508. The
    // resolution must not be zero.
    case HORZSIZE: return static_cast<int>(std::lround(size.cx * 25.4 / dpi));
    case VERTSIZE: return static_cast<int>(std::lround(size.cy * 25.4 / dpi));
    case BITSPIXEL: return 32;
    case TECHNOLOGY:
      if (m_kind == DcKind::Metafile) return DT_METAFILE;
      return m_kind == DcKind::Printer ? DT_RASPRINTER : DT_RASDISPLAY;
    default: return 0;
  }
}

// The description is copied, so later changes to the pen do not show here until it is selected
// again. The raw pointer is not owned; null means that the pen was refused or that none was
// selected before.
CPen* CDC::SelectObject(CPen* pen) {
  if (!pen || !pen->IsCreated()) return nullptr;
  CPen* old = m_state.penObject;
  m_state.pen = pen->Desc();
  m_state.penObject = pen;
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!brush || !brush->IsCreated()) return nullptr;
  CBrush* old = m_state.brushObject;
  m_state.brush = brush->Desc();
  m_state.brushObject = brush;
  return old;
}

CFont* CDC::SelectObject(CFont* font) {
  if (!font || !font->IsCreated()) return nullptr;
  CFont* old = m_state.fontObject;
  m_state.font = font->Desc();
  m_state.fontObject = font;
  return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  // Only memory contexts take bitmaps.
  if (!bitmap || !bitmap->IsCreated() || m_kind != DcKind::Memory) return nullptr;
  CBitmap* old = m_state.bitmapObject;
  m_state.bitmapObject = bitmap;
  // The hook runs after the state already names the new bitmap.
  BitmapSelected(bitmap);
  return old;
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  // The type tag makes each downcast valid, and the cast picks the typed overload instead of
  // calling this function again.
  switch (object->GetObjectType()) {
    case GdiObjectType::Pen: return SelectObject(static_cast<CPen*>(object));
    case GdiObjectType::Brush: return SelectObject(static_cast<CBrush*>(object));
    case GdiObjectType::Font: return SelectObject(static_cast<CFont*>(object));
    case GdiObjectType::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    default: return nullptr;
  }
}

COLORREF CDC::SetTextColor(COLORREF color) {
  const COLORREF old = m_state.textColor;
  m_state.textColor = color;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
  const COLORREF old = m_state.bkColor;
  m_state.bkColor = color;
  return old;
}

int CDC::SetBkMode(int mode) {
  // An unknown mode changes nothing and returns 0, as in the other checked mode setters below.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  const int old = m_state.bkMode;
  m_state.bkMode = mode;
  return old;
}

UINT CDC::SetTextAlign(UINT flags) {
  const UINT old = m_state.textAlign;
  m_state.textAlign = flags;
  return old;
}

int CDC::SetROP2(int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  const int old = m_state.rop2;
  m_state.rop2 = mode;
  return old;
}

int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  const int old = m_state.polyFillMode;
  m_state.polyFillMode = mode;
  return old;
}

CPoint CDC::SetBrushOrg(int x, int y) {
  const CPoint old = m_state.brushOrg;
  m_state.brushOrg = CPoint(x, y);
  return old;
}

int CDC::SaveDC() {
  m_saved.push_back(m_state);
  // The new depth doubles as the identifier of this save, counted from 1, which RestoreDC accepts.
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  const int depth = static_cast<int>(m_saved.size());
  // Negative values count back from the newest save: at depth 3, -1 means save 3 and -3 means save
  // 1. Positive values name a save directly.
  const int target = savedDC < 0 ? depth + savedDC + 1 : savedDC;
  if (savedDC == 0 || target < 1 || target > depth) return FALSE;
  CBitmap* bitmapBefore = m_state.bitmapObject;
  // The entry must be copied out before the resize, which destroys it along with every later save.
  m_state = m_saved[static_cast<size_t>(target - 1)];
  m_saved.resize(static_cast<size_t>(target - 1));
  // The hook runs again only if the restored bitmap differs from the one selected just before.
  if (m_state.bitmapObject && m_state.bitmapObject != bitmapBefore) BitmapSelected(m_state.bitmapObject);
  return TRUE;
}

// Takes over the recorded descriptions, colours and modes but keeps this context's own object
// pointers, so a later selection still returns an object that was selected here, not one from the
// recording.
void CDC::ApplyRecordedState(const DcState& state) {
  DcState next = state;
  next.penObject = m_state.penObject;
  next.brushObject = m_state.brushObject;
  next.fontObject = m_state.fontObject;
  next.bitmapObject = m_state.bitmapObject;
  m_state = std::move(next);
}
