#pragma once
#include <algorithm>
#include <cstddef>

#include "platform/gdi/DC.h"

// Long polylines go out in pieces of at most pieceSize points, each piece
// beginning at the last point of the piece before, so the line stays
// continuous: 2 x 3000 + 1 points give pieces of 3000, 3000 and 3.
constexpr int kPolylinePiece = 3000;

template <typename OnPiece>
void ForEachPolylinePiece(size_t count, size_t pieceSize, OnPiece onPiece) {
  if (count < 2 || pieceSize < 2) return;
  for (size_t start = 0; start + 1 < count;) {
    const size_t end = std::min(start + pieceSize - 1, count - 1);
    onPiece(start, end - start + 1);
    start = end;
  }
}

// Polyline through the context in such pieces.
inline BOOL PolylineInPieces(CDC& dc, const CPoint* points, int count, int pieceSize = kPolylinePiece) {
  if (!points || count < 2 || pieceSize < 2) return FALSE;
  BOOL ok = TRUE;
  ForEachPolylinePiece(static_cast<size_t>(count), static_cast<size_t>(pieceSize),
                       [&](size_t start, size_t length) {
                         ok = dc.Polyline(points + start, static_cast<int>(length)) && ok;
                       });
  return ok;
}
