/*
 * A region object that owns its geometry by value. A creating call fills the shape, after which it
 * can be hit-tested, measured, moved or read; creating again replaces the shape.
 */
#pragma once
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/RegionShape.h"

class CRgn : public CGdiObject {
 public:
  CRgn() : CGdiObject(GdiObjectType::Region) {}

  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const CRect* rect);
  BOOL CreatePolygonRgn(const CPoint* points, int count, int fillMode);
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreateEllipticRgnIndirect(const CRect* rect);
  BOOL CreateFromShape(const RegionShape& shape) { return Create(shape); }

  /* The created check comes first, so a region not yet created contains no point. */
  BOOL PtInRegion(int x, int y) const { return IsCreated() && m_shape.Contains(CPoint(x, y)); }
  BOOL PtInRegion(CPoint p) const { return PtInRegion(p.x, p.y); }
  int GetRgnBox(CRect* rect) const;
  int OffsetRgn(int dx, int dy);

  const RegionShape& Shape() const { return m_shape; }

 private:
  BOOL Create(RegionShape shape);
  RegionShape m_shape;
};
