/*
 * Keeps the clip area as a list of device-unit shapes in the drawing state and answers visibility
 * questions against it. Intersecting appends a shape, selecting a region replaces the whole list,
 * and both report the resulting kind through GetClipBox. Because the shapes are stored in device
 * units, later mapping changes do not move them.
 */
#include "platform/gdi/DC.h"

CRect CDC::DeviceClipBox() const {
  const CSize size = DeviceSize();
  CRect box(0, 0, size.cx, size.cy);
  // Once the intersection is empty no further shape can bring area back, so the loop ends.
  for (const RegionShape& shape : m_state.clip) {
    if (!box.IntersectRect(box, shape.Bounds())) break;
  }
  return box;
}

int CDC::GetClipBox(CRect* rect) const {
  const CRect device = DeviceClipBox();
  if (rect) {
    *rect = device;
    DPtoLP(rect);
    rect->NormalizeRect();
  }
  if (device.IsRectEmpty()) return NULLREGION;
  for (const RegionShape& shape : m_state.clip) {
    if (shape.kind != RegionShape::Kind::Rect) return COMPLEXREGION;
  }
  return SIMPLEREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  LPtoDP(&r);
  r.NormalizeRect();
  m_state.clip.push_back(RegionShape{RegionShape::Kind::Rect, r, {}, ALTERNATE});
  return GetClipBox(nullptr);
}

int CDC::IntersectClipRect(const CRect* rect) {
  return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::SelectClipRgn(CRgn* region) {
  m_state.clip.clear();
  // A null or uncreated region leaves the list empty, which clips to the surface alone.
  if (region && region->IsCreated()) m_state.clip.push_back(region->Shape());
  return GetClipBox(nullptr);
}

BOOL CDC::RectVisible(const CRect* rect) const {
  if (!rect) return FALSE;
  CRect r(*rect);
  LPtoDP(&r);
  r.NormalizeRect();
  // A line-thin rectangle still touches pixels.
  if (r.right == r.left) ++r.right;
  if (r.bottom == r.top) ++r.bottom;
  CRect hit;
  return hit.IntersectRect(r, DeviceClipBox()) ? TRUE : FALSE;
}

BOOL CDC::PtVisible(int x, int y) const {
  CPoint p(x, y);
  LPtoDP(&p);
  if (!DeviceClipBox().PtInRect(p)) return FALSE;
  // The box is built from bounds only, so a point inside it must still pass each shape's own test.
  for (const RegionShape& shape : m_state.clip) {
    if (!shape.Contains(p)) return FALSE;
  }
  return TRUE;
}
