#pragma once
// Marks that the authored patterns are made of, repeated on a lattice over a
// whole symbol. Spacings of 4, 8 and 16 cells tile both 16- and 32-cell symbols.
#include <functional>

#include "suite/drawres/SymbolBitmap.h"

namespace motif {

using Mark = std::function<void(SymbolBitmap&, int x, int y)>;

// Columns every sx from x0, rows every sy from y0; odd rows shift by sx / 2 when staggered.
void Lattice(SymbolBitmap& b, int sx, int sy, int x0, int y0, bool stagger, const Mark& mark);

// Single marks, drawn with (x, y) as their top-left or centre as named.
Mark Dot(int size);                 // size x size block at top-left
Mark DotPair();                     // two grains side by side: silt
Mark Dash(int length);              // horizontal run from (x, y)
Mark Ring(int radius);              // circle around (x, y)
Mark Triangle(int size, bool solid);  // apex at (x, y), base size wide below it
Mark Vee(int size, bool inverted);  // 'V' (or '^') with its top-left at (x, y)
Mark Plus(int arm);                 // '+' centred at (x, y)
Mark Cross(int arm);                // 'x' centred at (x, y)
Mark Tick(int height);              // vertical run down from (x, y)
Mark Slash(int height);             // '/' rising from (x, y + height - 1) to (x + height - 1, y)
Mark Arc(int radius);               // lower half circle centred at (x, y): a shell
Mark Wave(int length);              // one period of a small wave starting at (x, y)

// Whole-pattern structures.
void Rules(SymbolBitmap& b, int sy, int y0);                    // horizontal lines every sy
void Bricks(SymbolBitmap& b, int rowH, int brickW, int y0);     // rules plus staggered joints
void SlantBricks(SymbolBitmap& b, int rowH, int brickW, int y0);  // rules plus oblique joints
void Grid(SymbolBitmap& b, int step);
void Diagonals(SymbolBitmap& b, int step, bool rising);
void Waves(SymbolBitmap& b, int sy, int y0);                    // wavy lines every sy

}  // namespace motif
