#pragma once
#include <vector>

#include "platform/core/String.h"
#include "suite/drawres/SymbolBitmap.h"

// One named symbol of a group.
struct SymbolEntry {
  CString name;
  SymbolBitmap bitmap;
};

// The authored groups of the library.
std::vector<SymbolEntry> BuildSystemSymbols();
std::vector<SymbolEntry> BuildLithologySymbols();
std::vector<SymbolEntry> BuildResultSymbols();
std::vector<SymbolEntry> BuildCoreLithologySymbols();
std::vector<SymbolEntry> BuildCoreOilShowSymbols();
