#pragma once
// The zone records of an interpretation result: a zone with its layer name,
// result code, interlayers and the curve values picked for it.
#include <cstdint>

#include "module/annotations/results/InterliningType.h"
#include "module/annotations/zones/ZoneInterval.h"
#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

// One curve value picked for a zone.
struct PICKUP_VALUE {
  CString strCurveName;  // the curve's name in the data file
  double dValue = 0;
};

// A result zone, held in the zone list as a DEPTH_ZONE pointer; it owns its
// interlayers (depth order) and its picked values, and is freed as a
// RESULT_DATA.
struct RESULT_DATA : DEPTH_ZONE {
  RESULT_DATA() = default;
  ~RESULT_DATA();
  RESULT_DATA(const RESULT_DATA&) = delete;
  RESULT_DATA& operator=(const RESULT_DATA&) = delete;

  char szName[8] = {};      // layer name, not terminated when all 8 bytes are used
  std::int32_t nResult = 0;  // result code: index into the symbol group "RESULT" and the code names
  CPtrArray Interlines;     // INTERLINING_TYPE*, owned
  CPtrArray PickValues;     // PICKUP_VALUE*, owned

  int InterlineCount() const { return static_cast<int>(Interlines.GetSize()); }
  // Null outside the array.
  INTERLINING_TYPE* Interline(int index) const;
  // The layer name as text (up to 8 bytes).
  CString Name() const;
  void SetName(const char* name);
  // Takes the interlayer and inserts it at index (appends past the end).
  void InsertInterline(int index, INTERLINING_TYPE* interline);
  // Frees the interlayer at index.
  void DeleteInterline(int index);
  void RemoveInterlines();
  // The summed thickness of the interlayers, each difference taken in
  // single precision and summed in double.
  double InterlineThickness() const;
};
