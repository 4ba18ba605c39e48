// The result codes of "RESULT": one framed 16-cell icon per code that looks
// like the column the result object draws for it (solid for oil, waves for
// water, rings for gas, ladders for flooded zones, '?' for doubtful ones).
#include <algorithm>

#include "suite/drawres/PatternMotifs.h"
#include "suite/drawres/SymbolEntry.h"

using namespace motif;

namespace {

// The frame takes rows and columns 0 and 15, so the content has cells 1 to 14 to work with.
constexpr int kSize = 16;

// 3 x 5 glyphs for the letters of the codes.
const std::vector<const char*>& Glyph(char c) {
  static const std::vector<const char*> kG = {"###", "#..", "#.#", "#.#", "###"};
  static const std::vector<const char*> kZ = {"###", "..#", ".#.", "#..", "###"};
  static const std::vector<const char*> kD = {"##.", "#.#", "#.#", "#.#", "##."};
  static const std::vector<const char*> k1 = {".#.", "##.", ".#.", ".#.", "###"};
  static const std::vector<const char*> k2 = {"###", "..#", "###", "#..", "###"};
  static const std::vector<const char*> k3 = {"###", "..#", "###", "..#", "###"};
  static const std::vector<const char*> kH = {"#.#", "#.#", "###", "#.#", "#.#"};
  static const std::vector<const char*> kM = {"#.#", "###", "###", "#.#", "#.#"};
  static const std::vector<const char*> kL = {"#..", "#..", "#..", "#..", "###"};
  static const std::vector<const char*> kQ = {"###", "..#", ".##", "...", ".#."};
  // Any character without a glyph of its own, '?' included, gets the question mark. The glyphs are
  // static, so the returned reference stays valid after the call.
  switch (c) {
    case 'G': return kG;
    case 'Z': return kZ;
    case 'D': return kD;
    case '1': return k1;
    case '2': return k2;
    case '3': return k3;
    case 'H': return kH;
    case 'M': return kM;
    case 'L': return kL;
    default: return kQ;
  }
}

// Shifts the six-cell wave left by three so that x is near its middle: it covers x - 3 to x + 2,
// and one row above and below y.
void WaterMark(SymbolBitmap& b, int x, int y) { Wave(6)(b, x - 3, y); }
void GasMark(SymbolBitmap& b, int x, int y) { b.Circle(x, y, 2); }
void Letter(SymbolBitmap& b, char c, int x, int y) { b.Stamp(x, y, Glyph(c)); }

void FillTriangle(SymbolBitmap& b, bool upperLeft) {
  for (int y = 1; y < kSize - 1; ++y) {
    // The diagonal runs from column 14 in row 1 to column 1 in row 14. Both triangles include it,
    // so they share those cells.
    const int edge = kSize - 1 - y;
    if (upperLeft) {
      b.HLine(1, edge, y);
    } else {
      b.HLine(edge, kSize - 2, y);
    }
  }
}

void Bow(SymbolBitmap& b) {
  // (l, t), (r, t), (l, my), (r, b), (l, b): two wedges meeting at the left middle.
  const int my = kSize / 2;
  for (int y = 1; y < kSize - 1; ++y) {
    // The filled run is 14 cells in row 1, shrinks by two per row to 2 in row 7, is 1 in row 8 and
    // grows again to 13 in row 14. The open wedge on the right is where the callers put a letter
    // or a wave.
    const int reach = y < my ? (kSize - 2) - (y - 1) * 2 : 1 + (y - my) * 2;
    b.HLine(1, std::min(reach, kSize - 2), y);
  }
}

void Ladder(SymbolBitmap& b, int rungs) {
  b.VLine(4, 3, 12);
  b.VLine(11, 3, 12);
  // Multiplying before dividing spreads the rungs evenly between the rails: one rung lands on row
  // 7, two on 6 and 9, three on 5, 7 and 9.
  for (int i = 1; i <= rungs; ++i) b.HLine(4, 11, 3 + i * 9 / (rungs + 1));
}

// The code is the name's position in kNames. Code 0 and codes without a case get the bare frame.
void DrawIcon(SymbolBitmap& b, int code) {
  switch (code) {
    case 1: b.Block(1, 1, 14, 14); break;
    case 2: WaterMark(b, 7, 8); b.Block(10, 4, 2, 2); break;
    case 3: FillTriangle(b, true); WaterMark(b, 10, 11); break;
    case 4: WaterMark(b, 8, 5); WaterMark(b, 8, 10); break;
    case 5: Bow(b); WaterMark(b, 11, 8); break;
    case 6: GasMark(b, 8, 5); GasMark(b, 8, 11); break;
    case 7: b.Line(14, 1, 1, 14); WaterMark(b, 10, 11); GasMark(b, 5, 4); break;
    case 8: b.Block(1, 1, 7, 14); break;
    case 9: FillTriangle(b, false); GasMark(b, 4, 6); break;
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
      Bow(b);
      // Codes 10 to 18 pick their letter by position, 10 giving 'G' and 18 giving 'L', so the
      // string must keep one character per case label. The letter sits at x 10, inside the bow's
      // open wedge.
      Letter(b, "GZD123HML"[code - 10], 10, 5);
      break;
    case 19: case 20: for (int x : {4, 8, 12}) b.VLine(x, 1, 14); break;
    // The last digit of the code is the number of rungs, one to three.
    case 21: case 22: case 23: Ladder(b, code - 20); break;
    case 24: case 31: Letter(b, '?', 7, 3); Letter(b, '?', 7, 9); break;
    case 25: b.Block(1, 1, 14, 14); for (int y : {3, 9}) for (int x = 7; x < 10; ++x) for (int j = 0; j < 5; ++j) b.Clear(x, y + j); break;
    case 26: GasMark(b, 5, 8); Letter(b, '?', 10, 6); break;
    // Adjacent rows shift by one cell, which makes a checkerboard with half the cells set; the
    // next code sets only every second cell of every second row, a quarter.
    case 27: Lattice(b, 2, 1, 1, 1, true, Dot(1)); break;
    case 28: Lattice(b, 2, 2, 1, 1, false, Dot(1)); break;
    case 29: for (int x : {5, 10}) b.VLine(x, 1, 14); break;
    case 30: WaterMark(b, 6, 10); GasMark(b, 11, 4); break;
    default: break;
  }
  // The frame of the column, drawn last so no content covers it.
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) b.Set(x, y);
    }
  }
}

// The order is the code, so each name has to stay at the index of its case in DrawIcon: the sixth
// from the end of the first row and every other entry shift their icon if one is inserted. There
// are 32 names, for codes 0 to 31.
const char* const kNames[] = {
    "未定",     "油层",     "含油水层", "油水同层", "水层",     "含水油层", "气层",     "气水同层",
    "差油层",   "油气同层", "含气层",   "致密层",   "低产层",   "一类层",   "二类层",   "三类层",
    "含油层",   "煤层",     "裂缝层",   "干层",     "致密干层", "弱水淹层", "中水淹层", "强水淹层",
    "待定层",   "可能油层", "可能气层", "油迹层",   "油斑层",   "非储层",   "含气水层", "未解释层",
};

}  // namespace

std::vector<SymbolEntry> BuildResultSymbols() {
  std::vector<SymbolEntry> symbols;
  int code = 0;
  for (const char* name : kNames) {
    SymbolBitmap bitmap(kSize, kSize);
    // The counter advances once per name, which keeps names, icons and positions in the result in
    // step. The frame and content are complete before the bitmap is moved into the list.
    DrawIcon(bitmap, code++);
    symbols.push_back({name, std::move(bitmap)});
  }
  return symbols;
}
