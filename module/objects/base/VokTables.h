#pragma once
// Tables of a well data file as the plot objects use them: one opened or
// created under a kind, and the definition that lays a table's records out.
#include "platform/core/String.h"

class CVokIO;
struct tagVOK_DEFAULT_TABLE;

namespace corvane::vok_tables {

// The table opened, or created (8192, 1); a new table named otherwise than
// its kind (ignoring case) gets the kind into its entry and is opened again.
// created tells whether it was made here; a negative handle when neither worked.
int OpenOrCreateTable(CVokIO& file, const CString& table, const CString& kind, bool& created);
// The file's definition of an open table: by the table's name, else by the
// kind in its entry (both cut to an object name's length); null when none.
const tagVOK_DEFAULT_TABLE* FindDefinition(CVokIO& file, int handle, const CString& table);

}  // namespace corvane::vok_tables
