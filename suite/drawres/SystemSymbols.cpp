// The plain fills of "SYSTEM": index 0 solid (fore == back fills use it),
// then line hatches and half-tones.
#include "suite/drawres/PatternMotifs.h"
#include "suite/drawres/SymbolEntry.h"

using namespace motif;

// A fill's place in the table is its symbol number, so inserting or reordering recipes renumbers
// the fills after that point; add new ones at the end.
std::vector<SymbolEntry> BuildSystemSymbols() {
  struct Recipe {
    const char* name;
    void (*draw)(SymbolBitmap&);
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // Recipe.
  static const Recipe kRecipes[] = {
      {"实心", [](SymbolBitmap& b) { b.Fill(); }},
      {"横线", [](SymbolBitmap& b) { Rules(b, 4, 0); }},
      {"竖线", [](SymbolBitmap& b) { Lattice(b, 4, 8, 0, 0, false, Tick(8)); }},
      {"斜线", [](SymbolBitmap& b) { Diagonals(b, 4, true); }},
      {"反斜线", [](SymbolBitmap& b) { Diagonals(b, 4, false); }},
      {"方格", [](SymbolBitmap& b) { Grid(b, 4); }},
      {"斜方格", [](SymbolBitmap& b) { Diagonals(b, 4, true); Diagonals(b, 4, false); }},
      {"50%灰", [](SymbolBitmap& b) { Lattice(b, 2, 1, 0, 0, true, Dot(1)); }},
      {"25%灰", [](SymbolBitmap& b) { Lattice(b, 2, 2, 0, 0, true, Dot(1)); }},
      {"12%灰", [](SymbolBitmap& b) { Lattice(b, 4, 2, 0, 0, true, Dot(1)); }},
  };
  std::vector<SymbolEntry> symbols;
  for (const Recipe& recipe : kRecipes) {
    // Each recipe starts from a fresh, clear bitmap of 8 by 8 cells; a recipe with two calls, such
    // as 斜方格, draws both into the same one.
    SymbolBitmap bitmap(8, 8);
    recipe.draw(bitmap);
    symbols.push_back({recipe.name, std::move(bitmap)});
  }
  return symbols;
}
