/*
 * Converts between logical and device units: subtract the window origin, multiply by viewport
 * extent over window extent, add the viewport origin, and the reverse for the way back. Origins
 * can be set in every mode, but the extent setters take effect only in the isotropic and
 * anisotropic modes; MM_TEXT and the metric and English modes fix the extents in SetMapMode. The
 * scales divide by the window extent, so the setters ignore zeros.
 */
#include <cmath>
#include <cstdlib>

#include "platform/gdi/DC.h"

namespace {

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2. Shifting by whole units
// therefore never changes how a coordinate rounds.
LONG RoundToLong(double v) { return static_cast<LONG>(std::floor(v + 0.5)); }

struct FixedScale {
  int logicalPerInch;
  bool yUp;
};

// Gives the logical units in one inch, such as 254 tenths of a millimetre for MM_LOMETRIC. Other
// modes return false and leave the scale untouched.
bool FixedScaleOf(int mode, FixedScale* scale) {
  switch (mode) {
    case MM_LOMETRIC: *scale = {254, true}; return true;
    case MM_HIMETRIC: *scale = {2540, true}; return true;
    case MM_LOENGLISH: *scale = {100, true}; return true;
    case MM_HIENGLISH: *scale = {1000, true}; return true;
    case MM_TWIPS: *scale = {1440, true}; return true;
    default: return false;
  }
}

}  // namespace

int CDC::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  const int old = m_state.mapMode;
  m_state.mapMode = mode;
  ApplyFixedMapMode();
  return old;
}

// MM_ANISOTROPIC has no branch here, so it starts with the extents the previous mode left.
void CDC::ApplyFixedMapMode() {
  FixedScale scale{};
  if (m_state.mapMode == MM_TEXT) {
    m_state.windowExt = CSize(1, 1);
    m_state.viewportExt = CSize(1, 1);
  } else if (FixedScaleOf(m_state.mapMode, &scale)) {
    const int dpi = DeviceResolution();
    m_state.windowExt = CSize(scale.logicalPerInch, scale.logicalPerInch);
    // The negative height makes y grow upwards. At 96 dpi with zero origins, MM_LOENGLISH maps
    // (100, 100) to (96, -96).
    m_state.viewportExt = CSize(dpi, scale.yUp ? -dpi : dpi);
  } else if (m_state.mapMode == MM_ISOTROPIC) {
    KeepIsotropic();
  }
}

// Shrinks the viewport extent of the larger-scaled axis, so that a logical
// unit has the same size both ways.
void CDC::KeepIsotropic() {
  CSize& we = m_state.windowExt;
  CSize& ve = m_state.viewportExt;
  if (we.cx == 0 || we.cy == 0) return;
  const double sx = std::fabs(static_cast<double>(ve.cx) / we.cx);
  const double sy = std::fabs(static_cast<double>(ve.cy) / we.cy);
  // A window of 100 by 100 with a viewport of 200 by 50 has scales 2 and 0.5, so the width shrinks
  // to 0.5 * 100 = 50. The sign is kept, so a flipped axis stays flipped.
  if (sx > sy) {
    ve.cx = (ve.cx < 0 ? -1 : 1) * RoundToLong(sy * std::abs(we.cx));
  } else if (sy > sx) {
    ve.cy = (ve.cy < 0 ? -1 : 1) * RoundToLong(sx * std::abs(we.cy));
  }
}

CPoint CDC::SetWindowOrg(int x, int y) {
  const CPoint old = m_state.windowOrg;
  m_state.windowOrg = CPoint(x, y);
  return old;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  const CPoint old = m_state.windowOrg;
  m_state.windowOrg.Offset(dx, dy);
  return old;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  const CPoint old = m_state.viewportOrg;
  m_state.viewportOrg = CPoint(x, y);
  return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  const CPoint old = m_state.viewportOrg;
  m_state.viewportOrg.Offset(dx, dy);
  return old;
}

CSize CDC::SetWindowExt(int cx, int cy) {
  const CSize old = m_state.windowExt;
  if (cx == 0 || cy == 0) return old;
  if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) {
    m_state.windowExt = CSize(cx, cy);
    // This overwrites the viewport extent, and a later call starts from the shrunk one. Setting
    // the window first and the viewport second uses the full area asked for.
    if (m_state.mapMode == MM_ISOTROPIC) KeepIsotropic();
  }
  return old;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  const CSize old = m_state.viewportExt;
  if (cx == 0 || cy == 0) return old;
  if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) {
    m_state.viewportExt = CSize(cx, cy);
    if (m_state.mapMode == MM_ISOTROPIC) KeepIsotropic();
  }
  return old;
}

double CDC::DeviceScaleX() const {
  return static_cast<double>(m_state.viewportExt.cx) / m_state.windowExt.cx;
}

double CDC::DeviceScaleY() const {
  return static_cast<double>(m_state.viewportExt.cy) / m_state.windowExt.cy;
}

void CDC::LogicalToDevice(double x, double y, double* dx, double* dy) const {
  *dx = (x - m_state.windowOrg.x) * DeviceScaleX() + m_state.viewportOrg.x;
  *dy = (y - m_state.windowOrg.y) * DeviceScaleY() + m_state.viewportOrg.y;
}

void CDC::LPtoDP(CPoint* points, int count) const {
  for (int i = 0; i < count; ++i) {
    double dx = 0;
    double dy = 0;
    LogicalToDevice(points[i].x, points[i].y, &dx, &dy);
    points[i] = CPoint(RoundToLong(dx), RoundToLong(dy));
  }
}

void CDC::LPtoDP(CRect* rect) const {
  // A flipped axis reverses the order of the edges and nothing is normalized here, so callers such
  // as RectVisible do that themselves.
  CPoint corners[2] = {rect->TopLeft(), rect->BottomRight()};
  LPtoDP(corners, 2);
  *rect = CRect(corners[0], corners[1]);
}

void CDC::LPtoDP(CSize* size) const {
  // A size ignores the origins but takes the sign of the scale, so a positive height turns
  // negative where y grows upwards.
  size->cx = RoundToLong(size->cx * DeviceScaleX());
  size->cy = RoundToLong(size->cy * DeviceScaleY());
}

void CDC::DPtoLP(CPoint* points, int count) const {
  for (int i = 0; i < count; ++i) {
    // Both directions round, so a round trip may not return the same value: at scale 0.5, logical
    // 3 becomes device 2, which comes back as 4.
    const double lx = (points[i].x - m_state.viewportOrg.x) / DeviceScaleX() + m_state.windowOrg.x;
    const double ly = (points[i].y - m_state.viewportOrg.y) / DeviceScaleY() + m_state.windowOrg.y;
    points[i] = CPoint(RoundToLong(lx), RoundToLong(ly));
  }
}

void CDC::DPtoLP(CRect* rect) const {
  CPoint corners[2] = {rect->TopLeft(), rect->BottomRight()};
  DPtoLP(corners, 2);
  *rect = CRect(corners[0], corners[1]);
}

void CDC::DPtoLP(CSize* size) const {
  size->cx = RoundToLong(size->cx / DeviceScaleX());
  size->cy = RoundToLong(size->cy / DeviceScaleY());
}
