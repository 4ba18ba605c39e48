#pragma once
// DEPTH_ZONE: one depth interval of a zone list (in memory only).
#include <cstdint>

struct DEPTH_ZONE {
  std::int32_t nOrder = 0;  // 1-based position in its list
  float fTop = 0;
  float fBottom = 0;
};
