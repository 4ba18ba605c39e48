#pragma once
// GEOSTRATUM: one record of a layering table of the well data file, byte for
// byte as the table holds it (2124 bytes, little-endian). The layer's top is
// its bottom less its thickness.
#include <cstdint>

struct GEOSTRATUM {
  char szName[64] = {};         // layer name, NUL-terminated
  std::int32_t nStrata = 0;     // strata-system index (the dialog's option)
  float fBottom = 0;
  float fThick = 0;
  char reserved[2048] = {};     // written as zeros

  float Top() const { return fBottom - fThick; }
  static constexpr int kNameBytes = 63;  // the longest name that keeps its terminator
};

static_assert(sizeof(GEOSTRATUM) == 2124, "a layering record is 2124 bytes");
