#pragma once
// The cells of one symbol: at most 32 wide, one 32-bit word per row with the
// leftmost cell in the highest bit; a set cell is painted in the fore colour.
// Drawing wraps around the edges, so that patterns tile without seams.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Size.h"

class SymbolBitmap {
 public:
  static constexpr int kMaxWidth = 32;

  SymbolBitmap() = default;
  SymbolBitmap(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  CSize Size() const { return CSize(m_width, m_height); }
  bool IsEmpty() const { return m_width == 0 || m_height == 0; }
  std::uint32_t Row(int y) const { return m_rows[static_cast<std::size_t>(y)]; }
  bool Test(int x, int y) const;
  int SetCount() const;

  // Drawing in cell coordinates, wrapping at the edges.
  void Set(int x, int y);
  void Clear(int x, int y);
  void Fill();
  void HLine(int x1, int x2, int y);
  void VLine(int x, int y1, int y2);
  void Line(int x1, int y1, int x2, int y2);
  void Block(int x, int y, int w, int h);
  void Frame(int x, int y, int w, int h);
  void Circle(int cx, int cy, int r);
  void Disc(int cx, int cy, int r);
  // Rows given as text, '#' for a set cell, from (x, y).
  void Stamp(int x, int y, const std::vector<const char*>& rows);

 private:
  static int Wrap(int v, int n) { return ((v % n) + n) % n; }
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint32_t> m_rows;
};
