/*
 * Manages what a result zone owns: interlayers and picked values sit in arrays of untyped
 * pointers, so each is cast back to its type before it is freed. Interlayer indices are clamped on
 * insertion and checked elsewhere; keeping the depth order is left to the caller.
 */
#include "module/annotations/results/ResultData.h"

#include <algorithm>

RESULT_DATA::~RESULT_DATA() {
  RemoveInterlines();
  for (void* value : PickValues) delete static_cast<PICKUP_VALUE*>(value);
}

INTERLINING_TYPE* RESULT_DATA::Interline(int index) const {
  return index >= 0 && index < InterlineCount() ? static_cast<INTERLINING_TYPE*>(Interlines[index]) : nullptr;
}

CString RESULT_DATA::Name() const { return CString(corvane::FromField(szName, sizeof szName).c_str()); }

void RESULT_DATA::SetName(const char* name) {
  // Eight bytes and no terminator when all are used, as the table keeps it.
  const std::string kept = corvane::TruncateUtf8(name ? name : "", sizeof szName);
  // Cleared whole first, so a shorter name keeps no bytes of a longer one before it.
  std::fill(std::begin(szName), std::end(szName), '\0');
  std::copy(kept.begin(), kept.end(), szName);
}

void RESULT_DATA::InsertInterline(int index, INTERLINING_TYPE* interline) {
  // With 3 interlayers, index 9 becomes 3 and -1 becomes 0.
  Interlines.InsertAt(std::clamp(index, 0, InterlineCount()), interline);
}

void RESULT_DATA::DeleteInterline(int index) {
  INTERLINING_TYPE* interline = Interline(index);
  if (!interline) return;
  Interlines.RemoveAt(index);
  delete interline;
}

void RESULT_DATA::RemoveInterlines() {
  for (void* interline : Interlines) delete static_cast<INTERLINING_TYPE*>(interline);
  Interlines.RemoveAll();
}

double RESULT_DATA::InterlineThickness() const {
  double sum = 0;
  for (int i = 0; i < InterlineCount(); ++i) {
    const INTERLINING_TYPE* il = Interline(i);
    // Interlayers 0.5 and 0.25 thick give 0.75; none give 0.
    sum += static_cast<double>(il->fBottom - il->fTop);
  }
  return sum;
}
