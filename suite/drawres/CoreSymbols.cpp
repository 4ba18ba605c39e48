// The sidewall-core symbols: lithologies as small framed samples drawn as
// the "LITH" fills are, and oil/gas shows as a circle filled by the grade
// of the show.
// Every core symbol has the size of symbol 0 of "SWALL_CORE_OG".
#include "suite/drawres/PatternMotifs.h"
#include "suite/drawres/SymbolEntry.h"

using namespace motif;

namespace {

constexpr int kSize = 16;

// The part of a circle of radius 7 around the symbol's centre.
bool InCircle(int x, int y) {
  const int dx = 2 * x - (kSize - 1);
  const int dy = 2 * y - (kSize - 1);
  return dx * dx + dy * dy <= 14 * 14;
}

bool OnCircle(int x, int y) {
  const int dx = 2 * x - (kSize - 1);
  const int dy = 2 * y - (kSize - 1);
  const int d = dx * dx + dy * dy;
  return d <= 14 * 14 && d >= 12 * 12;
}

// A show of the given grade: the filled share of the circle, in quarters,
// filled from the bottom up; the rest is outlined.
SymbolBitmap Show(int quarters) {
  SymbolBitmap b(kSize, kSize);
  const int fillFrom = kSize - 1 - (kSize - 2) * quarters / 4;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (OnCircle(x, y) || (InCircle(x, y) && y >= fillFrom)) b.Set(x, y);
    }
  }
  return b;
}

}  // namespace

std::vector<SymbolEntry> BuildCoreLithologySymbols() {
  // The same conventions as the fills, drawn finer so that a few marks fit
  // inside the frame.
  struct Recipe {
    const char* name;
    void (*draw)(SymbolBitmap&);
  };
  static const Recipe kRecipes[] = {
      {"泥岩", [](SymbolBitmap& b) { Lattice(b, 8, 4, 0, 1, true, Dash(5)); }},
      {"粉砂岩", [](SymbolBitmap& b) { Lattice(b, 6, 4, 0, 1, true, DotPair()); }},
      {"泥质粉砂岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 0, 1, true, Dash(5)); Lattice(b, 6, 8, 1, 5, true, DotPair()); }},
      {"细砂岩", [](SymbolBitmap& b) { Lattice(b, 3, 3, 0, 0, true, Dot(1)); }},
      {"中砂岩", [](SymbolBitmap& b) { Lattice(b, 5, 4, 0, 1, true, Dot(2)); }},
      {"粗砂岩", [](SymbolBitmap& b) { Lattice(b, 6, 5, 0, 1, true, Dot(3)); }},
      {"含砾砂岩", [](SymbolBitmap& b) { b.Circle(4, 4, 2); b.Circle(9, 9, 2); Lattice(b, 5, 5, 2, 2, false, Dot(1)); }},
      {"砾岩", [](SymbolBitmap& b) { Lattice(b, 6, 6, 2, 2, true, Ring(2)); }},
      {"石灰岩", [](SymbolBitmap& b) { Bricks(b, 3, 6, 1); }},
      {"白云岩", [](SymbolBitmap& b) { SlantBricks(b, 4, 6, 1); }},
      {"泥灰岩", [](SymbolBitmap& b) { Rules(b, 4, 1); Lattice(b, 6, 8, 0, 1, true, Tick(4)); Lattice(b, 6, 8, 2, 7, true, Dash(3)); }},
      {"页岩", [](SymbolBitmap& b) { Lattice(b, 8, 2, 0, 0, true, Dash(6)); }},
      {"煤", [](SymbolBitmap& b) { b.Fill(); }},
      {"石膏岩", [](SymbolBitmap& b) { Diagonals(b, 6, true); Diagonals(b, 6, false); }},
      {"盐岩", [](SymbolBitmap& b) { Grid(b, 4); }},
      {"凝灰岩", [](SymbolBitmap& b) { Lattice(b, 6, 5, 0, 1, true, Vee(5, false)); }},
      {"玄武岩", [](SymbolBitmap& b) { Lattice(b, 6, 5, 0, 1, true, Vee(5, true)); }},
      {"花岗岩", [](SymbolBitmap& b) { Lattice(b, 6, 5, 1, 1, true, Plus(1)); }},
  };
  std::vector<SymbolEntry> symbols;
  for (const Recipe& recipe : kRecipes) {
    // Drawn on a larger sheet, of which the inside of the frame shows a window.
    SymbolBitmap sheet(32, 32);
    recipe.draw(sheet);
    SymbolBitmap b(kSize, kSize);
    for (int y = 2; y < kSize - 2; ++y) {
      for (int x = 2; x < kSize - 2; ++x) {
        if (sheet.Test(x, y)) b.Set(x, y);
      }
    }
    b.Frame(0, 0, kSize, kSize);
    symbols.push_back({recipe.name, std::move(b)});
  }
  return symbols;
}

std::vector<SymbolEntry> BuildCoreOilShowSymbols() {
  std::vector<SymbolEntry> symbols;
  symbols.push_back({"饱含油", Show(4)});
  symbols.push_back({"富含油", Show(3)});
  symbols.push_back({"油浸", Show(2)});
  symbols.push_back({"油斑", Show(1)});
  SymbolBitmap trace = Show(0);
  trace.Block(7, 7, 2, 2);
  symbols.push_back({"油迹", std::move(trace)});
  SymbolBitmap fluorescence = Show(0);
  fluorescence.HLine(5, 10, 7);
  fluorescence.HLine(5, 10, 8);
  fluorescence.VLine(7, 5, 10);
  fluorescence.VLine(8, 5, 10);
  symbols.push_back({"荧光", std::move(fluorescence)});
  SymbolBitmap gas = Show(0);
  gas.Circle(7, 7, 3);
  symbols.push_back({"含气", std::move(gas)});
  symbols.push_back({"不含油", Show(0)});
  return symbols;
}
