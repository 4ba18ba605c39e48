/*
 * Keeps drawing values inside the limits of the header in two ways. The clamping functions bring a
 * computed coordinate, a font or a pen into range and carry on, while the Require functions check
 * values already read from an archive and, at the first bad one, throw through Damaged with the
 * path of the archive's file.
 */
#include "platform/core/DrawingLimits.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Archive.h"

namespace corvane {
namespace {

[[noreturn]] void Damaged(const CArchive& ar) {
  const CFile* file = ar.GetFile();
  AfxThrowArchiveException(CArchiveException::genericException, file ? file->GetFilePath().c_str() : nullptr);
}

LONG ClampSize(LONG v, int limit) { return std::clamp<LONG>(v, -limit, limit); }

// Tenths of a degree, within one turn either way.
LONG WithinTurn(LONG tenths) { return tenths % 3600; }

}  // namespace

bool WithinDrawingRange(const CRect& r) {
  return WithinDrawingRange(r.left) && WithinDrawingRange(r.top) && WithinDrawingRange(r.right) &&
         WithinDrawingRange(r.bottom);
}

bool WithinDrawingRange(const CPoint& p) { return WithinDrawingRange(p.x) && WithinDrawingRange(p.y); }

int ClampToDrawingRange(double v) {
  // NaN has to go first: clamp would return it unchanged, and converting it to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp<double>(v, -kMaxComputedCoordinate, kMaxComputedCoordinate));
}

void ClampToDrawable(LOGFONT& font) {
  font.lfHeight = ClampSize(font.lfHeight, kMaxFontSize);
  font.lfWidth = ClampSize(font.lfWidth, kMaxFontSize);
  // The remainder keeps its sign: 4500 becomes 900 and -4500 becomes -900.
  font.lfEscapement = WithinTurn(font.lfEscapement);
  font.lfOrientation = WithinTurn(font.lfOrientation);
}

void ClampToDrawable(LOGPEN& pen) {
  // A negative width becomes 0, and 40000 becomes 32768.
  pen.lopnWidth.x = std::clamp<LONG>(pen.lopnWidth.x, 0, kMaxPenWidth);
  pen.lopnWidth.y = std::clamp<LONG>(pen.lopnWidth.y, 0, kMaxPenWidth);
}

void RequireDrawable(const CArchive& ar, std::initializer_list<CRect> rects) {
  for (const CRect& r : rects)
    if (!WithinDrawingRange(r)) Damaged(ar);
}

void RequireDrawable(const CArchive& ar, std::initializer_list<CPoint> points) {
  for (const CPoint& p : points)
    if (!WithinDrawingRange(p)) Damaged(ar);
}

void RequireDrawable(const CArchive& ar, std::initializer_list<long long> lengths) {
  for (long long v : lengths)
    if (!WithinDrawingRange(v)) Damaged(ar);
}

void RequireFinite(const CArchive& ar, std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) Damaged(ar);
}

void RequireWithin(const CArchive& ar, std::initializer_list<double> values, double limit) {
  // Written as a negated comparison so that NaN, for which <= is false, is rejected too.
  for (double v : values)
    if (!(std::fabs(v) <= limit)) Damaged(ar);
}

}  // namespace corvane
