#pragma once
// The point symbols of a curve's samples, shared by its body and the
// preview of its style page.
#include "platform/gdi/DC.h"

namespace corvane::curves {

// A symbol of radius r centred on p in the DC's pen and brush: 0 square,
// 1 diamond, 2 circle, 3 triangle, any other type a cross.
void DrawCurveSymbol(CDC* dc, int type, const CPoint& p, int r);

}  // namespace corvane::curves
