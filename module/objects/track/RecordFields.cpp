/*
 * Moves an int to or from an archive through a fixed 32-bit value, by the archive's direction.
 */
#include "module/objects/track/RecordFields.h"

#include <cstdint>

#include "platform/core/Archive.h"

namespace corvane::record {

void Int(CArchive& ar, int& value) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(value);
    return;
  }
  std::int32_t stored = 0;
  ar >> stored;
  value = stored;
}

}  // namespace corvane::record
