#pragma once
// Lines and fills of the objects inside a well go through the well, which
// bends them along its trajectory; outside a well they are drawn straight.
#include "platform/core/Point.h"

class CBitmapBrush;
class CDC;
class CWellObj;

namespace corvane::well_lines {

void VerticalLine(CWellObj* well, CDC* dc, int x, int y1, int y2);
void HorizontalLine(CWellObj* well, CDC* dc, int x1, int x2, int y);
void OffsetLine(CWellObj* well, CDC* dc, int x1, int y1, int x2, int y2);
// The outline with the context's pen and brush.
void Rectangle(CWellObj* well, CDC* dc, int left, int top, int right, int bottom);
void FillBox(CWellObj* well, CDC* dc, int left, int top, int right, int bottom, CBitmapBrush* brush);
// The points may be moved along the hole.
void FillPoly(CWellObj* well, CDC* dc, CPoint* points, int count, CBitmapBrush* brush);
// The hole's offset at the depth of a plot Y of the well; 0 outside a well.
int OffsetAt(CWellObj* well, int y);

}  // namespace corvane::well_lines
