/*
 * Draws the building blocks of the patterns. The mark functions draw nothing themselves: each
 * returns a callable holding its size, which Lattice runs at every lattice point. The
 * whole-pattern functions paint the bitmap at once, and both brick patterns start with Rules and
 * add joints. Spacings must be positive, since they serve as divisors and loop steps.
 */
#include "suite/drawres/PatternMotifs.h"

namespace motif {

// Counts whole rows and columns, so a remainder at the edge gets no marks of its own. Stagger
// needs at least two rows: on a 16-cell symbol a row spacing of 16 gives one row and no shift.
void Lattice(SymbolBitmap& b, int sx, int sy, int x0, int y0, bool stagger, const Mark& mark) {
  const int rows = b.Height() / sy;
  const int cols = b.Width() / sx;
  for (int r = 0; r < rows; ++r) {
    const int shift = stagger && r % 2 == 1 ? sx / 2 : 0;
    for (int c = 0; c < cols; ++c) mark(b, x0 + shift + c * sx, y0 + r * sy);
  }
}

Mark Dot(int size) {
  return [size](SymbolBitmap& b, int x, int y) { b.Block(x, y, size, size); };
}

Mark DotPair() {
  return [](SymbolBitmap& b, int x, int y) {
    b.Set(x, y);
    b.Set(x + 2, y);
  };
}

Mark Dash(int length) {
  return [length](SymbolBitmap& b, int x, int y) { b.HLine(x, x + length - 1, y); };
}

Mark Ring(int radius) {
  return [radius](SymbolBitmap& b, int x, int y) { b.Circle(x, y, radius); };
}

// The outline grows one cell to each side per row until the closing base. Size 5 gives three rows
// and a base of 5 cells; size 6 gives four rows and a base of 7.
Mark Triangle(int size, bool solid) {
  return [size, solid](SymbolBitmap& b, int x, int y) {
    const int half = size / 2;
    for (int j = 0; j <= half; ++j) {
      if (solid || j == half) {
        b.HLine(x - j, x + j, y + j);
      } else {
        b.Set(x - j, y + j);
        b.Set(x + j, y + j);
      }
    }
  };
}

// Two arms close in by one cell per row. For size 7 they start at x and x + 6 and meet at x + 3,
// four rows in all; inverted only flips the rows. An odd size is needed for a single-cell tip.
Mark Vee(int size, bool inverted) {
  return [size, inverted](SymbolBitmap& b, int x, int y) {
    const int half = size / 2;
    for (int j = 0; j <= half; ++j) {
      const int row = inverted ? y + half - j : y + j;
      b.Set(x + j, row);
      b.Set(x + size - 1 - j, row);
    }
  };
}

Mark Plus(int arm) {
  return [arm](SymbolBitmap& b, int x, int y) {
    b.HLine(x - arm, x + arm, y);
    b.VLine(x, y - arm, y + arm);
  };
}

Mark Cross(int arm) {
  return [arm](SymbolBitmap& b, int x, int y) {
    b.Line(x - arm, y - arm, x + arm, y + arm);
    b.Line(x - arm, y + arm, x + arm, y - arm);
  };
}

Mark Tick(int height) {
  return [height](SymbolBitmap& b, int x, int y) { b.VLine(x, y, y + height - 1); };
}

Mark Slash(int height) {
  return [height](SymbolBitmap& b, int x, int y) { b.Line(x, y + height - 1, x + height - 1, y); };
}

Mark Arc(int radius) {
  return [radius](SymbolBitmap& b, int x, int y) {
    for (int i = -radius; i <= radius; ++i) {
      // Finds the lowest cell still inside the circle for this column. Radius 3 gives depths 0, 2,
      // 2, 3, 2, 2, 0 from left to right.
      int j = 0;
      while ((j + 1) * (j + 1) + i * i <= radius * radius) ++j;
      b.Set(x + i, y + j);
    }
  };
}

Mark Wave(int length) {
  // A '~': the first half a step up, the second a step down, ends on the line.
  return [length](SymbolBitmap& b, int x, int y) {
    const int half = length / 2;
    for (int i = 0; i < length; ++i) {
      // For length 8 the offsets are 0, -1, -1, 0, 0, 1, 1, 0, so neighbouring waves join on the
      // same row.
      const bool end = i == 0 || i == half - 1 || i == half || i == length - 1;
      const int dy = end ? 0 : (i < half ? -1 : 1);
      b.Set(x + i, y + dy);
    }
  };
}

void Rules(SymbolBitmap& b, int sy, int y0) {
  // The limit moves with y0, so an offset does not cost a line: y0 13 and spacing 16 on 32 rows
  // give lines at 13 and 29.
  for (int y = y0; y < y0 + b.Height(); y += sy) b.HLine(0, b.Width() - 1, y);
}

void Bricks(SymbolBitmap& b, int rowH, int brickW, int y0) {
  Rules(b, rowH, y0);
  const int rows = b.Height() / rowH;
  for (int r = 0; r < rows; ++r) {
    const int shift = r % 2 == 1 ? brickW / 2 : 0;
    // With bricks of 16 the joints stand at x 0 and 16, then 8 and 24. Each ends on the next rule;
    // the last one ends at b.Height(), where the next tile begins.
    for (int x = shift; x < b.Width() + shift; x += brickW) b.VLine(x, y0 + r * rowH, y0 + (r + 1) * rowH);
  }
}

void SlantBricks(SymbolBitmap& b, int rowH, int brickW, int y0) {
  Rules(b, rowH, y0);
  const int rows = b.Height() / rowH;
  for (int r = 0; r < rows; ++r) {
    const int shift = r % 2 == 1 ? brickW / 2 : 0;
    const int top = y0 + r * rowH;
    // The joint leans right by half the course height: for a height of 8 it runs from (0, 8) up to
    // (4, 0).
    for (int x = shift; x < b.Width() + shift; x += brickW) b.Line(x, top + rowH, x + rowH / 2, top);
  }
}

void Grid(SymbolBitmap& b, int step) {
  for (int i = 0; i < b.Width(); i += step) b.VLine(i, 0, b.Height() - 1);
  for (int j = 0; j < b.Height(); j += step) b.HLine(0, b.Width() - 1, j);
}

void Diagonals(SymbolBitmap& b, int step, bool rising) {
  // The width serves both axes, so the symbol has to be square. k + i runs past the right edge, up
  // to 55 for 32 cells and step 8.
  const int n = b.Width();
  for (int k = 0; k < n; k += step) {
    for (int i = 0; i < n; ++i) b.Set(k + i, rising ? n - 1 - i : i);
  }
}

void Waves(SymbolBitmap& b, int sy, int y0) {
  for (int y = y0; y < y0 + b.Height(); y += sy) {
    for (int x = 0; x < b.Width(); ++x) {
      // Each phase lasts two columns: level, up, level, down. A width that is a multiple of 8 lets
      // the wave continue across the seam.
      const int phase = (x % 8) / 2;  // 0 1 2 3 over eight cells
      const int dy = phase == 1 ? -1 : (phase == 3 ? 1 : 0);
      b.Set(x, y + dy);
    }
  }
}

}  // namespace motif
