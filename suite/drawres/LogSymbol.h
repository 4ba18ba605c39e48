#pragma once
// A fill symbol as plot objects store it: a symbol of a group of the symbol
// library drawn in a fore colour over a back colour.
#include "platform/core/String.h"
#include "platform/core/WinTypes.h"

// Background modes of a symbol fill.
constexpr int SYMBOL_MODE_SOLID = 0;        // pattern in fore over back, for fore == back fills
constexpr int SYMBOL_MODE_TRANSPARENT = 1;  // only the pattern's set cells are painted
constexpr int SYMBOL_MODE_OPAQUE = 2;       // the other cells take the back colour

// The index of the plain fill: no pattern, the back colour where opaque.
constexpr int SYMBOL_PLAIN_FILL = -1;

struct LOGSYMBOL {
  CString lsGroup = "SYSTEM";
  int lsIndex = SYMBOL_PLAIN_FILL;
  COLORREF lsForeColor = 0;
  COLORREF lsBackColor = 0xFFFFFF;
  int lsMode = SYMBOL_MODE_TRANSPARENT;

  bool operator==(const LOGSYMBOL&) const = default;
  bool IsTransparent() const { return lsMode == SYMBOL_MODE_TRANSPARENT; }
};

inline LOGSYMBOL MakeLogSymbol(const char* group, int index, COLORREF fore, COLORREF back, int mode) {
  LOGSYMBOL s;
  s.lsGroup = group;
  s.lsIndex = index;
  s.lsForeColor = fore;
  s.lsBackColor = back;
  s.lsMode = mode;
  return s;
}
