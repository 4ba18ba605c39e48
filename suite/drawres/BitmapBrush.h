#pragma once
// A pattern brush made from a fill symbol: the symbol's set cells in the fore
// colour, the others in the back colour or left unpainted (transparent mode).
// The fill functions apply the colours and mode while they draw; the pattern
// aligns with the context's brush origin. A symbol that the library lacks,
// and index -1, make a plain fill: the back colour when opaque, nothing when
// transparent.
#include "platform/gdi/Brush.h"
#include "suite/drawres/LogSymbol.h"
#include "suite/drawres/SymbolBitmap.h"

class CDC;

class CBitmapBrush : public CBrush {
 public:
  // The context is the one the brush will fill in; patterns are in its device cells.
  explicit CBitmapBrush(const LOGSYMBOL& symbol, CDC* dc = nullptr);

  const LOGSYMBOL& GetLogSymbol() const { return m_symbol; }
  // Null for a plain fill.
  const SymbolBitmap* GetSymbol() const { return m_bitmap; }
  bool IsPlain() const { return m_bitmap == nullptr; }
  // A transparent plain fill paints nothing.
  bool PaintsNothing() const { return IsPlain() && m_symbol.IsTransparent(); }
  // Size of the symbol in device cells; (0, 0) for a plain fill.
  CSize GetSymbolSize() const;

 private:
  LOGSYMBOL m_symbol;
  const SymbolBitmap* m_bitmap = nullptr;
};
