#pragma once
// SWALL_CORE_POINT: one sidewall core as a record of the data file's
// "Swall_Core" table (20 bytes, little-endian) and as a point of its list.
#include <cstdint>
#include <type_traits>

#include "module/annotations/zones/PointDepth.h"

struct SWALL_CORE_POINT : DEPTH_POINT {
  std::int32_t nOilGas = 0;    // symbol index in the group "SWALL_CORE_OG"
  std::int32_t nLith = 0;      // symbol index in the group "SWALL_CORE_LITH"
  std::int32_t nReserved = 0;  // 0
};

// Records are copied to and from the table byte for byte.
static_assert(sizeof(SWALL_CORE_POINT) == 20);
static_assert(std::is_trivially_copyable_v<SWALL_CORE_POINT>);
