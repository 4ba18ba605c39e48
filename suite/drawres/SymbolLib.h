#pragma once
// The symbol library: named groups ("SYSTEM", "LITH", "RESULT",
// "SWALL_CORE_LITH", "SWALL_CORE_OG"), each a numbered list of named symbols.
// Look-ups of a missing group or symbol give an empty answer, never a fault.
#include <vector>

#include "platform/core/String.h"
#include "suite/drawres/SymbolEntry.h"

class CSymbolLib {
 public:
  CSymbolLib();

  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  // -1 when there is no such group; names compare without regard to ASCII case.
  int GetGroupIndex(const char* name) const;
  CString GetGroupName(int group) const;
  int GetSymbolCount(int group) const;
  int GetSymbolCount(const char* group) const { return GetSymbolCount(GetGroupIndex(group)); }
  // Empty when the group or the symbol is missing.
  CString GetSymbolName(int group, int index) const;
  CString GetSymbolName(const char* group, int index) const { return GetSymbolName(GetGroupIndex(group), index); }
  // Null when the group or the symbol is missing.
  const SymbolBitmap* GetSymbolBitmap(int group, int index) const;
  const SymbolBitmap* GetSymbolBitmap(const char* group, int index) const {
    return GetSymbolBitmap(GetGroupIndex(group), index);
  }

 private:
  struct Group {
    CString name;
    std::vector<SymbolEntry> symbols;
  };
  const SymbolEntry* Find(int group, int index) const;
  std::vector<Group> m_groups;
};

// The process-wide library, built on first use.
CSymbolLib* GetSymbolLib();
