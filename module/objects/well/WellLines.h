#pragma once
// Lines of the objects inside a well go through the well, which bends them
// along its trajectory; outside a well they are drawn straight.
class CDC;
class CWellObj;

namespace corvane::well_lines {

void VerticalLine(CWellObj* well, CDC* dc, int x, int y1, int y2);
void HorizontalLine(CWellObj* well, CDC* dc, int x1, int x2, int y);

}  // namespace corvane::well_lines
