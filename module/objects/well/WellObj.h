#pragma once
// CWellObj: the well, a track bound to one well data file, with the zone
// step that mouse-edited depths snap to and the hole-trajectory drawing
// service that every drawable inside it draws through. This holds what
// depth-indexed objects rely on now (the straight forms of the service);
// the data-file binding, templates and the trajectory come with the well.
#include "module/objects/track/TrackObj.h"

class CBitmapBrush;
class CDC;

class CWellObj : public CTrackObj {
  DECLARE_SERIAL(CWellObj)

 public:
  CWellObj();

  // Horizontal offset of the hole at a depth, in plot units from the well's top.
  int GetOffsetX(double depth) const;
  void DrawVertivalLine(CDC* dc, int x, int y1, int y2);
  void DrawHorizontalLine(CDC* dc, int x1, int x2, int y);
  void OffsetFillBox(CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush);

  int m_bShowTrace = 0;    // draw along the hole's trajectory
  double m_ZoneStep = 0.2;

  static const char kVersion[];
};
