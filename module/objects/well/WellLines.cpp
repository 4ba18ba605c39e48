/*
 * Gives drawing code one call for objects inside and outside a well. A well pointer sends the call
 * to the well's own drawing method; a null one draws directly on the context with the same
 * coordinates.
 */
#include "module/objects/well/WellLines.h"

#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"
#include "suite/drawres/FillFunctions.h"

namespace corvane::well_lines {

void VerticalLine(CWellObj* well, CDC* dc, int x, int y1, int y2) {
  if (well) {
    well->DrawVertivalLine(dc, x, y1, y2);
    return;
  }
  // This way moves the context's current position and uses its selected pen.
  dc->MoveTo(x, y1);
  dc->LineTo(x, y2);
}

void HorizontalLine(CWellObj* well, CDC* dc, int x1, int x2, int y) {
  if (well) {
    well->DrawHorizontalLine(dc, x1, x2, y);
    return;
  }
  dc->MoveTo(x1, y);
  dc->LineTo(x2, y);
}

void OffsetLine(CWellObj* well, CDC* dc, int x1, int y1, int x2, int y2) {
  if (well) {
    well->DrawOffsetLine(dc, x1, y1, x2, y2);
    return;
  }
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void Rectangle(CWellObj* well, CDC* dc, int left, int top, int right, int bottom) {
  if (well) well->DrawOffsetRectangle(dc, left, top, right, bottom);
  else dc->Rectangle(left, top, right, bottom);
}

void FillBox(CWellObj* well, CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush) {
  // The leading :: picks the global fill function, which takes the context last, not this
  // namespace's function of the same name.
  if (well) well->OffsetFillBox(dc, left, top, right, bottom, brush);
  else ::FillBox(left, top, right, bottom, brush, dc);
}

void FillPoly(CWellObj* well, CDC* dc, CPoint* points, int count, CBitmapBrush* brush) {
  if (well) well->OffsetFillPoly(dc, points, count, brush);
  else ::FillPoly(points, count, brush, dc);
}

// The well looks up offsets by depth, so the plot Y is converted first.
int OffsetAt(CWellObj* well, int y) { return well ? well->GetOffsetX(well->YCoorToDepth(y)) : 0; }

}  // namespace corvane::well_lines
