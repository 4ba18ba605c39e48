#include "platform/gdi/DC.h"
#include "suite/drawres/BitmapBrush.h"
#include "suite/drawres/FillFunctions.h"

void DrawSymbol(CDC* dc, int x, int y, CBitmapBrush* symbol) {
  if (!dc || !symbol || symbol->IsPlain()) return;
  CPoint origin(x, y);
  dc->LPtoDP(&origin);
  CSize size = symbol->GetSymbolSize();
  dc->DPtoLP(&size);
  // The pattern starts at the symbol's corner, so one tile is the symbol.
  const CPoint savedOrigin = dc->SetBrushOrg(origin);
  FillBox(x, y, x + size.cx, y + size.cy, symbol, dc);
  dc->SetBrushOrg(savedOrigin);
}

void DrawSymbol(CDC* dc, int x, int y, const LOGSYMBOL& symbol) {
  CBitmapBrush brush(symbol, dc);
  DrawSymbol(dc, x, y, &brush);
}
