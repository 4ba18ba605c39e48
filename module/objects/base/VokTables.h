#pragma once
// The definition that lays the records of a data file's table out, as the
// plot objects look it up.
#include "platform/core/String.h"

class CVokIO;
struct tagVOK_DEFAULT_TABLE;

namespace corvane::vok_tables {

// The file's definition of an open table: by the table's name, else by the
// kind in its entry (both cut to an object name's length); null when none.
const tagVOK_DEFAULT_TABLE* FindDefinition(CVokIO& file, int handle, const CString& table);

}  // namespace corvane::vok_tables
