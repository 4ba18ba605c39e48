#include "module/annotations/zones/ZoneLayering.h"

#include <algorithm>

#include "platform/core/String.h"

namespace corvane::layering {

GEOSTRATUM MakeLayer(const std::string& name, int strata, float top, float bottom) {
  GEOSTRATUM layer;
  corvane::CopyToField(layer.szName, sizeof layer.szName, name);
  layer.nStrata = strata;
  layer.fBottom = bottom;
  layer.fThick = bottom - top;
  return layer;
}

void InsertLayer(std::vector<GEOSTRATUM>& records, const GEOSTRATUM& layer) {
  const float top = layer.Top();
  const float bottom = layer.fBottom;
  std::erase_if(records, [&](const GEOSTRATUM& r) { return r.Top() >= top && r.fBottom <= bottom; });
  // The upper neighbour: the last layer that starts above the zone.
  size_t next = 0;
  for (size_t i = records.size(); i > 0; --i) {
    if (records[i - 1].Top() < top) {
      next = i;
      break;
    }
  }
  if (next > 0) {
    GEOSTRATUM& upper = records[next - 1];
    if (upper.fBottom > top) {
      upper.fThick -= upper.fBottom - top;  // its top stays
      upper.fBottom = top;
    }
  }
  // The layer that follows starts at the zone's bottom; with no layer above,
  // that is the first one, which would otherwise overlap the new layer.
  if (next < records.size() && records[next].Top() < bottom) records[next].fThick = records[next].fBottom - bottom;
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(next), layer);
}

}  // namespace corvane::layering
