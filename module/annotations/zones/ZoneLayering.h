#pragma once
// Naming a zone into a layering table: the table's records, kept in depth
// order, make room for the new layer. Records wholly inside the zone go,
// the layer above is cut back to the zone's top, the layer below starts at
// the zone's bottom, and the new layer stands between them.
#include <string>
#include <vector>

#include "module/annotations/zones/GeoStratum.h"

namespace corvane::layering {

// A layer record for the zone [top, bottom]: its name (at most
// GEOSTRATUM::kNameBytes bytes are kept, never splitting a character), its
// strata index, everything else zero.
GEOSTRATUM MakeLayer(const std::string& name, int strata, float top, float bottom);

// Puts the layer (of top layer.Top() and bottom layer.fBottom) into the records.
void InsertLayer(std::vector<GEOSTRATUM>& records, const GEOSTRATUM& layer);

}  // namespace corvane::layering
