/*
 * Keeps a symbol's cells as bits and draws shapes into them. The shapes all end in Set, which
 * wraps each coordinate, so they may run past the edges and come in on the other side. Test does
 * not wrap: a cell outside reads as clear.
 */
#include "suite/drawres/SymbolBitmap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string_view>

// Sizes are forced into range, so only the default constructor makes an empty bitmap. The rows are
// sized from m_height, which must stay declared before m_rows.
SymbolBitmap::SymbolBitmap(int width, int height)
    : m_width(std::clamp(width, 1, kMaxWidth)), m_height(std::max(height, 1)),
      m_rows(static_cast<size_t>(m_height), 0u) {}

bool SymbolBitmap::Test(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
  return (m_rows[static_cast<size_t>(y)] >> (31 - x)) & 1u;
}

// Counting whole words works because Set wraps x below the width and so leaves the bits past it
// zero.
int SymbolBitmap::SetCount() const {
  int n = 0;
  for (std::uint32_t row : m_rows) n += std::popcount(row);
  return n;
}

void SymbolBitmap::Set(int x, int y) {
  // Wrap divides by the size, which is zero in an empty bitmap. At width 8, x = -1 wraps to 7 and
  // so to bit 24.
  if (IsEmpty()) return;
  m_rows[static_cast<size_t>(Wrap(y, m_height))] |= 1u << (31 - Wrap(x, m_width));
}

void SymbolBitmap::Clear(int x, int y) {
  if (IsEmpty()) return;
  m_rows[static_cast<size_t>(Wrap(y, m_height))] &= ~(1u << (31 - Wrap(x, m_width)));
}

void SymbolBitmap::Fill() { Block(0, 0, m_width, m_height); }

void SymbolBitmap::HLine(int x1, int x2, int y) {
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) Set(x, y);
}

void SymbolBitmap::VLine(int x, int y1, int y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) Set(x, y);
}

// Bresenham's line in whole numbers, both ends included: (0,0) to (4,2) sets (0,0), (1,1), (2,1),
// (3,2) and (4,2).
void SymbolBitmap::Line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x1, y1);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

void SymbolBitmap::Block(int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) Set(x + i, y + j);
  }
}

void SymbolBitmap::Frame(int x, int y, int w, int h) {
  HLine(x, x + w - 1, y);
  HLine(x, x + w - 1, y + h - 1);
  VLine(x, y, y + h - 1);
  VLine(x + w - 1, y, y + h - 1);
}

void SymbolBitmap::Circle(int cx, int cy, int r) {
  // Midpoint circle: eight symmetric cells per step.
  int x = r;
  int y = 0;
  int err = 1 - r;
  // One octant is walked until x falls below y; radius 3 gives (3,0), (3,1), (2,2) and their
  // mirror cells. A negative radius draws nothing.
  while (x >= y) {
    const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : pts) Set(cx + p[0], cy + p[1]);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void SymbolBitmap::Disc(int cx, int cy, int r) {
  for (int y = -r; y <= r; ++y) {
    for (int x = -r; x <= r; ++x) {
      // The extra r rounds the edge outwards: for radius 2 the limit is 6, so (2,1) with 5 is in
      // and (2,2) with 8 is out.
      if (x * x + y * y <= r * r + r) Set(cx + x, cy + y);
    }
  }
}

void SymbolBitmap::Stamp(int x, int y, const std::vector<const char*>& rows) {
  for (size_t j = 0; j < rows.size(); ++j) {
    const std::string_view row(rows[j]);
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] == '#') Set(x + static_cast<int>(i), y + static_cast<int>(j));
    }
  }
}
