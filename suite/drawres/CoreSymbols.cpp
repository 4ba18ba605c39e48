// The sidewall-core symbols: lithologies as small framed samples of the
// "LITH" fills, and oil/gas shows as a circle filled by the grade of the show.
// Every core symbol has the size of symbol 0 of "SWALL_CORE_OG".
#include <cstring>

#include "suite/drawres/LithologyRecipe.h"
#include "suite/drawres/SymbolEntry.h"

namespace {

constexpr int kSize = 16;

const LithologyRecipe* RecipeNamed(const char* name) {
  for (const LithologyRecipe& recipe : LithologyRecipes()) {
    if (std::strcmp(recipe.name, name) == 0) return &recipe;
  }
  return nullptr;
}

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
  return d <= 14 * 14 && d >= 11 * 11;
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
  static const char* const kNames[] = {
      "泥岩", "粉砂岩", "泥质粉砂岩", "细砂岩", "中砂岩", "粗砂岩", "含砾砂岩", "砾岩", "石灰岩",
      "白云岩", "泥灰岩", "页岩", "煤", "石膏岩", "盐岩", "凝灰岩", "玄武岩", "花岗岩",
  };
  std::vector<SymbolEntry> symbols;
  for (const char* name : kNames) {
    SymbolBitmap b(kSize, kSize);
    if (const LithologyRecipe* recipe = RecipeNamed(name)) recipe->draw(b);
    // A clear ring inside the frame keeps the sample readable at this size.
    for (int i = 0; i < kSize; ++i) {
      for (int j : {1, kSize - 2}) {
        b.Clear(i, j);
        b.Clear(j, i);
      }
    }
    b.Frame(0, 0, kSize, kSize);
    symbols.push_back({name, std::move(b)});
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
