#pragma once
// INTERLINING_TYPE: one interlayer of a result zone, a thin barren bed inside
// the zone that does not count towards its effective thickness. Curves read
// arrays of pointers to these to leave interlayers out of their statistics.
#include <cstdint>

struct INTERLINING_TYPE {
  std::int32_t nId = 0;  // sequence number in its zone, 0 for the first; never stored
  float fTop = 0;
  float fBottom = 0;
  char szName[16] = {};  // at most 15 bytes and the terminator

  static constexpr int kNameBytes = 15;
};
