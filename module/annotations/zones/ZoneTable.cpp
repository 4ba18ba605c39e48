/*
 * Opens a table for writing, creating it if it cannot be opened.
 */
#include "module/annotations/zones/ZoneTable.h"

#include "suite/datalib/VokIO.h"

namespace corvane::zone_table {

int OpenOrCreate(CVokIO& file, const CString& table, const CString& kind, bool& created) {
  int handle = file.OpenTable(table);
  // Stays true when creation fails too, so callers must check the handle first.
  created = handle <= 0;
  if (!created) return handle;
  handle = file.CreateTable(0, table, 8192, 1);
  // Names are compared without case; a match needs no entry change.
  if (handle <= 0 || corvane::EqualsNoCase(table.str(), kind.str())) return handle;
  tagVOK_OBJECT_ENTRY entry{};
  file.GetObjectEntry(handle, entry);
  corvane::CopyToField(entry.kindName, sizeof entry.kindName, kind.str());
  file.SetObjectEntry(handle, entry);
  file.CloseTable(handle);
  return file.OpenTable(table);
}

}  // namespace corvane::zone_table
