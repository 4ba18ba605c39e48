#pragma once
// RESULT_RECORD: one zone of an interpretation result as the result table of
// the well data file holds it (544 bytes, little-endian), and the codec
// between records and zones, the interlayer text included.
//
// The interlayer text holds one item per interlayer, "%9.4f %9.4f name"
// (top, bottom, name), the items joined by the letters "cr"; reading also
// takes CR LF, vertical tab and LF as separators.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "module/annotations/results/ResultData.h"

struct RESULT_RECORD {
  std::int32_t nOrder = 0;
  float fTop = 0;
  float fBottom = 0;
  char szName[8] = {};        // terminated only when shorter than 8 bytes
  std::int32_t nResult = 0;
  float fEffThick = 0;        // bottom - top less the interlayers' thicknesses
  float fSumThick = 0;        // the effective thicknesses of this and every earlier zone
  char szInterline[512] = {};  // the interlayer text, terminated
};

static_assert(sizeof(RESULT_RECORD) == 544, "a result record is 544 bytes");

namespace corvane::result_record {

// The longest interlayer text a record holds (its field less the terminator).
constexpr size_t kMaxInterlineText = sizeof(RESULT_RECORD::szInterline) - 1;

// The zone's interlayer text, whole items only: an item that would take the
// text past the field's length is left out with every later one, and
// allFit (when given) tells whether that happened.
std::string FormatInterlines(const RESULT_DATA& zone, bool* allFit = nullptr);
// Appends the interlayers of a text to the zone, ids from 0; a missing
// number reads as 0.
void ParseInterlines(std::string_view text, RESULT_DATA& zone);
// The zone's record; cumulative is the running sum of the effective
// thicknesses before it and takes this zone's.
RESULT_RECORD MakeRecord(const RESULT_DATA& zone, double& cumulative);
// A zone from a record, its interlayers parsed.
std::unique_ptr<RESULT_DATA> ZoneFromRecord(const RESULT_RECORD& record);

}  // namespace corvane::result_record
