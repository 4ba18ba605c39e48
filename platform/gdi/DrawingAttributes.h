#pragma once
// The drawing attributes a context state and a recorded state share, copied
// field by field in either direction (recording and replaying).

template <class From, class To>
void CopyDrawingAttributes(const From& from, To& to) {
  to.pen = from.pen;
  to.brush = from.brush;
  to.font = from.font;
  to.textColor = from.textColor;
  to.bkColor = from.bkColor;
  to.bkMode = from.bkMode;
  to.textAlign = from.textAlign;
  to.rop2 = from.rop2;
  to.polyFillMode = from.polyFillMode;
  to.brushOrg = from.brushOrg;
  to.mapMode = from.mapMode;
  to.windowOrg = from.windowOrg;
  to.viewportOrg = from.viewportOrg;
  to.windowExt = from.windowExt;
  to.viewportExt = from.viewportExt;
  to.clip = from.clip;
}
