#pragma once
// What a device can draw, and what a stored drawing record may therefore
// hold: logical coordinates within +-2^25 units (some 8 km of paper at
// hundredths of an inch, and far enough from the int limits that sums and
// differences of a few cannot overflow), font cells and pen widths of at
// most 2^15 units. Coordinates computed from depths are held within half
// that range, so that the rectangles built from them with their bands and
// margins can be stored and read back.
#include <initializer_list>

#include "platform/core/GdiRecords.h"
#include "platform/core/Rect.h"

class CArchive;

namespace corvane {

constexpr int kMaxDrawingCoordinate = 1 << 25;
constexpr int kMaxComputedCoordinate = kMaxDrawingCoordinate / 2;
constexpr int kMaxFontSize = 1 << 15;
constexpr int kMaxPenWidth = 1 << 15;

constexpr bool WithinDrawingRange(long long v) { return v >= -kMaxDrawingCoordinate && v <= kMaxDrawingCoordinate; }
bool WithinDrawingRange(const CRect& r);
bool WithinDrawingRange(const CPoint& p);
// A computed coordinate clamped to +-kMaxComputedCoordinate; NaN gives 0.
int ClampToDrawingRange(double v);

// Heights, widths and escapements of a font, the width of a pen, brought
// into what a device draws: sizes clamped, angles taken modulo a turn.
void ClampToDrawable(LOGFONT& font);
void ClampToDrawable(LOGPEN& pen);

// Checks of values a load has read: one that no drawing record can mean
// (a coordinate or length beyond the drawing range; a number that is not
// finite, or beyond the limit of its kind) marks the record damaged. They
// throw CArchiveException.
void RequireDrawable(const CArchive& ar, std::initializer_list<CRect> rects);
void RequireDrawable(const CArchive& ar, std::initializer_list<CPoint> points);
void RequireDrawable(const CArchive& ar, std::initializer_list<long long> lengths);
void RequireFinite(const CArchive& ar, std::initializer_list<double> values);
void RequireWithin(const CArchive& ar, std::initializer_list<double> values, double limit);

}  // namespace corvane
