#pragma once
#include <vector>

#include "suite/drawres/SymbolBitmap.h"

// How one lithology pattern is drawn; the same recipe serves the 32-cell fill
// tiles of "LITH" and the 16-cell core symbols of "SWALL_CORE_LITH".
struct LithologyRecipe {
  const char* name;
  void (*draw)(SymbolBitmap&);
};

// In "LITH" index order.
const std::vector<LithologyRecipe>& LithologyRecipes();
