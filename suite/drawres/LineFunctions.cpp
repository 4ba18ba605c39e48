#include <algorithm>
#include <cstdlib>

#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SelectGuard.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"
#include "suite/drawres/LinePen.h"

void MakeFlatPen(CPen& pen, COLORREF colour, int width, UINT style) {
  const LOGBRUSH solid{BS_SOLID, colour, 0};
  pen.ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | (style & PS_STYLE_MASK), static_cast<DWORD>(std::max(width, 0)),
                   &solid);
}

void MakeFlatPen(CPen& pen, const LOGPEN& logPen) {
  MakeFlatPen(pen, logPen.lopnColor, static_cast<int>(logPen.lopnWidth.x), logPen.lopnStyle);
}

void DrawHorLine(int x1, int x2, int y, CBitmapBrush* brush, CDC* dc) {
  FillBox(std::min(x1, x2), y, std::max(x1, x2), y + 1, brush, dc);
}

void DrawHorLine(int x1, int x2, int y, CLinePen* pen, CDC* dc) {
  if (!pen || !dc || x1 == x2) return;
  // As the patterned-line procedure draws: a geometric pen with flat ends.
  CPen gdiPen;
  MakeFlatPen(gdiPen, pen->m_Color, std::max(pen->m_nWidth, 1), PS_SOLID);
  CSelectGuard<CPen> select(*dc, &gdiPen);
  if (!pen->HasPattern()) {
    dc->MoveTo(x1, y);
    dc->LineTo(x2, y);
    return;
  }
  // Step by step, but one MoveTo/LineTo per stroke: a stroke runs from its
  // first drawn step to the first blank step after it. Only the steps the
  // context shows are walked; the pattern moves on over the others, so the
  // dashes keep their places and a line costs what is visible.
  const int dir = x2 > x1 ? 1 : -1;
  const long long steps = std::llabs(static_cast<long long>(x2) - x1);
  long long first = 0;
  long long end = steps;
  CRect clip;
  if (dc->GetClipBox(&clip) != NULLREGION) {
    const long long near = dir > 0 ? clip.left - 1LL - x1 : x1 - (clip.right + 1LL);
    const long long far = dir > 0 ? clip.right + 1LL - x1 : x1 - (clip.left - 1LL);
    first = std::clamp<long long>(near, 0, steps);
    end = std::clamp<long long>(far + 1, first, steps);
    if (y < clip.top - 1 || y > clip.bottom + 1) first = end = steps;
  }
  pen->SkipSteps(first);
  int last = x1;
  bool open = !pen->m_bNewStroke;
  for (long long k = first; k < end; ++k) {
    const int x = static_cast<int>(x1 + dir * k);
    const bool drawn = pen->NextStep();
    if (drawn && pen->m_bNewStroke) {
      dc->MoveTo(x, y);
      pen->m_bNewStroke = 0;
      open = true;
    } else if (!drawn && !pen->m_bNewStroke) {
      dc->LineTo(x, y);
      pen->m_bNewStroke = 1;
      open = false;
    }
    last = x;
  }
  if (open) dc->LineTo(last, y);
  pen->SkipSteps(steps - end);
}
