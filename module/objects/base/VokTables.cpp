/*
 * Finds the definition for a table, trying its own name before the kind name in its object entry.
 */
#include "module/objects/base/VokTables.h"

#include "suite/datalib/VokIO.h"

namespace corvane::vok_tables {

const tagVOK_DEFAULT_TABLE* FindDefinition(CVokIO& file, int handle, const CString& table) {
  const CDefaultTableManager& definitions = file.GetDefaultTableManager();
  const std::string name = TruncateUtf8(table.str(), VOK_NAME_MAX);
  if (const tagVOK_DEFAULT_TABLE* byName = definitions.GetTablePointer(name.c_str())) return byName;
  tagVOK_OBJECT_ENTRY entry{};
  if (!file.GetObjectEntry(handle, entry)) return nullptr;
  // The kind name is a fixed-size field, so its size goes along to bound the read.
  const std::string kind = TruncateUtf8(FromField(entry.kindName, sizeof entry.kindName), VOK_NAME_MAX);
  return definitions.GetTablePointer(kind.c_str());
}

}  // namespace corvane::vok_tables
