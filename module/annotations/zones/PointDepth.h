#pragma once
// DEPTH_POINT: one depth of a point list. A sidewall core's table record
// begins with these two fields.
#include <cstdint>

struct DEPTH_POINT {
  std::int32_t nOrder = 0;  // 1-based position in its list
  float fDepth = 0;
};
