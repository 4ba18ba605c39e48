#pragma once
// Filling and line drawing with the library's brushes and pens, through CDC.
// Coordinates are logical; pattern cells are device cells aligned with the
// context's brush origin.
#include "platform/core/Point.h"

#include "platform/core/WinTypes.h"

class CDC;
class CBitmapBrush;
class CLinePen;
class CPen;
struct LOGPEN;
struct LOGSYMBOL;

// Which part of the area between two lines FillCurve fills, seen from the
// first line: 0 the part to its left (where the second line lies left of
// it), 1 the part to its right, 2 all of it. Swapping the two lines and
// swapping 0 and 1 fills the same area.
constexpr int FILL_SIDE_LEFT = 0;
constexpr int FILL_SIDE_RIGHT = 1;
constexpr int FILL_SIDE_BOTH = 2;

// The box from (left, top) to (right, bottom), right and bottom outside.
void FillBox(int left, int top, int right, int bottom, CBitmapBrush* brush, CDC* dc);
// The polygon through count points, without outline.
void FillPoly(const CPoint* points, int count, CBitmapBrush* brush, CDC* dc);
// Between a vertical line at x = baseX (the first line) and the curve's
// points, at the points' heights.
void FillCurve(int baseX, const CPoint* points, int count, CBitmapBrush* brush, CDC* dc, int side);
// Between two point runs paired by index, first the one the side refers to.
void FillCurve(const CPoint* first, const CPoint* second, int count, CBitmapBrush* brush, CDC* dc, int side);

// The pen plot lines are drawn with: geometric with flat ends, a solid
// brush of the colour, the style's dashes (PS_STYLE_MASK of it); a
// negative width counts as 0.
void MakeFlatPen(CPen& pen, COLORREF colour, int width, UINT style);
void MakeFlatPen(CPen& pen, const LOGPEN& logPen);

// One row of cells from x1 to x2 (x2 outside) at y, in the brush.
void DrawHorLine(int x1, int x2, int y, CBitmapBrush* brush, CDC* dc);
// A horizontal line from x1 to x2 (x2 outside) at y in the pen's style,
// width and colour; a dashed pen goes on from its pattern position and
// stroke state, so consecutive lines continue one pattern.
void DrawHorLine(int x1, int x2, int y, CLinePen* pen, CDC* dc);
// The whole symbol of the brush once, one cell per device cell, its
// top-left corner at (x, y).
void DrawSymbol(CDC* dc, int x, int y, CBitmapBrush* symbol);
void DrawSymbol(CDC* dc, int x, int y, const LOGSYMBOL& symbol);
