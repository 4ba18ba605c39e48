// The lithology fills after the usual legend conventions: dots for sands,
// circles for gravels, dashes for muds and shales, bricks for limestones,
// oblique bricks for dolomites, black for coal, ticks and crosses for
// volcanic and plutonic rocks, waves for metamorphic rocks.
#include "suite/drawres/PatternMotifs.h"
#include "suite/drawres/SymbolEntry.h"

using namespace motif;

namespace {

// Side of a tile in cells. The recipes repeat every 4, 8, 16 or 32 cells, all divisors of 32, and
// a staggered lattice gets an even number of rows: two at a spacing of 16, four at 8, eight at 4.
// That lets the stagger carry on into the next tile; a side of 24 would leave a single row at a
// spacing of 16 and break it.
constexpr int kTile = 32;

struct LithologyRecipe {
  // Points at a string literal, which lives as long as the program, so a recipe owns nothing and
  // needs no cleanup.
  const char* name;
  // A plain function pointer, so only lambdas without captures fit; each recipe has to write its
  // spacings and offsets out itself. It paints into the caller's bitmap and keeps no state between
  // calls.
  void (*draw)(SymbolBitmap&);
};

// Marks centred in the bricks of Bricks(b, 8, 16, 0).
void InBricks(SymbolBitmap& b, const Mark& mark) { Lattice(b, 16, 8, 8, 4, true, mark); }
// Marks between the dash rows of mudstone-like patterns.
void MudDashes(SymbolBitmap& b) { Lattice(b, 16, 8, 0, 1, true, Dash(10)); }
// Two-cell dots on rows 5, 13, 21 and 29. Each covers y and y + 1, so rules at y 0 and 16 can be
// added, as the calcareous sandstone does, without touching a dot.
void SandDots(SymbolBitmap& b) { Lattice(b, 8, 8, 2, 5, true, Dot(2)); }


// The position here becomes the position in the built list, so inserting or reordering entries
// renumbers the symbols after them. Coal at index 20 draws the same full tile as entry 0 and
// differs by name only. Dot sizes 3, 2 and 1 grade the sands; the last uses a spacing of 4 instead
// of 8. MudDashes occupies rows 1, 9, 17 and 25, so an admixture such as Tick(4) from y 3 fills
// rows 3 to 6 and stays clear of the dashes. The vector is filled during static initialisation, so
// BuildLithologySymbols must run after that.
const std::vector<LithologyRecipe> kRecipes = {
    {"实心", [](SymbolBitmap& b) { b.Fill(); }},
    {"砾岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 8, 8, true, Ring(4)); }},
    {"角砾岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 8, 3, true, Triangle(10, false)); }},
    {"粗砂岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 3, 3, true, Dot(3)); }},
    {"中砂岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 3, 3, true, Dot(2)); }},
    {"细砂岩", [](SymbolBitmap& b) { Lattice(b, 4, 4, 1, 1, true, Dot(1)); }},
    {"粉砂岩", [](SymbolBitmap& b) { Lattice(b, 8, 4, 1, 1, true, DotPair()); }},
    {"泥质粉砂岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 0, 2, true, Dash(10)); Lattice(b, 4, 16, 1, 10, false, Dot(1)); }},
    {"泥岩", [](SymbolBitmap& b) { MudDashes(b); }},
    {"页岩", [](SymbolBitmap& b) { Lattice(b, 16, 4, 0, 1, true, Dash(12)); }},
    {"石灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); }},
    {"白云岩", [](SymbolBitmap& b) { SlantBricks(b, 8, 16, 0); }},
    {"泥灰岩", [](SymbolBitmap& b) {
       // Rules at y 0, 8, 16 and 24 cut the tile into four courses, which the two lattices below
       // fill alternately.
       Rules(b, 8, 0);
       // With a row spacing of 16 the joints stand only in the courses starting at y 0 and 16, at
       // x 0 and 16, each covering eight rows.
       Lattice(b, 16, 16, 0, 0, false, Tick(8));
       // The dashes take the other two courses: y 12 and 28 are their middle rows, and x 3 to 12
       // leaves a gap before the next dash at 19.
       Lattice(b, 16, 16, 3, 12, false, Dash(10));
     }},
    {"泥质灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); InBricks(b, Dash(7)); }},
    {"砂质灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); InBricks(b, Dot(2)); }},
    {"鲕状灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 0, 4, true, [](SymbolBitmap& s, int x, int y) { s.Circle(x + 8, y, 2); }); }},
    {"生物灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 8, 2, true, Arc(3)); }},
    {"白云质灰岩", [](SymbolBitmap& b) {
       Rules(b, 8, 0);
       // Upright joints go into the first and third courses only, which leaves the second and
       // fourth free for the oblique ones.
       Lattice(b, 16, 16, 0, 0, false, Tick(8));
       // Starts half a brick across and one course down: the first stroke runs from (8, 15) up to
       // (15, 8). It rises one cell per column, while SlantBricks moves only half the course
       // height sideways.
       Lattice(b, 16, 16, 8, 8, false, Slash(8));
     }},
    {"灰质白云岩", [](SymbolBitmap& b) {
       Rules(b, 8, 0);
       // The previous recipe with the joints exchanged: oblique strokes now fill the first and
       // third courses, from (0, 7) up to (7, 0) and so on.
       Lattice(b, 16, 16, 0, 0, false, Slash(8));
       // Upright joints in the second and fourth courses, at x 8 and 24, half a brick away from
       // the oblique ones.
       Lattice(b, 16, 16, 8, 8, false, Tick(8));
       // Single cells at x 8 and 24 on rows 4 and 20, in the gaps between the oblique strokes.
       // They also set this tile apart from the one above when the two are seen side by side.
       Lattice(b, 16, 16, 8, 4, false, Dot(1));
     }},
    {"泥质白云岩", [](SymbolBitmap& b) { SlantBricks(b, 8, 16, 0); Lattice(b, 16, 8, 8, 4, true, Dash(5)); }},
    {"煤", [](SymbolBitmap& b) { b.Fill(); }},
    {"炭质泥岩", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 16, 4, 5, true, Dot(1)); Rules(b, 16, 13); Rules(b, 16, 14); }},
    {"油页岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 0, 1, true, Dash(12)); Lattice(b, 16, 8, 4, 5, true, Dot(3)); }},
    {"石膏岩", [](SymbolBitmap& b) { Diagonals(b, 8, true); Diagonals(b, 8, false); }},
    {"盐岩", [](SymbolBitmap& b) { Grid(b, 8); Lattice(b, 8, 8, 3, 3, false, Dot(2)); }},
    {"硬石膏岩", [](SymbolBitmap& b) { Grid(b, 16); Diagonals(b, 16, true); }},
    {"凝灰岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 2, 1, true, Vee(7, false)); Lattice(b, 16, 8, 12, 5, true, Dot(1)); }},
    {"火山角砾岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 4, 2, true, Vee(7, false)); Lattice(b, 16, 16, 12, 8, true, Triangle(6, false)); }},
    {"玄武岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 2, 2, true, Vee(9, true)); }},
    {"安山岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 2, 2, true, Vee(9, true)); Lattice(b, 16, 8, 14, 5, true, Dot(1)); }},
    {"流纹岩", [](SymbolBitmap& b) { Waves(b, 16, 4); Lattice(b, 16, 16, 4, 9, true, Vee(7, true)); }},
    {"花岗岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 4, 4, true, Plus(2)); }},
    {"闪长岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 4, 4, true, Cross(2)); }},
    {"辉长岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 4, 4, true, Plus(2)); Lattice(b, 16, 16, 4, 12, true, Cross(2)); }},
    {"片岩", [](SymbolBitmap& b) { Lattice(b, 16, 4, 0, 2, true, Wave(8)); }},
    {"片麻岩", [](SymbolBitmap& b) { Waves(b, 8, 2); Lattice(b, 8, 8, 2, 6, true, Dot(1)); }},
    {"板岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 0, 0, true, Slash(6)); }},
    {"千枚岩", [](SymbolBitmap& b) { Waves(b, 4, 2); }},
    {"大理岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); InBricks(b, Cross(1)); }},
    {"石英岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 4, 8, 2, 4, false, Dot(1)); }},
    {"硅质岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 4, 1, true, Triangle(6, true)); }},
    {"燧石结核灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 8, 2, true, Triangle(4, true)); }},
    {"铝土岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 4, 4, true, [](SymbolBitmap& s, int x, int y) { s.Circle(x, y, 2); s.Set(x, y); }); }},
    {"铁质岩", [](SymbolBitmap& b) { Lattice(b, 8, 8, 3, 3, true, Dot(3)); Rules(b, 16, 0); }},
    {"泥质砂岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 0, 2, true, Dash(10)); Lattice(b, 8, 16, 2, 10, true, Dot(2)); }},
    {"钙质砂岩", [](SymbolBitmap& b) { SandDots(b); Rules(b, 16, 0); Lattice(b, 16, 16, 0, 0, true, Tick(16)); }},
    {"含砾砂岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 8, 8, true, Ring(3)); Lattice(b, 8, 16, 2, 1, true, Dot(2)); }},
    {"砂砾岩", [](SymbolBitmap& b) { Lattice(b, 16, 16, 5, 5, true, Ring(3)); Lattice(b, 16, 16, 13, 12, true, Dot(3)); }},
    {"粉砂质泥岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 0, 1, true, Dash(10)); Lattice(b, 16, 8, 12, 5, true, Dot(1)); Lattice(b, 16, 8, 14, 5, true, Dot(1)); }},
    {"砂质泥岩", [](SymbolBitmap& b) { Lattice(b, 16, 8, 0, 1, true, Dash(10)); Lattice(b, 16, 8, 12, 4, true, Dot(2)); }},
    {"灰质泥岩", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 8, 13, 3, true, Tick(4)); }},
    {"白云质泥岩", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 8, 12, 2, true, Slash(5)); }},
    {"膏质泥岩", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 8, 14, 5, true, Cross(1)); }},
    {"盐质泥岩", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 8, 12, 3, true, [](SymbolBitmap& s, int x, int y) { s.Frame(x, y, 4, 4); }); }},
    {"泥晶灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 4, 8, 2, 4, true, Dot(1)); }},
    {"礁灰岩", [](SymbolBitmap& b) {
       Bricks(b, 8, 16, 0);
       // A small branching figure: a stem of three cells with two arms widening upwards. Around
       // the centre (8, 4) it spans rows 2 to 6, so it stays between the rules at 0 and 8. In odd
       // courses the centres fall at x 16 and 32, the latter on the seam, where that brick runs
       // over into the next tile.
       InBricks(b, [](SymbolBitmap& s, int x, int y) { s.VLine(x, y, y + 2); s.Set(x - 1, y - 1); s.Set(x + 1, y - 1); s.Set(x - 2, y - 2); s.Set(x + 2, y - 2); });
     }},
    {"藻灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 4, 4, true, Wave(8)); }},
    {"竹叶状灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 5, 2, true, [](SymbolBitmap& s, int x, int y) { s.Line(x, y + 3, x + 5, y + 1); s.Line(x + 1, y + 3, x + 6, y + 1); }); }},
    {"角砾状灰岩", [](SymbolBitmap& b) { Bricks(b, 8, 16, 0); Lattice(b, 16, 8, 8, 2, true, Triangle(5, false)); }},
    {"黏土", [](SymbolBitmap& b) { Lattice(b, 8, 4, 0, 1, true, Dash(6)); }},
    {"黄土", [](SymbolBitmap& b) { Lattice(b, 4, 8, 1, 1, true, Tick(4)); }},
    {"条带状泥岩", [](SymbolBitmap& b) { MudDashes(b); Rules(b, 32, 30); Rules(b, 32, 31); }},
    {"交错层理砂岩", [](SymbolBitmap& b) { SandDots(b); Lattice(b, 16, 16, 0, 0, true, Slash(10)); }},
    {"结核", [](SymbolBitmap& b) { MudDashes(b); Lattice(b, 16, 16, 12, 10, true, [](SymbolBitmap& s, int x, int y) { s.Disc(x, y, 2); }); }},
};

}  // namespace

// Renders the recipes in table order, so element i of the result carries the name and pattern of
// kRecipes[i]. Each call draws everything anew and hands the caller a list of its own.
std::vector<SymbolEntry> BuildLithologySymbols() {
  std::vector<SymbolEntry> symbols;
  symbols.reserve(kRecipes.size());
  for (const LithologyRecipe& recipe : kRecipes) {
    // Each recipe needs its own bitmap: none of them clears cells before drawing, so a shared one
    // would pile the patterns on top of each other.
    SymbolBitmap bitmap(kTile, kTile);
    recipe.draw(bitmap);
    // The bitmap is moved because it is not used again in this pass; the next pass constructs
    // another.
    symbols.push_back({recipe.name, std::move(bitmap)});
  }
  return symbols;
}
