/*
 * Builds regions from rectangles, ellipses and polygons, and reports their box and kind. The
 * creating functions check or order their arguments, then hand a finished shape to Create, which
 * stores it and marks the object created; the later queries return ERROR until that has happened.
 */
#include "platform/gdi/Rgn.h"

#include "platform/gdi/GdiDefs.h"

BOOL CRgn::Create(RegionShape shape) {
  m_shape = std::move(shape);
  MarkCreated();
  return TRUE;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  // Corners may come in either order: (10,10,0,0) is stored as (0,0,10,10).
  r.NormalizeRect();
  return Create(RegionShape{RegionShape::Kind::Rect, r, {}, ALTERNATE});
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode) {
  // A refused call returns before Create, so a shape the region already holds stays as it was.
  if (!points || count < 3 || (fillMode != ALTERNATE && fillMode != WINDING)) return FALSE;
  RegionShape shape{RegionShape::Kind::Polygon, CRect(), {points, points + count}, fillMode};
  return Create(std::move(shape));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  r.NormalizeRect();
  return Create(RegionShape{RegionShape::Kind::Ellipse, r, {}, ALTERNATE});
}

BOOL CRgn::CreateEllipticRgnIndirect(const CRect* rect) {
  return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

int CRgn::GetRgnBox(CRect* rect) const {
  if (!IsCreated() || !rect) return ERROR;
  *rect = m_shape.Bounds();
  // A polygon whose points lie on one horizontal or vertical line has a box without area and
  // counts as empty too.
  if (rect->IsRectEmpty()) return NULLREGION;
  return m_shape.kind == RegionShape::Kind::Rect ? SIMPLEREGION : COMPLEXREGION;
}

int CRgn::OffsetRgn(int dx, int dy) {
  if (!IsCreated()) return ERROR;
  m_shape.Offset(dx, dy);
  return m_shape.kind == RegionShape::Kind::Rect ? SIMPLEREGION : COMPLEXREGION;
}
