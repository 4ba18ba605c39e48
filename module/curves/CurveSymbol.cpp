/*
 * Draws one sample marker from corner points set r away from the centre: the closed shapes take
 * the pen for their outline and the brush for their inside, while the cross is two pen strokes.
 */
#include "module/curves/CurveSymbol.h"

namespace corvane::curves {

void DrawCurveSymbol(CDC* dc, int type, const CPoint& p, int r) {
  switch (type) {
    case 0: {
      const CPoint square[4] = {{p.x - r, p.y - r}, {p.x + r, p.y - r}, {p.x + r, p.y + r}, {p.x - r, p.y + r}};
      dc->Polygon(square, 4);
      break;
    }
    case 1: {
      const CPoint diamond[4] = {{p.x - r, p.y}, {p.x, p.y - r}, {p.x + r, p.y}, {p.x, p.y + r}};
      dc->Polygon(diamond, 4);
      break;
    }
    case 2: dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r); break;
    case 3: {
      // The tip points right: centre (10, 10) with r 2 gives (12, 10), (8, 12) and (8, 8).
      const CPoint triangle[3] = {{p.x + r, p.y}, {p.x - r, p.y + r}, {p.x - r, p.y - r}};
      dc->Polygon(triangle, 3);
      break;
    }
    default:
      dc->MoveTo(p.x - r, p.y - r);
      dc->LineTo(p.x + r, p.y + r);
      dc->MoveTo(p.x - r, p.y + r);
      dc->LineTo(p.x + r, p.y - r);
      break;
  }
}

}  // namespace corvane::curves
