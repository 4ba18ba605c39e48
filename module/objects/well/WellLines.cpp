#include "module/objects/well/WellLines.h"

#include "module/objects/well/WellObj.h"
#include "platform/gdi/DC.h"

namespace corvane::well_lines {

void VerticalLine(CWellObj* well, CDC* dc, int x, int y1, int y2) {
  if (well) {
    well->DrawVertivalLine(dc, x, y1, y2);
    return;
  }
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

}  // namespace corvane::well_lines
