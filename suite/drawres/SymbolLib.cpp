/*
 * Builds the symbol groups once and answers look-ups by group and symbol number. Look-ups by name
 * first turn the name into a number, and a missing group becomes -1, which the numbered look-ups
 * treat as empty.
 */
#include "suite/drawres/SymbolLib.h"

// The order here fixes the group numbers: SYSTEM is 0 and SWALL_CORE_OG is 4.
CSymbolLib::CSymbolLib() {
  m_groups.push_back({"SYSTEM", BuildSystemSymbols()});
  m_groups.push_back({"LITH", BuildLithologySymbols()});
  m_groups.push_back({"RESULT", BuildResultSymbols()});
  m_groups.push_back({"SWALL_CORE_LITH", BuildCoreLithologySymbols()});
  m_groups.push_back({"SWALL_CORE_OG", BuildCoreOilShowSymbols()});
}

int CSymbolLib::GetGroupIndex(const char* name) const {
  if (!name) return -1;
  for (size_t i = 0; i < m_groups.size(); ++i) {
    if (corvane::EqualsNoCase(m_groups[i].name.str(), name)) return static_cast<int>(i);
  }
  return -1;
}

CString CSymbolLib::GetGroupName(int group) const {
  if (group < 0 || group >= GetGroupCount()) return CString();
  return m_groups[static_cast<size_t>(group)].name;
}

int CSymbolLib::GetSymbolCount(int group) const {
  if (group < 0 || group >= GetGroupCount()) return 0;
  return static_cast<int>(m_groups[static_cast<size_t>(group)].symbols.size());
}

const SymbolEntry* CSymbolLib::Find(int group, int index) const {
  // GetSymbolCount gives 0 for a bad group, so this one test covers both numbers.
  if (index < 0 || index >= GetSymbolCount(group)) return nullptr;
  return &m_groups[static_cast<size_t>(group)].symbols[static_cast<size_t>(index)];
}

CString CSymbolLib::GetSymbolName(int group, int index) const {
  const SymbolEntry* entry = Find(group, index);
  return entry ? entry->name : CString();
}

// The pointer leads into the library's own storage, which stays unchanged after construction, so
// callers must not delete it.
const SymbolBitmap* CSymbolLib::GetSymbolBitmap(int group, int index) const {
  const SymbolEntry* entry = Find(group, index);
  return entry ? &entry->bitmap : nullptr;
}

CSymbolLib* GetSymbolLib() {
  static CSymbolLib library;
  return &library;
}
