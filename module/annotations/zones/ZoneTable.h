#pragma once
// Opening the data-file table a zone, point or core list writes into.
#include "platform/core/String.h"

class CVokIO;

namespace corvane::zone_table {

// The table opened, or created and opened: a table created under a name
// other than its kind gets the kind written into its object entry and is
// opened again. created tells whether it was made here; negative when it
// can be neither opened nor created.
int OpenOrCreate(CVokIO& file, const CString& table, const CString& kind, bool& created);

}  // namespace corvane::zone_table
